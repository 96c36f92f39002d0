/*
 * Turns a press on one of the HUD's battle buttons into a loaded scene. Each click handler first
 * checks whether it may launch, then stamps the start time and goes on to GoGameScene, except the
 * tutorial battle, which loads its scene directly. isClickFire blocks further presses once a
 * launch is under way, and the run mode left in GameManager tells the return to the merge screen
 * what to pay. The rest animates the start button and the arrows through tweens whose end
 * callbacks start the next one.
 */
#include "merge/BattleLaunch.h"

#include <cstdio>
#include <string>

#include "framework/AudioType.h"
#include "framework/ComAudio.h"
#include "framework/ComEventCenter.h"
#include "framework/GameManager.h"
#include "framework/LanguageManager.h"
#include "framework/LoadSceneManager.h"
#include "framework/SaveDataCom.h"
#include "merge/StaminaMeter.h"
#include "platform/core/Entity.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/world/Tween.h"
#include "platform/ui/UI.h"
#include "services/AppLogManager.h"
#include "services/AppLogRecords.h"
#include "services/LogServerManager.h"

using qm::DateTime;

namespace {
constexpr int kLastLevel = 300;
constexpr int kEndlessCost = 5;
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

// Writes both flags on each launch, so none is left over from an earlier battle. BattleReturn pays
// the endless reward only with isWuJin set and isBook clear.
void SetRunMode(bool endless, bool book) {
  if (GameManager* game = GameManager::Instance.get()) {
    game->isWuJin = endless;
    game->isBook = book;
  }
}

// BattleReturn measures the battle from this stamp and pays its seconds as income, so a launch
// that skipped it would be paid from an older start.
void StartLevelClock() { SaveDataCom::Instance().StartLevelTime = DateTime::Now(); }
}  // namespace

void BattleLaunch::ClickStartGame() {
  if (isClickFire) return;
  if (ComAudio* audio = ComAudio::Instance()) audio->PlaySound(AudioType::StartLevel);
  if (!TutorialDone()) {
    // The battle tutorial is a battle too: its seconds are paid from here.
    StartLevelClock();
    LoadSceneManager::LoadImmediately("Level0");
    if (LogServerManager* log = Log()) log->LogBeginXinShou();
    return;
  }
  // Level 300 can still be played; from 301 on the press only shows a tip. isClickFire is not set
  // yet at this point, so the button keeps working.
  if (SaveDataCom::Instance().NowLevel > kLastLevel) {
    ComEventCenter::Broadcast(ComEventTypeEnum::ShowTips, LoadSceneManager::GetComingSoon());
    return;
  }
  isClickFire = true;
  StartLevelClock();
  GoGameScene("");
}

void BattleLaunch::ClickEndlessMode() {
  if (isClickFire || !stamina_) return;
  if (!stamina_->CanSpend(kEndlessCost)) {
    stamina_->ClickAddTiLi();
    isClickFire = false;
    return;
  }
  StartLevelClock();
  isClickFire = true;
  // The launch waits for the meter's callback. isClickFire is already set, so presses during that
  // wait do nothing, and the clock already runs, so the wait counts as battle time.
  stamina_->SpendForLaunch(kEndlessCost, [this] { GoGameScene("wujin"); });
}

void BattleLaunch::ClickBookMode() {
  if (!TutorialDone() || isClickFire) return;
  isClickFire = true;
  StartLevelClock();
  GoGameScene("tujian");
}

// Sets the run mode before the scene loads, so that the new scene finds the right flags from its
// start.
void BattleLaunch::GoGameScene(const std::string& mode) {
  if (stamina_) stamina_->HideTween();
  if (mode == "wujin") {
    SetRunMode(true, false);
    // The 5 is the length of kEndlessScenes, as the 3 below is that of kBookScenes: the bound has
    // to change together with the list.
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

// Before the first campaign level (the tutorial battle) no level label shows.
void BattleLaunch::ShowNowGameLevel() {
  const int level = SaveDataCom::Instance().NowLevel;
  const bool shown = level > 0;
  if (LanguageManager::isChineseVersion) {
    if (text_NowGameLevel) text_NowGameLevel->entity()->SetShown(false);
    if (text_NowGameLevelForZh)
      text_NowGameLevelForZh->text = "<color=#35FF00>「第</color><color=#FFFFFF>" + std::to_string(level - 1) +
                                     "</color><color=#35FF00>关」</color> ";
    if (StartImage) StartImage->SetShown(shown);
  } else {
    if (text_NowGameLevel) {
      // Pads to four digits, so level 7 reads 0007. Sixteen bytes hold any 32-bit int with its
      // sign and terminator.
      char padded[16];
      std::snprintf(padded, sizeof padded, "%04d", level);
      text_NowGameLevel->text = padded;
      text_NowGameLevel->entity()->SetShown(shown);
    }
    if (StartImage) StartImage->SetShown(false);
  }
}

// Counts the rest from the start of the second pulse, not its end: the count reaches 2 as that
// pulse begins, and about 0.6 s of the 2 s pass while it still plays. Clearing canPulse_ makes the
// pulse's last callback return early, which breaks the chain until this method restarts it.
void BattleLaunch::UpdatePulse() {
  if (pulseCount_ < 2) return;
  canPulse_ = false;
  pulseRest_ += qm::Time::Delta();
  if (pulseRest_ < 2) return;
  pulseCount_ = 0;
  pulseRest_ = 0;
  canPulse_ = true;
  PlayStartBtnAnimation(pulseObj_.get());
}

void BattleLaunch::PlayStartBtnAnimation(qm::Entity* obj) {
  // Stored before the checks, because UpdatePulse needs the object to restart the pulse after a
  // rest.
  pulseObj_ = obj;
  if (!canPulse_ || !obj) return;
  ++pulseCount_;
  // The tween can outlive the HUD or the button, so the callback holds handles to both and touches
  // this only after they prove alive.
  qm::Handle<qm::Script> hud = alive();
  qm::Handle<qm::Entity> target(obj);
  qm::TweenScale(obj->transform(), 1.05f, 0.3f).Easing(qm::Ease::Linear).SetRealTime(true).WhenDone([hud, target, this] {
    if (hud && target) PlayStartBtnAnimation2(target.get());
  });
}

void BattleLaunch::PlayStartBtnAnimation2(qm::Entity* obj) {
  qm::Handle<qm::Script> hud = alive();
  qm::Handle<qm::Entity> target(obj);
  qm::TweenScale(obj->transform(), 1.0f, 0.3f).Easing(qm::Ease::Linear).SetRealTime(true).WhenDone([hud, target, this] {
    if (hud && target) PlayStartBtnAnimation(target.get());
  });
}

// Only the first arrow's tween carries a callback. Both take 0.5 s, so that one end turns the pair
// around, and the two methods call each other until an arrow or the HUD is gone.
void BattleLaunch::JianTouTween1() {
  if (!jianTou1 || !jianTou2) return;
  qm::Handle<qm::Script> hud = alive();
  qm::TweenLocalMoveX(jianTou1->transform(), -390, 0.5f).WhenDone([hud, this] {
    if (hud) JianTouTween2();
  });
  qm::TweenLocalMoveX(jianTou2->transform(), 386, 0.5f);
}

void BattleLaunch::JianTouTween2() {
  if (!jianTou1 || !jianTou2) return;
  qm::Handle<qm::Script> hud = alive();
  qm::TweenLocalMoveX(jianTou1->transform(), -300, 0.5f).WhenDone([hud, this] {
    if (hud) JianTouTween1();
  });
  qm::TweenLocalMoveX(jianTou2->transform(), 293, 0.5f);
}
