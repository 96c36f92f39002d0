/*
 * Runs the result screen shared by its variants, which fill in hooks such as InitVariant and
 * VictoryEntrance. OnEnter notes the level and ShowData picks a face: victory, the endless result,
 * or a revive offer with a countdown. The offer ends when ReviveCallBack restores the hit points
 * and closes the screen, or when the bar's tween runs out and calls Expire. reviveVideo_ and the
 * two tweens tie these together, since Revive pauses the tweens and Update resumes them when a
 * video ends without a reward. Other buttons collect, double or leave.
 */
#include "battle/popups/SettleMentBase.h"

#include <cstdio>

#include "enemies/EnemyManager.h"
#include "framework/BattleReward.h"
#include "framework/ComAudio.h"
#include "framework/ComEventCenter.h"
#include "framework/GameManager.h"
#include "framework/GetAssetData.h"
#include "framework/LoadSceneManager.h"
#include "framework/PanelManager.h"
#include "framework/SaveDataCom.h"
#include "framework/SaveManagerCom.h"
#include "platform/core/SceneLoader.h"
#include "platform/ui/UI.h"
#include "services/AppLogManager.h"
#include "services/AppLogRecords.h"
#include "services/IronSourceManager.h"
#include "services/LogServerManager.h"

namespace {
// Starting from kCountdownStart, the count runs from 4 to 0 in 4.5 s, so one step lasts 1.125 s.
constexpr float kCountdownSeconds = 4.5f;
constexpr float kCountdownStart = 4;

GameManager* Game() { return GameManager::Instance.get(); }
bool InEndless() { return Game() && Game()->isWuJin; }

// A level number with at least three digits: 7 → 007.
std::string Padded3(int level) {
  char out[16];
  std::snprintf(out, sizeof out, "%03d", level);
  return out;
}

bool VideoShowing() {
  const IronSourceManager* ads = IronSourceManager::Instance();
  return ads && ads->VideoShowing();
}
}  // namespace

bool SettleMentBase::InTutorialScene() {
  const qm::Scene* scene = qm::SceneLoader::CurrentScene();
  return scene && scene->name() == "Level0";
}

void SettleMentBase::Show(const qm::Handle<qm::Entity>& e, bool on) {
  if (e) e->SetShown(on);
}

void SettleMentBase::ShowGraphic(const qm::Graphic* g, bool on) {
  if (g) g->entity()->SetShown(on);
}

void SettleMentBase::PlaySound(AudioType type) {
  if (ComAudio* audio = ComAudio::Instance()) audio->PlaySound(type);
}

void SettleMentBase::OnEnter() {
  transform()->SetLocalScale(qm::Vec3::one());
  // Kept for PlayId, so the records name the level the screen opened for even if NowLevel changes
  // while it is open.
  playedLevel_ = SaveDataCom::Instance().NowLevel;
  ShowData();
}

void SettleMentBase::OnExit() { transform()->SetLocalScale(qm::Vec3::zero()); }

void SettleMentBase::Start() {
  const int level = SaveDataCom::Instance().NowLevel;
  // LevelData is looked up before InitVariant, so the variant can use the row; with no matching
  // row it stays as it was.
  if (const GetAssetData* data = GetAssetData::Instance.get(); data && data->gameLevelPool)
    for (const GameLevelData& row : data->gameLevelPool->gameLevelDatas)
      if (row.game_level == level) {
        LevelData = row;
        break;
      }
  InitVariant();
  using popup::OnPress;
  OnPress(homeButton, this, &SettleMentBase::ClickHome);
  OnPress(NextLevel, this, &SettleMentBase::ClickHome);
  OnPress(movieButton, this, &SettleMentBase::Revive);
  OnPress(GetButton, this, &SettleMentBase::ClickGet);
  OnPress(ThreeTimeButton, this, &SettleMentBase::ClickAD);
  ComEventCenter::AddListener(ComEventTypeEnum::ReSpawnAdCallBack, EventCallBack<>(this, &SettleMentBase::ReviveCallBack));
  ComEventCenter::AddListener(ComEventTypeEnum::BattleDoubleAdCallBack, EventCallBack<>(this, &SettleMentBase::ADCallBack));
  // OnDestroy removes the listeners only if Start got this far.
  listening_ = true;
}

void SettleMentBase::OnDestroy() {
  if (!listening_) return;
  ComEventCenter::RemoveListener(ComEventTypeEnum::ReSpawnAdCallBack, EventCallBack<>(this, &SettleMentBase::ReviveCallBack));
  ComEventCenter::RemoveListener(ComEventTypeEnum::BattleDoubleAdCallBack,
                                 EventCallBack<>(this, &SettleMentBase::ADCallBack));
  listening_ = false;
}

void SettleMentBase::UILoadInfo() {
  const GameManager* game = Game();
  if (TryAgaainnText) TryAgaainnText->text = game && game->IsVictory ? "WIN" : "TRY AGAIN";
  if (!InEndless()) {
    const std::string padded = Padded3(SaveDataCom::Instance().NowLevel);
    if (CurrentScoreText) CurrentScoreText->text = padded;
    FillLevelLabels(padded);
  }
  if (MaxScoreText) MaxScoreText->text = "";
}

void SettleMentBase::ShowData() {
  UILoadInfo();
  const GameManager* game = Game();
  // The order matters: a won battle never offers a revive. In endless play ReviveFace adds 1 to
  // FuHuoCount each time, so once it stands at 3 the next defeat goes straight to the result.
  if (game && game->IsVictory)
    VictoryFace();
  else if (FuHuoCount > 2 && InEndless()) {
    GameManager::MyPauseGame();
    EndlessResult();
  } else
    ReviveFace();
}

void SettleMentBase::VictoryFace() {
  if (InTutorialScene())
    TutorialVictory();
  else
    CountAircraft();
  Show(CommonCon, false);
  Show(Vectory, true);
  VictoryEntrance();
  PlaySound(AudioType::Victory);
  if (InEndless() && DiamondCount) DiamondCount->text = AmountPrefix() + std::to_string(Game()->EndlessDiamondReward);
  EndPlay("success");
}

// The aircraft levels run 5, 15, 20, 30, 35, ...: the next one after a level the aircraft
// flew in, whether or not it is still in the air now.
void SettleMentBase::CountAircraft() {
  const EnemyManager* director = EnemyManager::GetInstance();
  if (!director || !director->PlaneCame) return;
  SaveDataCom& save = SaveDataCom::Instance();
  save.JiLuPlaneLevel += 1;
  // The counter has just been raised: from level 5 with a counter of 0 it becomes 1, odd, and
  // gives 15; then 2, even, gives 20.
  save.IsEnemyPlaneLevel += save.JiLuPlaneLevel % 2 != 0 ? 10 : 5;
}

void SettleMentBase::ReviveFace() {
  if (InEndless()) FuHuoCount += 1;
  Show(CommonCon, true);
  ReviveFaceShown();
  Show(Vectory, false);
  Show(movieButton, true);
  for (const qm::Handle<qm::Entity>* e : {&SKIP, &homeButton, &NextLevel, &restartButton}) Show(*e, false);
  if (countDownSlider) countDownSlider->SetValue(1);
  GameManager::MyPauseGame();
  isCountDown = true;
  // Tweens from an earlier opening must not run on beside the new ones, or an old one could call
  // Expire early.
  Tween.Stop();
  Tween1.Stop();
  qm::Handle<SettleMentBase> self(this);
  // Real time, because MyPauseGame has just stopped game time. This tween moves the number behind
  // the text; the one below moves the bar, takes equally long and alone ends the offer.
  Tween1 = qm::Tweens::To([self] { return self ? self->count_down : 0.0f; },
                          [self](float v) {
                            if (self) self->count_down = v;
                          },
                          0.0f, kCountdownSeconds, this)
               .Easing(qm::Ease::Linear)
               .SetRealTime(true);
  qm::Handle<qm::Slider> bar = countDownSlider;
  Tween = qm::Tweens::To([bar] { return bar ? bar->value() : 0.0f; },
                         [bar](float v) {
                           if (bar) bar->SetValue(v);
                         },
                         0.0f, kCountdownSeconds, this)
              .Easing(qm::Ease::Linear)
              .SetRealTime(true)
              .WhenDone([self] {
                if (self) self->Expire();
              });
}

void SettleMentBase::Update() {
  PanelBase::Update();
  // A revive video that ended without its reward (skipped, failed, not ready) gives the
  // countdown back where it stood.
  if (reviveVideo_ && !VideoShowing()) ResumeCountdown();
  if (!isCountDown) return;
  const float c = count_down;
  if (!DaoJiShiText) return;
  // Above 3 the text is left as it is; 2.5 shows 2, 1.5 shows 1 and 0.5 shows 0.
  if (c > 2 && c <= 3)
    DaoJiShiText->text = "2";
  else if (c > 1 && c <= 2)
    DaoJiShiText->text = "1";
  else if (c > 0 && c <= 1)
    DaoJiShiText->text = "0";
  else if (c <= 0)
    isCountDown = false;
}

// Endless play counts as a success when the offer runs out and goes on to its reward; a campaign
// battle is now finally lost.
void SettleMentBase::Expire() {
  if (InEndless()) {
    EndPlay("success");
    EndlessResult();
    return;
  }
  PlaySound(AudioType::Fail);
  for (const qm::Handle<qm::Entity>* e : {&SKIP, &movieButton, &HeadLine, &Movie}) Show(*e, false);
  FinalDefeatFace();
  if (Game() && Game()->isBossLevel) SaveDataCom::Instance().BossLevel += 5;
  EndPlay("fail");
}

// Reached from ShowData without an offer and from Expire after one; both show the victory object
// with the endless reward.
void SettleMentBase::EndlessResult() {
  if (DiamondCount && Game()) DiamondCount->text = AmountPrefix() + std::to_string(Game()->EndlessDiamondReward);
  if (ThreeTimeButton)
    if (auto* label = ThreeTimeButton->GetInTree<qm::Text>(true)) label->text = "Income × 2";
  Show(CommonCon, false);
  Show(Vectory, true);
  PlaySound(AudioType::Victory);
}

std::string SettleMentBase::PlayType() const { return InEndless() ? "无尽模式" : "闯关模式"; }

// Endless play is not tied to a level, so its records carry 0.
int SettleMentBase::PlayId() const { return InEndless() ? 0 : playedLevel_; }

void SettleMentBase::EndPlay(const char* result) {
  AppLogManager* log = AppLogManager::Instance();
  if (!log) return;
  gt_end_play record;
  record.ectype_type = PlayType();
  record.ectype_id = PlayId();
  record.result = result;
  log->CallAppLog(record);
}

void SettleMentBase::ClickHome() {
  // Undoes the pause of the revive face before the scene changes.
  GameManager::MyResumeGame();
  LoadSceneManager::LoadImmediately(LoadSceneManager::ComposeScene);
  SaveDataCom::Instance().IsFromLevel = true;
}

void SettleMentBase::ClickGet() {
  if (SaveDataCom::Instance().NowLevel == 2)
    if (AppLogManager* log = AppLogManager::Instance()) {
      gt_guide record;
      record.guide_id = 3;
      record.guide_name = "战斗教程完成，切换到合成界面";
      log->CallAppLog(record);
    }
  ClickHome();
  LogServerManager* log = LogServerManager::Instance();
  // The endless run returns before CheckInteratitial, which is called here for campaign battles
  // alone.
  if (InEndless()) {
    if (log) log->LogGetEndlessBattle();
    return;
  }
  if (log) log->LogGetBattle();
  if (GameManager* game = Game()) game->CheckInteratitial();
}

// The countdown and its expiry wait while the revive video plays.
void SettleMentBase::Revive() {
  BeforeRevive();
  Tween.Pause();
  Tween1.Pause();
  reviveVideo_ = true;
  revive_.Ask(kReviveCode);
}

void SettleMentBase::ResumeCountdown() {
  reviveVideo_ = false;
  revive_.Withdraw();
  GameManager::MyPauseGame();  // the video's end gave the time back: the face keeps it still
  // Both go on from where Revive paused them; paused at 2.5, the count resumes at 2.5, still in
  // step with the bar.
  Tween.Play();
  Tween1.Play();
}

// One finished video, one revive; the screen goes off the stack.
void SettleMentBase::ReviveCallBack() {
  // Stops here when this screen has no reward of its own to take, so the event alone does not
  // revive.
  if (!revive_.TakeReward()) return;
  reviveVideo_ = false;
  if (AppLogManager* log = AppLogManager::Instance()) {
    gt_revive record;
    record.ectype_type = PlayType();
    record.ectype_id = PlayId();
    record.method = "观看激励视频";
    log->CallAppLog(record);
  }
  GameManager::MyResumeGame();
  if (GameManager* game = Game()) game->SetPlayerHp(GameManager::MaxHp);
  isCountDown = false;
  // Ready for another offer: the next countdown starts from 4 with the text at 3.
  if (DaoJiShiText) DaoJiShiText->text = "3";
  count_down = kCountdownStart;
  // They must not end after the revive, since the bar's tween would call Expire on a battle that
  // goes on.
  Tween.Stop();
  Tween1.Stop();
  CloseSelf();
}

void SettleMentBase::ClickAD() { double_.Ask(kDoubleCode); }

// The doubled reward is saved at once: the video was paid for, whatever comes next. (An
// unfinished merge tutorial keeps no file, as at the focus changes.)
void SettleMentBase::ADCallBack() {
  if (!double_.TakeReward()) return;
  BattleReward::Double();
  if (GameManager* game = Game()) game->CheckInteratitialAD();
  ClickHome();
  // Comes after ClickHome, so the save also holds the IsFromLevel it sets.
  if (SaveDataCom::Instance().HaveComputeEnterGame) SaveManagerCom::Save();
}

// A retry is a campaign battle whatever the run was.
void SettleMentBase::Restart() {
  GameManager::MyResumeGame();
  if (GameManager* game = Game()) {
    game->isWuJin = false;
    game->isBook = false;
  }
  BeforeRestart();
  // The scene is asked for last, when the mode flags are cleared and BeforeRestart has run.
  LoadSceneManager::LoadImmediately(LoadSceneManager::GameScene());
}
