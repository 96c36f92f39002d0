/*
 * Keeps run-wide state in one component reached through Instance and moves it along with events,
 * SDK callbacks and the clock. OnCreate publishes the instance, Start subscribes to tips and
 * brings up the SDK, and OnDestroy drops the subscription and the instance. Two routines hand the
 * super reward on: CheckTime raises canSuperReward, and WaitSuperReward turns that into
 * SuperReward. Update advances the free-gift and task timers before it looks at the developer
 * keys.
 */
#include "framework/GameManager.h"

#include "framework/ComEventCenter.h"
#include "framework/SaveDataCom.h"
#include "framework/ServiceHooks.h"
#include "framework/SaveManagerCom.h"
#include "platform/device/App.h"
#include "platform/io/Trace.h"
#include "platform/core/Input.h"
#include "platform/core/RunState.h"
#include "platform/device/SocialSdk.h"
#include "platform/core/Time.h"

using namespace qm;

namespace {
// showTips is static and outlives the component, so it is emptied between runs; otherwise a
// callback from the previous run could still be called.
const RunState::Registrar kClearHook{[] { GameManager::showTips = nullptr; }};
}  // namespace

void GameManager::OnCreate() {
  Instance = this;
  currentHp = MaxHp;
  App::frameRateCap = 60;
}

void GameManager::Start() {
  isHaveShowWuRenJiPanel = false;
  events_.Add(ComEventTypeEnum::ShowTips, this, &GameManager::ShowTips);
  if (SocialSdk::IsInitialized()) {
    SocialSdk::ActivateApp();
  } else {
    SocialSdk::Init([this] { OnSdkInitComplete(); },
                    [](bool isGameShown) { Time::SetScale(isGameShown ? 1.0f : 0.0f); });
  }
}

void GameManager::OnSdkInitComplete() {
  if (SocialSdk::IsInitialized()) {
    SocialSdk::ActivateApp();
    Trace::Log("初始化成功");
  } else {
    Trace::Log("社交SDK初始化失败");
  }
}

void GameManager::OnDestroy() {
  events_.Clear();
  // A newer component may already have put itself into Instance, and that one must stay.
  if (Instance.get() == this) Instance = nullptr;
}

void GameManager::SetPlayerHp(float value) {
  if (value < 0)
    currentHp = 0;
  else
    currentHp = value < MaxHp ? value : MaxHp;
  ComEventCenter::Broadcast(ComEventTypeEnum::FreshPlayerHP);
}

void GameManager::ShowTips(const std::string& str) {
  if (showTips) showTips(str);
}

void GameManager::ShowAdVideo(int i) {
  if (auto& show = ServiceHooks::Get().showAdVideo) show(i);
}

void GameManager::MyPauseGame() { Time::SetScale(0); }

void GameManager::MyResumeGame() { Time::SetScale(1); }

void GameManager::CheckInteratitial() {
  const int level = SaveDataCom::Instance().NowLevel;
  if (level < 7) return;
  // With InteratitialLevel at 7, levels 8 and 9 bring nothing and level 10 is due again.
  if (level == 7 || InteratitialLevel == 0 || level - InteratitialLevel == 3) {
    isInteratitial = true;
    InteratitialLevel = level;
  }
}

// Moves the schedule along without touching isInteratitial, and without the lower limit of level
// 7.
void GameManager::CheckInteratitialAD() {
  const int level = SaveDataCom::Instance().NowLevel;
  if (InteratitialLevel == 0 || level - InteratitialLevel == 3) InteratitialLevel = level;
}

void GameManager::SetCheckTime() {
  // Stopping the running wait makes the 100 s count from the latest call.
  if (WaitCheck && !WaitCheck.finished()) StopRoutine(WaitCheck);
  WaitCheck = StartRoutine(CheckTime());
}

Routine GameManager::CheckTime() {
  co_await WaitSeconds(100);
  canSuperReward = true;
}

void GameManager::SetSuperReward() {
  if (superWait_ && !superWait_.finished()) return;
  superWait_ = StartRoutine(WaitSuperReward());
}

Routine GameManager::WaitSuperReward() {
  // canSuperReward starts out true, so the first wait need not sit through a cooldown. Taking the
  // flag back afterwards makes one cooldown pay for one reward.
  co_await WaitUntil([this] { return canSuperReward; });
  SuperReward = true;
  canSuperReward = false;
}

void GameManager::Update() {
  SaveDataCom& save = SaveDataCom::Instance();
  const float dt = Time::Delta();
  if (save.MaxGunLevel >= 4) FreeGiftTime += dt;
  if (FreeGiftTime >= 20) {
    if (save.HaveComputeEnterGame) ++freeNum;
    // The time is spent even when HaveComputeEnterGame is false, so no gift is saved up for later.
    FreeGiftTime = 0;
  }
  // After 20 s the flag goes up and the timer rests at 0 until the flag is lowered again.
  if (!isCanCheckTask) {
    TaskWaitTime += dt;
    if (TaskWaitTime > 20) {
      isCanCheckTask = true;
      TaskWaitTime = 0;
    }
  }

  // Developer keys, in a developer build only: Ctrl+Alt+keypad plus deletes the save (once
  // per press), Ctrl+Alt+keypad minus raises the best gun to 50.
  if (!App::isDeveloperBuild()) return;
  if (Input::KeyHeld(KeyCode::LeftControl) && Input::KeyHeld(KeyCode::LeftAlt) && Input::KeyHeld(KeyCode::KeypadPlus)) {
    if (isDown) return;
    isDown = true;
    Trace::LogError("清空存档");
    SaveManagerCom::DeleteSave();
  }
  if (Input::KeyReleased(KeyCode::LeftControl) || Input::KeyReleased(KeyCode::LeftAlt) ||
      Input::KeyReleased(KeyCode::KeypadPlus))
    isDown = false;
  if (Input::KeyHeld(KeyCode::LeftControl) && Input::KeyHeld(KeyCode::LeftAlt) && Input::KeyPressed(KeyCode::KeypadMinus))
    save.MaxGunLevel = 50;
}
