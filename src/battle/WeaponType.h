// The weapon-type names the battle keeps for the gun in hand, and which gun has which.
#pragma once

#include <string>

namespace WeaponType {

inline constexpr const char* SubmachineGun = "冲锋枪";  // the default
inline constexpr const char* Shotgun = "霰弹枪";
inline constexpr const char* TwinPistols = "双枪";
inline constexpr const char* GrenadeLauncher = "榴弹枪";
inline constexpr const char* SniperRifle = "狙击枪";
inline constexpr const char* RocketLauncher = "火箭筒";

// The type of gun level `gun` as its model reads it when made.
[[nodiscard]] std::string ForGun(int gun);
// The type of gun level `gun` when the powerful gun is put away: gun 50 comes back as the
// rocket launcher.
[[nodiscard]] std::string AfterBoost(int gun);

}  // namespace WeaponType
