// A light in the 3D scene; it shines while enabled on an active object (muzzle lights are
// shown and hidden with their objects).
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace qm {

class Light final : public Switchable {
 public:
  enum class Kind { Sun, Point };  // parallel rays along its forward axis, or from its position
  Kind kind = Kind::Point;
  Color color = Color::white();
  float intensity = 1;
  float range = 10;  // a point light's reach

  [[nodiscard]] bool shining() const { return enabledAndShown(); }
};

}  // namespace qm
