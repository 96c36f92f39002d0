// The HUD's way into battle and back: the three launches, what the screen pays after a
// battle, the campaign level label and the dragon.
#include <algorithm>
#include <cstdio>
#include <string>

#include "framework/AudioType.h"
#include "framework/ComAudio.h"
#include "framework/ComEventCenter.h"
#include "framework/GameManager.h"
#include "framework/LanguageManager.h"
#include "framework/LoadSceneManager.h"
#include "framework/SaveDataCom.h"
#include "framework/SaveManagerCom.h"
#include "framework/UIEventListener.h"
#include "framework/Wallet.h"
#include "merge/ComposeGameController.h"
#include "merge/ComposeUIManager.h"
#include "merge/PopupCalls.h"
#include "platform/Camera.h"
#include "platform/Entity.h"
#include "platform/Random.h"
#include "platform/Tween.h"
#include "platform/UI.h"
#include "services/AppLogManager.h"
#include "services/AppLogRecords.h"
#include "services/LogServerManager.h"

using qm::DateTime;

namespace {
constexpr int kLastLevel = 300;
// The label text "-5" in ClickEndlessMode repeats this cost and has to change with it.
constexpr int kEndlessCost = 5;
constexpr float kTiLiDrop = 130;
constexpr float kTiLiDropSeconds = 0.3f;
constexpr int kDragonReward = 500;
constexpr int kDragonFromLevel = 30;
// GoGameScene draws an index with the literal bounds 5 and 3, the lengths of these two lists, so
// adding or removing a scene means changing the bound as well.
constexpr const char* kEndlessScenes[] = {"korvel", "newScene", "Demo_Main 1", "Demo_Main 2", "Demo_Main 3"};
constexpr const char* kBookScenes[] = {"westren", "westren 1", "westren 2"};

LogServerManager* Log() { return LogServerManager::Instance(); }

void StartPlay(const char* type, int id) {
  AppLogManager* log = AppLogManager::Instance();
  if (!log) return;
  gt_start_play record;
  record.ectype_type = type;
  record.ectype_id = id;
  log->CallAppLog(record);
}

// Gives null for an absent parent or an index at or past the child count, which lets ShowChild
// ignore children a button lacks.
qm::Entity* Child(const qm::Handle<qm::Entity>& parent, int i) {
  if (!parent || i >= parent->transform()->childCount()) return nullptr;
  return parent->transform()->GetChild(i)->entity();
}

void ShowChild(const qm::Handle<qm::Entity>& parent, int i, bool on) {
  if (qm::Entity* e = Child(parent, i)) e->SetActive(on);
}

// The flags sit in GameManager so that they are still there after the battle, when PayBattleReturn
// uses them to tell an endless run from the others.
void SetRunMode(bool endless, bool book) {
  if (GameManager* game = GameManager::Instance.get()) {
    game->isWuJin = endless;
    game->isBook = book;
  }
}

// PayBattleReturn pays coins for the seconds since this moment, so each launch sets it before
// loading.
void StartLevelClock() { SaveDataCom::Instance().StartLevelTime = DateTime::Now(); }
}  // namespace

void ComposeUIManager::ClickStartGame() {
  // isClickFire is shared by the three launches: once one is on its way, further clicks on any of
  // them are ignored.
  if (isClickFire) return;
  if (ComAudio* audio = ComAudio::Instance()) audio->PlaySound(AudioType::StartLevel);
  if (!TutorialDone()) {
    // The battle tutorial is a battle too: its seconds are paid from here.
    StartLevelClock();
    LoadSceneManager::LoadImmediately("Level0");
    if (LogServerManager* log = Log()) log->LogBeginXinShou();
    return;
  }
  // Past the last level only a tip shows. isClickFire is still false here, so the other launches
  // keep working.
  if (SaveDataCom::Instance().NowLevel > kLastLevel) {
    ComEventCenter::Broadcast(ComEventTypeEnum::ShowTips, LoadSceneManager::GetComingSoon());
    return;
  }
  isClickFire = true;
  StartLevelClock();
  GoGameScene("");
}

void ComposeUIManager::ClickEndlessMode() {
  if (isClickFire) return;
  if (SaveDataCom::Instance().TiLiCount < kEndlessCost) {
    ClickAddTiLi();
    isClickFire = false;
    return;
  }
  // The stamina is paid and the launch locked before the animation starts, so a second click
  // during its 0.3 seconds can't pay again.
  CostTiLi(kEndlessCost);
  StartLevelClock();
  isClickFire = true;
  // Both pieces go back to their rest positions first, because the drop below is measured from
  // where they stand.
  RestTiLiTween();
  // Without the animation's image or text the battle starts at once.
  if (!TiLiTweenImage || !TiLiTweenText) {
    GoGameScene("wujin");
    return;
  }
  TiLiTweenText->text = "-5";
  TiLiTweenImage->entity()->SetActive(true);
  TiLiTweenText->entity()->SetActive(true);
  qm::Handle<ComposeUIManager> self(this);
  qm::Transform* image = TiLiTweenImage->transform();
  // The image's tween is the one that launches the battle when it ends; the text's tween only
  // hides its label.
  qm::TweenLocalMoveY(image, image->localPosition().y - kTiLiDrop, kTiLiDropSeconds).OnComplete([self] {
    if (self) self->GoGameScene("wujin");
  });
  qm::Transform* text = TiLiTweenText->transform();
  qm::Handle<qm::Text> label = TiLiTweenText;
  qm::TweenLocalMoveY(text, text->localPosition().y - kTiLiDrop, kTiLiDropSeconds).OnComplete([label] {
    if (label) label->entity()->SetActive(false);
  });
}

void ComposeUIManager::ClickBookMode() {
  if (!TutorialDone() || isClickFire) return;
  isClickFire = true;
  StartLevelClock();
  GoGameScene("tujian");
}

// Any mode other than the two named ones, such as the empty string from ClickStartGame, starts the
// campaign. The run mode is set before the load, so the battle scene finds it in place.
void ComposeUIManager::GoGameScene(const std::string& mode) {
  if (TiLiTweenImage) TiLiTweenImage->entity()->SetActive(false);
  if (mode == "wujin") {
    SetRunMode(true, false);
    LoadSceneManager::LoadImmediately(kEndlessScenes[qm::Random::Range(0, 5)]);
    if (LogServerManager* log = Log()) log->LogEndlessMode();
    StartPlay("无尽模式", 0);
  } else if (mode == "tujian") {
    SetRunMode(false, true);
    LoadSceneManager::LoadImmediately(kBookScenes[qm::Random::Range(0, 3)]);
    if (LogServerManager* log = Log()) log->LogBookMode();
    StartPlay("图鉴模式", 0);
  } else {
    SetRunMode(false, false);
    LoadSceneManager::LoadImmediately(LoadSceneManager::GameScene());
    if (LogServerManager* log = Log()) log->LogStartBattle();
    StartPlay("闯关模式", SaveDataCom::Instance().NowLevel);
  }
}

// Whatever the save owes is paid here, the won level's diamonds with the rest; an endless
// battle's diamonds join the debt first.
void ComposeUIManager::PayBattleReturn() {
  SaveDataCom& save = SaveDataCom::Instance();
  GameManager* game = GameManager::Instance.get();
  ComposeGameController* controller = ComposeGameController::Instance();
  const bool endless = game && !game->isBook && game->isWuJin;
  // With ClickDouble set the reward counts three times: 40 diamonds become 120. Book runs owe
  // nothing here.
  const int endlessPaid = endless ? (game->ClickDouble ? 3 : 1) * game->EndlessDiamondReward : 0;
  if (endless) {
    Wallet::Owe(std::max(0, endlessPaid));
    // Cleared once it is owed, so another pass through here can't owe the same reward again.
    game->EndlessDiamondReward = 0;
  }
  if (controller && save.NeedSendDiamondNum > 0)
    controller->PayOwedDiamonds(save.NeedSendDiamondNum);
  else
    FreshDiamond();
  // ClickDouble still chooses the record's reason here, so it may be reset only after this.
  if (endless)
    Wallet::Record(Currency::Diamonds, endlessPaid, game->ClickDouble ? "无尽双倍奖励" : "无尽单倍奖励");
  if (game) game->ClickDouble = false;  // one video doubles the one reward it was shown for
  if (!save.IsFromLevel) return;
  // Cleared before paying, so one battle's seconds are paid once; a start that doesn't come from a
  // level has left already.
  save.IsFromLevel = false;
  // Seconds the offline income of this start paid already are not paid again.
  DateTime now = DateTime::Now();
  // A battle begun at 12:00, left at 12:10 and resumed at 14:10 pays 600 seconds here, the rest
  // being offline income. This needs the controller's offline count to have run first.
  if (controller && controller->offlinePaidFrom) now = std::min(now, *controller->offlinePaidFrom);
  // A clock set back during the battle gives 0 seconds instead of a negative payout; the next line
  // drops fractions, so 90.7 becomes 90.
  const double seconds = std::max(0.0, (now - save.StartLevelTime).TotalSeconds());
  TimeInLevel = static_cast<float>(static_cast<long long>(seconds));
  Wallet::EarnQuietly(Currency::Coins, save.IncomeForSecond * TimeInLevel);
  // The battle's seconds are paid up to now: an absence counted later starts here.
  save.LastOpenGameTime = std::max(save.LastOpenGameTime, DateTime::Now());
}

// Before the first campaign level (the tutorial battle) no level label shows.
void ComposeUIManager::ShowNowGameLevel() {
  const int level = SaveDataCom::Instance().NowLevel;
  const bool shown = level > 0;
  if (LanguageManager::isChineseVersion) {
    if (text_NowGameLevel) text_NowGameLevel->entity()->SetActive(false);
    if (text_NowGameLevelForZh)
      text_NowGameLevelForZh->text = "<color=#35FF00>「第</color><color=#FFFFFF>" + std::to_string(level - 1) +
                                     "</color><color=#35FF00>关」</color> ";
    if (StartImage) StartImage->SetActive(shown);
  } else {
    if (text_NowGameLevel) {
      char padded[16];
      // Pads to four digits: level 7 reads 0007. The buffer has room for any int.
      std::snprintf(padded, sizeof padded, "%04d", level);
      text_NowGameLevel->text = padded;
      text_NowGameLevel->entity()->SetActive(shown);
    }
    if (StartImage) StartImage->SetActive(false);
  }
}

void ComposeUIManager::SetDragonButton() {
  SaveDataCom& save = SaveDataCom::Instance();
  const GameManager* game = GameManager::Instance.get();
  const int maxHp = game ? game->MaxDragonHP : 10000;
  // The cast keeps this from being an integer division: 7500 of 10000 fills 0.75 of the bar.
  if (image_DragonHP && maxHp > 0) image_DragonHP->fillAmount = static_cast<float>(save.DragonHP) / maxHp;
  // Hidden below level 30 unless the dragon has appeared before, and for good once its reward is
  // taken. The test comes before the reward is marked below, so the button stays visible for the
  // animation this time.
  if (btn_Dragon && ((save.NowLevel < kDragonFromLevel && !save.HaveDragonAppear) || save.HaveGetDragonReward))
    btn_Dragon->SetActive(false);
  // The reward is marked taken and owed in one save; the animation's end pays it.
  if (save.DragonHP < 1 && !save.HaveGetDragonReward) {
    // Further clicks are cut off while the reward animation plays.
    if (btn_Dragon) UIEventListener::Get(btn_Dragon.get())->OnMouseUp.Clear();
    save.HaveGetDragonReward = true;
    // If the game closes during the animation, the saved debt remains and PayBattleReturn pays it
    // at the next start.
    Wallet::Owe(kDragonReward);
    SaveManagerCom::Save();
    GetDragonReward();
  }
}

void ComposeUIManager::GetDragonReward() {
  if (LogServerManager* log = Log()) log->LogGetDragonReward();
  // Without a button there is no animation and no payout here; the diamonds stay owed.
  if (!btn_Dragon) return;
  if (auto* canvas = btn_Dragon->GetComponent<qm::Canvas>()) canvas->sortingOrder = 3;
  ShowChild(btn_Dragon, 2, false);
  ShowChild(btn_Dragon, 3, true);
  ShowChild(btn_Dragon, 4, true);
  qm::Transform* t = btn_Dragon->transform();
  // The target lies 100 above the lower screen edge, measured from the centre: at a height of 1920
  // it is 100 - 960 = -860.
  const float bottom = 100.0f - static_cast<float>(qm::ScreenPixels::height() / 2);
  qm::TweenLocalMove(t, {0, bottom, 0}, 1).SetEase(qm::Ease::OutQuart);
  qm::Handle<ComposeUIManager> self(this);
  // Growing and moving run together for one second, then the shrink takes another, and only its
  // end pays. Each step tests the handle again because the scene may have changed meanwhile.
  qm::TweenScale(t, 1.5f, 1).SetEase(qm::Ease::OutQuart).OnComplete([self] {
    if (!self || !self->btn_Dragon) return;
    qm::TweenScale(self->btn_Dragon->transform(), 0.0f, 1).SetEase(qm::Ease::InBack).OnComplete([self] {
      if (!self) return;
      if (ComposeGameController* controller = ComposeGameController::Instance())
        controller->PayOwedDiamonds(std::min(kDragonReward, SaveDataCom::Instance().NeedSendDiamondNum));
      Wallet::Record(Currency::Diamonds, kDragonReward, "击杀龙奖励");
      if (self->btn_Dragon) self->btn_Dragon->SetActive(false);
    });
  });
}

void ComposeUIManager::ClickDragon() {
  ShowChild(btn_Dragon, 5, true);
  if (LogServerManager* log = Log()) log->LogDragonInfo();
}
