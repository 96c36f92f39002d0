/*
 * Loads the gun pictures and picks level frames; clearing the list first keeps entry i matched to
 * gun ID i on a repeated load.
 */
#include "merge/GunArt.h"

#include <string>

void GunArt::LoadGunSprites() {
  Sprite_Gun.clear();
  for (int level = 1; level <= kGunCount; ++level)
    Sprite_Gun.push_back(qm::Assets::LoadSprite(kGunSpriteFolder + std::to_string(level)));
}

qm::Sprite GunArt::GetGunLevelMask(int id) const {
  int band = 4;
  if (id <= 5)
    band = 0;
  else if (id <= 19)
    band = 1;
  else if (id <= 35)
    band = 2;
  else if (id <= 44)
    band = 3;
  // ID 20 falls in band 2 and needs at least three frames in the list; a shorter list yields an
  // empty sprite.
  if (band >= static_cast<int>(GunLevelMask.size())) return {};
  return GunLevelMask[static_cast<size_t>(band)];
}
