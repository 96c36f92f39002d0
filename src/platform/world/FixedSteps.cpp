#include "platform/world/FixedSteps.h"

#include "platform/world/Body.h"
#include "platform/core/EngineCore.h"
#include "platform/core/Entity.h"
#include "platform/core/InstanceList.h"
#include "platform/core/RunState.h"

namespace qm {

namespace {
InstanceList<FixedStepScript>& Users() {
  static InstanceList<FixedStepScript> list;
  return list;
}
float carriedTime = 0;
const RunState::Registrar kClearStepsAtStart{[] { carriedTime = 0; }};
}  // namespace

FixedStepScript::FixedStepScript() { Users().Add(this); }
FixedStepScript::~FixedStepScript() { Users().Remove(this); }

int FixedSteps::Advance(float gameSeconds) {
  if (gameSeconds > 0) carriedTime += gameSeconds;
  int ran = 0;
  // A little slack so 0.02 of game time makes one step despite rounding.
  while (carriedTime >= kStep - 1e-6f && ran < kMaxPerFrame) {
    carriedTime -= kStep;
    ++ran;
    // Callbacks may add or remove components; the list's visit tolerates both.
    Users().ForEach([](FixedStepScript* s) {
      if (!s->enabledAndShown() || s->destroyPending()) return;
      s->entity()->engine().Guard("OnFixedStep", s, [&] { s->OnFixedStep(kStep); });
    });
    Body::AdvanceAll(kStep);
  }
  if (ran == kMaxPerFrame) carriedTime = 0;
  if (carriedTime < 0) carriedTime = 0;
  return ran;
}

float FixedSteps::carried() { return carriedTime; }
void FixedSteps::Reset() { carriedTime = 0; }

}  // namespace qm
