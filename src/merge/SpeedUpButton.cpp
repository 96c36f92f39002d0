/*
 * Writes the remaining speed-up time into the button's label frame by frame, from a named routine
 * on the host that ends once the record's LastSpeedTime is used up.
 */
#include "merge/SpeedUpButton.h"

#include <algorithm>
#include <cstdio>

#include "framework/SaveDataCom.h"
#include "platform/ui/UI.h"

namespace {
constexpr const char* kSpeedButtonRoutine = "SetSpeedButtonShow";
}  // namespace

void SpeedUpButton::StartSpeedButton() { host().StartRoutine(kSpeedButtonRoutine, SetSpeedButtonShow()); }

void SpeedUpButton::FreshSpeedTime() {
  host().StopRoutine(kSpeedButtonRoutine);
  StartSpeedButton();
}

qm::Routine SpeedUpButton::SetSpeedButtonShow() {
  if (SaveDataCom::Instance().LastSpeedTime <= 0) {
    if (text_SpeedButton) text_SpeedButton->text = "x2";
    co_return;
  }
  for (;;) {
    const float left = SaveDataCom::Instance().LastSpeedTime;
    // Fractions are cut, not rounded: 125.7 s shows 02:05. Zero or less gives 00:00, which the
    // last line replaces in the same pass.
    const int seconds = std::max(static_cast<int>(left), 0);
    char clock[16];
    std::snprintf(clock, sizeof clock, "%02d:%02d", seconds / 60, seconds % 60);
    if (text_SpeedButton) text_SpeedButton->text = clock;
    if (left <= 0) break;
    co_await qm::NextFrame();
  }
  if (text_SpeedButton) text_SpeedButton->text = "×2";
}
