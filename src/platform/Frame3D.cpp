/*
 * Feeds the same frame delta to the fixed steps and to navigation, and clears what must not carry
 * over into a new engine.
 */
#include "platform/Frame3D.h"

#include "platform/Camera.h"
#include "platform/FixedSteps.h"
#include "platform/Layers.h"
#include "platform/NavAgent.h"
#include "platform/Time.h"

namespace qm::detail {

void RunFixedSteps() { FixedSteps::Advance(Time::Delta()); }
void RunNavigation() { Navigation::Advance(Time::Delta()); }

void Reset3D() {
  ScreenPixels::Reset();
  FixedSteps::Reset();
  Layers::ResetNames();
}

}  // namespace qm::detail
