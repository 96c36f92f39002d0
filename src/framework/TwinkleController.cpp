/*
 * Runs a blink routine from enable to disable, stepping a whole number of tenths down and up and
 * writing it as the image's alpha. The speed is read again at each step, so a change takes effect
 * from the next one.
 */
#include "framework/TwinkleController.h"

#include "platform/ui/UI.h"

using namespace qm;

namespace {
const char* const kTwinkleRoutine = "Twinkle";
}

void TwinkleController::OnCreate() { twinkleImage = Get<Image>(); }

void TwinkleController::OnEnable() { StartRoutine(kTwinkleRoutine, Twinkle()); }

void TwinkleController::OnDisable() { StopRoutine(kTwinkleRoutine); }

void TwinkleController::Show(int tenths) {
  if (twinkleImage) twinkleImage->color = Color::FromBytes(kGrey, kGrey, kGrey).WithAlpha(tenths / 10.0f);
}

Routine TwinkleController::Twinkle() {
  // Alpha in tenths: 10 down to 0, then 0 up to 10, so each end shows for two steps.
  int tenths = 10;
  int step = -1;
  for (;;) {
    // Handled first, since the wait below divides by twinkleSpeed.
    if (twinkleSpeed <= 0) {
      Show(10);
      co_await WaitUntil([this] { return twinkleSpeed > 0; });
      // The held image stands at alpha 1, so the blink resumes from there, falling.
      tenths = 10;
      step = -1;
      continue;
    }
    Show(tenths);
    co_await WaitSeconds(0.1 / twinkleSpeed);
    if (tenths + step < 0 || tenths + step > 10)
      step = -step;
    else
      tenths += step;
  }
}
