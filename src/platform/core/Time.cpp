/*
 * Turns real seconds into scaled game time, and serves both through static readers that go to the
 * running engine's clock, or to a constant default one.
 */
#include "platform/core/Time.h"

#include "platform/core/EngineCore.h"

namespace qm {

void FrameClock::Advance(double realSeconds) {
  if (realSeconds < 0) realSeconds = 0;
  realDelta = static_cast<float>(realSeconds);
  delta = static_cast<float>(realSeconds * scale);
  // Sums the rounded delta that game code sees; at scale 0.5, 0.02 real seconds add 0.01 here and
  // 0.02 to realElapsed.
  elapsed += static_cast<double>(delta);
  realElapsed += realSeconds;
  ++frames;
}

namespace {
const FrameClock kStopped{};
const FrameClock& Read() {
  Engine* e = Engine::TryGet();
  return e ? e->clock() : kStopped;
}
}  // namespace

float Time::Delta() { return Read().delta; }
float Time::RealDelta() { return Read().realDelta; }
double Time::Elapsed() { return Read().elapsed; }
double Time::RealElapsed() { return Read().realElapsed; }
int64_t Time::Frames() { return Read().frames; }
float Time::Scale() { return Read().scale; }
void Time::SetScale(float scale) {
  if (Engine* e = Engine::TryGet()) e->clock().scale = scale;
}

}  // namespace qm
