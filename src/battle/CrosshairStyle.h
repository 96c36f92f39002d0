// How the crosshair moves for the gun in hand: the hit marker's corner distance, the kick
// and the settle after it. Rifles (and the powerful gun, and every gun in the tutorial
// level) kick slowly and settle long; pistols snap and settle fast.
#pragma once

#include "platform/core/Math.h"
#include "platform/world/Tween.h"

namespace CrosshairStyle {

struct Move {
  float duration;  // seconds of game time
  qm::Ease ease;
};

// The gun-dependent inputs of every choice.
struct Gun {
  int selectGun = 0;
  bool autoFire = false;  // the powerful gun is on
  int nowLevel = 1;
};

[[nodiscard]] float HitMarkerDistance(const Gun& g);
[[nodiscard]] Move Kick(const Gun& g);
[[nodiscard]] Move Settle(const Gun& g);

// Bar positions, up, right, down, left (canvas units).
inline constexpr qm::Vec3 RestSpread[4] = {{0, 40, 0}, {40, 0, 0}, {0, -40, 0}, {-40, 0, 0}};
inline constexpr qm::Vec3 RifleSettle[4] = {{0, 40, 0}, {40, 0, 0}, {0, -40, 0}, {-40, 0, 0}};
inline constexpr qm::Vec3 PistolSettle[4] = {{0, 40, 0}, {40, 0, 0}, {0, -40, 0}, {-40, 0, 0}};
inline constexpr qm::Vec3 KickSpread[4] = {{0, 98, 0}, {98, 0, 0}, {0, -98, 0}, {-98, 0, 0}};
// Scatter corners, upper-left, upper-right, lower-left, lower-right.
inline constexpr qm::Vec3 ScatterRest[4] = {{-36, 27, 0}, {36, 27, 0}, {-36, -27, 0}, {36, -27, 0}};
inline constexpr qm::Vec3 ScatterKick[4] = {{-107, 98, 0}, {107, 98, 0}, {-107, -98, 0}, {107, -98, 0}};

// Where the settle after a kick goes.
[[nodiscard]] const qm::Vec3* SettlePositions(const Gun& g);

}  // namespace CrosshairStyle
