// What a shot does to a bandit it hits: the head collider "Bip001 Head" takes three times
// the attack and counts as a headshot (type 0); any other part takes the attack (type 1).
#pragma once

#include <string_view>

namespace HitRule {

inline constexpr std::string_view HeadCollider = "Bip001 Head";
inline constexpr float HeadMultiplier = 3;

// The arguments of EnemyBase::Hit.
struct HitCall {
  float attack;
  int type;  // 0 head, 1 body
  bool isHead;
};

[[nodiscard]] inline HitCall ForCollider(std::string_view colliderName, float attack) {
  if (colliderName == HeadCollider) return {attack * HeadMultiplier, 0, true};
  return {attack, 1, false};
}

}  // namespace HitRule
