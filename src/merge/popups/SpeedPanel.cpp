/*
 * Sells speed-up time and shows how much is left. Both ways to pay end in Grant, which restarts a
 * routine that reads LastSpeedTime once a second, writes the clock and passes the number of
 * segments to SetSliderCount. A change of that number lights the segments and moves the needle,
 * whose swing in, vibration and swing out are three tweens that must not turn it at once.
 */
#include "merge/popups/SpeedPanel.h"

#include <cmath>
#include <cstdio>

#include "framework/ComEventCenter.h"
#include "framework/SaveDataCom.h"
#include "framework/Wallet.h"
#include "merge/ComposeGameController.h"
#include "platform/ui/UI.h"
#include "services/LogServerManager.h"

using qm::Vec3;

namespace {
constexpr const char* kShowRoutine = "waitToShow";
constexpr float kSwingSeconds = 1;
constexpr float kVibrateSeconds = 0.1f;
}  // namespace

// The remainder keeps its sign and lies within one turn, so a single correction is enough: 290
// becomes -70, -190 becomes 170 and -180 becomes 180.
float SpeedPanel::NormalizedAngle(float degrees) {
  float a = std::fmod(degrees, 360.0f);
  if (a <= -180) a += 360;
  if (a > 180) a -= 360;
  return a;
}

void SpeedPanel::Start() {
  using popup::OnPress;
  OnPress(btn_Close, this, &SpeedPanel::Close);
  OnPress(btn_Diamond, this, &SpeedPanel::Diamond);
  OnPress(btn_Ad, this, &SpeedPanel::Ad);
  events_.Add(ComEventTypeEnum::SpeedAdCallBack, this, &SpeedPanel::AdCallback);
  isfirst = false;
}

void SpeedPanel::OnDestroy() {
  events_.Clear();
}

void SpeedPanel::OnEnter() {
  PanelBase::OnEnter();
  if (!pulsing_) PlayAdButtonAnimation(btn_Ad.get());  // keeps pulsing for the scene
  pulsing_ = true;
  RestartShow();
}

void SpeedPanel::Close() {
  popup::Sound(AudioType::Medal);
  CloseSelf();
}

void SpeedPanel::Diamond() {
  if (!ComposeGameController::Instance()) return;
  if (!Wallet::Spend(Currency::Diamonds, kPrice, "购买加速收益", ShortTip::NoDiamond)) return;
  if (LogServerManager* log = LogServerManager::Instance()) log->LogJiaSuUse();
  popup::Sound(AudioType::Medal);
  Grant();
}

void SpeedPanel::Ad() { video_.Ask(kVideoCode); }

void SpeedPanel::AdCallback() {
  if (video_.TakeReward()) Grant();
}

// Rounds up to started segments with 0.1 s of leeway: 150 s gives 1, 151 s gives 2 and 0 s gives
// 0.
int SpeedPanel::SegmentsFor(float seconds) const {
  return static_cast<int>((seconds + speedTime - 0.1f) / speedTime);
}

void SpeedPanel::Grant() {
  if (ComposeGameController* controller = ComposeGameController::Instance()) controller->GrantSpeedUp(speedTime);
  SetSliderCount(SegmentsFor(SaveDataCom::Instance().LastSpeedTime));
  RestartShow();
}

void SpeedPanel::RestartShow() {
  StopRoutine(kShowRoutine);
  StartRoutine(kShowRoutine, waitToShow());
}

qm::Routine SpeedPanel::waitToShow() {
  for (;;) {
    const float left = SaveDataCom::Instance().LastSpeedTime;
    const int seconds = static_cast<int>(left);
    char clock[16];
    std::snprintf(clock, sizeof clock, "%02d:%02d", seconds / 60, seconds % 60);
    if (text_ShowTime) text_ShowTime->text = clock;
    SetSliderCount(SegmentsFor(left));
    if (left <= 0) {
      if (ComposeGameController* controller = ComposeGameController::Instance()) controller->ChangeSpeed(1);
      co_return;
    }
    co_await qm::WaitSeconds(1);
  }
}

void SpeedPanel::SetSliderCount(int value) {
  // The gauge is updated while `sliderCount` still holds the old number, because WhenMyValueChange
  // compares the two to tell a start (0 to 1) from an end (1 to 0).
  if (value != sliderCount) WhenMyValueChange(value);
  sliderCount = value;
}

float SpeedPanel::NeedleAngle() const { return Arrow ? NormalizedAngle(Arrow->localEulerAngles().z) : 0; }

void SpeedPanel::WhenMyValueChange(int value) {
  const bool running = SaveDataCom::Instance().LastSpeedTime > 0;
  if (Slider_Panel) {
    int k = 0;
    // Lit from the first child on: a value of 2 shows children 0 and 1. Without time left the
    // whole row goes dark.
    for (qm::Transform* segment : Slider_Panel->children()) segment->entity()->SetShown(running && k++ < value);
  }
  if (!Arrow) return;
  qm::Transform* needle = Arrow.get();
  if (value == 1 && sliderCount == 0) {
    // Before Start has run, the needle goes straight to its running state without the swing in.
    if (isfirst) {
      if (running) Rotateyoyo();
    } else if (!t3.IsAlive()) {
      // Normalised first: a stored 290 is -70, and the swing never turns a full circle.
      const float from = NeedleAngle();
      needle->SetLocalEulerAngles({0, 0, from});
      qm::Handle<SpeedPanel> self(this);
      t1 = qm::TweenLocalRotate(needle, {0, 0, kNeedleRest}, kSwingSeconds).Easing(qm::Ease::Linear).WhenDone([self] {
        if (self) self->Rotateyoyo();
      });
    }
  } else if (value == 0 && sliderCount == 1) {
    t3.Stop();
    needle->SetLocalEulerAngles({0, 0, kNeedleRest});  // the vibration's start
    // Ends at -70 + 226 = 156, the angle the popup's template gives a needle at rest.
    t2 = qm::TweenLocalRotate(needle, {0, 0, kNeedleRest + kNeedleOut}, kSwingSeconds).Easing(qm::Ease::Linear);
  } else if (value >= 2) {
    // A swing in still under way is left alone, as its end starts the vibration itself.
    if (!t1.IsAlive()) Rotateyoyo();
  }
}

void SpeedPanel::Rotateyoyo() {
  if (t3.IsAlive() || !Arrow) return;
  // A purchase can arrive during the swing out, which would otherwise pull against the vibration.
  t2.Stop();
  Arrow->SetLocalEulerAngles({0, 0, kNeedleRest});
  t3 = qm::TweenLocalRotate(Arrow.get(), {0, 0, kNeedleSwing}, kVibrateSeconds)
           .Easing(qm::Ease::Linear)
           .Repeat(-1, qm::RepeatMode::BackAndForth);
}
