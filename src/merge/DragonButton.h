// The merge HUD's dragon button: the dragon's hit points, its information on a press, and
// the 500-diamond reward once the dragon is dead (marked taken and owed in one save, paid
// when the button's animation ends).
#pragma once

#include "merge/HudPart.h"

namespace qm {
class Entity;
class Image;
}  // namespace qm

class DragonButton : public HudPart {
 public:
  qm::Handle<qm::Entity> btn_Dragon;  // its children 2 to 5 are addressed by index
  qm::Handle<qm::Image> image_DragonHP;

  // The button as the HUD starts, and the reward when it is due.
  void SetDragonButton();
  void GetDragonReward();
  void ClickDragon();
};
