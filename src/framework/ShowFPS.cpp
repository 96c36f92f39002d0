/*
 * Counts frames, works out a new rate once updateInterval has passed, and shows the latest rate as
 * text.
 */
#include "framework/ShowFPS.h"

#include <charconv>

#include "platform/core/Time.h"
#include "platform/ui/UI.h"

using namespace qm;

void ShowFPS::Start() {
  lastInterval = static_cast<float>(Time::RealElapsed());
  frames = 0;
}

void ShowFPS::Update() {
  ++frames;
  const auto now = static_cast<float>(Time::RealElapsed());
  if (now > lastInterval + updateInterval) {
    // Divides by the time really passed: 31 frames in 0.517 s give about 60.
    fps = static_cast<float>(frames) / (now - lastInterval);
    frames = 0;
    lastInterval = now;
  }
  if (!fpsText) return;
  char buf[32];
  auto res = std::to_chars(buf, buf + sizeof buf, fps);
  fpsText->text.assign(buf, res.ptr);
}
