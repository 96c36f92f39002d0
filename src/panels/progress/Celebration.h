// The celebration of the player-level and unlock popups: three effects shown one after
// another (at once, after 0.5 s and after 1 s) while the popup opens, hidden when it closes.
#pragma once

#include <array>

#include "platform/core/Object.h"
#include "platform/world/Tween.h"

namespace qm {
class Entity;
class Transform;
}  // namespace qm

namespace panels {

class Celebration {
 public:
  // Shows the first effect and times the other two; the effects are made under `parent`
  // from the controller's templates on first use.
  void Begin(qm::Transform* parent, const qm::Object* owner);
  // Hides the effects and stops their timing.
  void End();

  float temp = 0;   // towards the second effect
  float temp1 = 0;  // towards the third effect

 private:
  void ShowEffect(size_t i);
  std::array<qm::Handle<qm::Entity>, 3> effects_;
  qm::Tween t1_;
  qm::Tween t2_;
};

}  // namespace panels
