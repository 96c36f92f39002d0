/*
 * Maps gun levels to the weapon-type names through a fixed table; levels outside it, including 50
 * in ForGun, fall to SubmachineGun.
 */
#include "battle/WeaponType.h"

namespace WeaponType {

std::string ForGun(int gun) {
  switch (gun) {
    case 8: case 16: case 23: return Shotgun;
    case 7: return TwinPistols;
    case 41: case 49: return GrenadeLauncher;
    case 20: case 34: case 42: case 43: case 44: case 45: return SniperRifle;
    default: return SubmachineGun;
  }
}

std::string AfterBoost(int gun) { return gun == 50 ? RocketLauncher : ForGun(gun); }

}  // namespace WeaponType
