// Which side of the view a bandit stands beyond, for the battle HUD's off-screen arrows:
// `isOutView` each frame until the death pose, and the HUD's arrow of that side shown.
#pragma once

#include <string>

#include "platform/core/Math.h"

class OffViewArrows {
 public:
  std::string isOutView;  // "left", "right" or empty

 protected:
  // The side of the main camera's view beyond which `position` lies.
  void OutOfViewStep(qm::Vec3 position);
  bool LeftArrowShow = false, RightArrowShow = false;
};
