// The bandits' state machines ("EnemyPrefab/Animator/" + kind): whole-body poses on
// "Bip001" (a crouch lowers the head with the body) and the limbs on their bones, so the
// drawn figure runs, kneels, aims, throws, stabs, taunts and falls.
#pragma once

#include <memory>

#include "platform/world/MotionGraph.h"

namespace game {

// The rifle, pistol, scene and aircraft bandits.
std::shared_ptr<qm::MotionGraph> BanditGraph();
// The knife bandit: run, stab (the strike knife out, then the held knife back), taunt with
// the idle knife, die.
std::shared_ptr<qm::MotionGraph> KnifeGraph();
// The grenadier: the rifle bandit's moves with a throw in place of the shots; the throw clip
// lets the grenade go.
std::shared_ptr<qm::MotionGraph> GrenadierGraph();

// The limb bones below a bandit's "Bip001", as paths from its "SKIN".
inline constexpr const char* kLimbBones[] = {
    "Bip001/Bip001 L Thigh",     "Bip001/Bip001 L Thigh/Bip001 L Calf",
    "Bip001/Bip001 R Thigh",     "Bip001/Bip001 R Thigh/Bip001 R Calf",
    "Bip001/Bip001 L UpperArm",  "Bip001/Bip001 L UpperArm/Bip001 L Forearm",
    "Bip001/Bip001 R UpperArm",  "Bip001/Bip001 R UpperArm/Bip001 R Forearm"};

}  // namespace game
