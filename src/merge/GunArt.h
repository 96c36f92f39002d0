// The pictures of the guns: one per gun level (gun ID i is entry i), loaded when the merge
// screen starts, and the five level-band frames the scene sets.
#pragma once

#include <vector>

#include "platform/core/Assets.h"

class GunArt {
 public:
  static constexpr const char* kGunSpriteFolder = "ComResources/Gun/";
  static constexpr int kGunCount = 50;  // gun levels 1 to 50

  std::vector<qm::Sprite> Sprite_Gun;    // picture of gun ID i
  std::vector<qm::Sprite> GunLevelMask;  // the five level-band frames (scene-set)

  // The level-band frame of a gun ID.
  [[nodiscard]] qm::Sprite GetGunLevelMask(int id) const;
  [[nodiscard]] static int GetImageId(int index, bool isModel) { return isModel ? index + 1 : index; }

 protected:
  // The 50 gun pictures, levels 1 to 50 in order.
  void LoadGunSprites();
};
