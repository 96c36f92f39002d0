/*
 * Builds the motion graphs of three kinds of bandit in code. Limb poses and body placements make
 * keys, Motion spreads the keys over one track per bone, and each graph function joins the
 * resulting states with parameters and transitions. States, parameters and cues are tied together
 * by plain strings, so a renamed one must change wherever it is used, including code that sets the
 * parameters. Poses are shared constants: an edit to kStand alters clips in all three graphs.
 */
#include "scenes/BanditMotions.h"

#include <array>
#include <string>
#include <vector>

namespace game {

namespace {

using qm::Vec3;

// Limb angles in degrees: x below 0 swings a limb forward (a calf above 0 bends the knee).
struct Legs {
  Vec3 lThigh, lCalf, rThigh, rCalf;
};
struct Arms {
  Vec3 lArm, lFore, rArm, rFore;
};

const Legs kStand{};
// Hips 0.6 lower: the left foot planted ahead, the right knee on the ground.
const Legs kKneel{{-100, 0, 0}, {100, 0, 0}, {-47, 0, 0}, {137, 0, 0}};
// The two strides mirror each other: one thigh is 35 degrees forward with the knee nearly
// straight, the other 30 back with the knee bent 60. Run swaps them at half its length.
const Legs kStrideLeft{{-35, 0, 0}, {15, 0, 0}, {30, 0, 0}, {60, 0, 0}};
const Legs kStrideRight{{30, 0, 0}, {60, 0, 0}, {-35, 0, 0}, {15, 0, 0}};
const Legs kBraced{{-15, 0, 0}, {25, 0, 0}, {10, 0, 0}, {15, 0, 0}};

// The right hand holds the weapon; the left one steadies it.
const Arms kCarry{{-40, 30, 0}, {-50, 0, 0}, {-25, 0, 0}, {-65, 0, 0}};
const Arms kAim{{-75, 40, 0}, {-15, 25, 0}, {-80, 0, 0}, {-10, 0, 0}};
// Close to kAim, so that alternating the two reads as a jolt: the right arm goes from -80 to -88
// and the left from -75 to -80.
const Arms kKick{{-80, 40, 0}, {-15, 25, 0}, {-88, 0, 0}, {-6, 0, 0}};
const Arms kCheer{{-30, 0, 0}, {-90, 0, 0}, {-160, 0, 0}, {-20, 0, 0}};
// Differs from kCheer in the right arm only, so a taunt between the two pumps one arm while the
// other stays still.
const Arms kCheerLow{{-30, 0, 0}, {-90, 0, 0}, {-135, 0, 0}, {-30, 0, 0}};
const Arms kFlung{{-150, 0, 0}, {0, 0, 0}, {-160, 0, 0}, {0, 0, 0}};
const Arms kKnifeReady{{-30, 20, 0}, {-60, 0, 0}, {-40, 0, 0}, {-60, 0, 0}};
// The left arm matches kKnifeReady; only the right one goes up for the blow.
const Arms kKnifeRaised{{-30, 20, 0}, {-60, 0, 0}, {-160, 0, 0}, {-30, 0, 0}};
const Arms kKnifeStab{{-20, 20, 0}, {-50, 0, 0}, {-70, 0, 0}, {-15, 0, 0}};
const Arms kKnifeTaunt{{-120, 0, 0}, {-40, 0, 0}, {-120, 0, 0}, {-40, 0, 0}};
const Arms kPumpLeft{{-35, 0, 0}, {-70, 0, 0}, {30, 0, 0}, {-70, 0, 0}};
const Arms kPumpRight{{30, 0, 0}, {-70, 0, 0}, {-35, 0, 0}, {-70, 0, 0}};
const Arms kHoldGrenade{{-40, 20, 0}, {-40, 0, 0}, {-30, 0, 0}, {-80, 0, 0}};
const Arms kWindUp{{-60, 0, 0}, {-20, 0, 0}, {-170, 0, 0}, {70, 0, 0}};
const Arms kRelease{{-30, 0, 0}, {-20, 0, 0}, {-70, 0, 0}, {-10, 0, 0}};

// One key of a clip: the body's height and lean, and the limbs.
struct Key {
  // `time` is in the same unit as the clip's length. A `height` of 0 is standing, and negative
  // values lower the body.
  float time;
  float height;
  Vec3 lean;
  Legs legs;
  Arms arms;
};

// Every clip poses the body and all eight limbs, so no pose is left over from the last state.
qm::MotionState Motion(const char* name, float length, bool loop, const std::vector<Key>& keys) {
  qm::MotionState s{name, {length, loop, {}, {}}};
  qm::NodeTrack body{"Bip001", {}, {}};
  std::array<qm::NodeTrack, 8> limbs;
  // The order of kLimbBones must match the order of `pose` below: left thigh and calf, right thigh
  // and calf, then left arm and forearm, right arm and forearm. A mismatch would turn the wrong
  // bones.
  for (size_t i = 0; i < limbs.size(); ++i) limbs[i].node = kLimbBones[i];
  for (const Key& k : keys) {
    // Only the body gets positions; the limbs get angles alone and follow it through the skeleton.
    body.positions.push_back({k.time, {0, k.height, 0}});
    body.angles.push_back({k.time, k.lean});
    const Vec3 pose[] = {k.legs.lThigh, k.legs.lCalf, k.legs.rThigh, k.legs.rCalf,
                         k.arms.lArm,   k.arms.lFore, k.arms.rArm,   k.arms.rFore};
    for (size_t i = 0; i < limbs.size(); ++i) limbs[i].angles.push_back({k.time, pose[i]});
  }
  s.clip.tracks.push_back(std::move(body));
  for (qm::NodeTrack& t : limbs) s.clip.tracks.push_back(std::move(t));
  return s;
}

qm::MotionState Still(const char* name, float length, bool loop, float height, Vec3 lean, const Legs& legs,
                      const Arms& arms) {
  // A single key at time 0 holds the pose for the whole clip.
  return Motion(name, length, loop, {{0, height, lean, legs, arms}});
}

qm::MotionState Run(const char* name, float length, float lean, const Arms& a, const Arms& b) {
  const Vec3 l{lean, 0, 0};
  // The last key repeats the first, so the loop closes without a jump. At length 0.6 the legs swap
  // at 0.3 and are back at 0.6.
  return Motion(name, length, true,
                {{0, 0, l, kStrideLeft, a}, {length / 2, 0, l, kStrideRight, b}, {length, 0, l, kStrideLeft, a}});
}

qm::MotionState Taunt(const char* name, float length, const Arms& up, const Arms& down) {
  // Keys fall on the quarters: for length 1 the body leans 15 degrees at 0.25, -15 at 0.5 and 15
  // at 0.75. The arms are up on the odd quarters, and the body is upright again at the end.
  const float q = length / 4;
  return Motion(name, length, false,
                {{0, 0, {}, kStand, down}, {q, 0, {0, 0, 15}, kStand, up}, {2 * q, 0, {0, 0, -15}, kStand, down},
                 {3 * q, 0, {0, 0, 15}, kStand, up}, {length, 0, {}, kStand, down}});
}

// Falls on its back with the arms thrown over the head.
qm::MotionState Die(const Arms& from) {
  // `from` is the arm pose the bandit normally holds, so the fall starts from it. Over 0.8 the
  // body drops 0.7 and tips back 85 degrees, and no key brings it up again.
  return Motion("Die", 0.8f, false, {{0, 0, {}, kStand, from}, {0.8f, -0.7f, {-85, 0, 0}, {{-20, 0, 0}, {}, {-10, 0, 0}, {}}, kFlung}});
}

qm::Condition Is(const char* p, bool on) { return {p, on ? qm::Check::IsTrue : qm::Check::IsFalse, 0}; }
qm::Condition Below(const char* p, float v) { return {p, qm::Check::Less, v}; }
qm::Condition Above(const char* p, float v) { return {p, qm::Check::Greater, v}; }

}  // namespace

// Graph of the bandits that shoot. Standing and squatting are separate states, chosen by height
// parameters around 0.5, while the flag ReadyFireToFire moves between aiming and firing: true
// leads to the fire states, false leads back.
std::shared_ptr<qm::MotionGraph> BanditGraph() {
  auto g = std::make_shared<qm::MotionGraph>();
  const Vec3 recoil{-4, 0, 0};
  // The fire clips start and end on the recoil key with the aim key between, so each 0.2 loop
  // gives one kick and joins without a jump.
  g->states = {Still("Idle", 1, true, 0, {}, kStand, kCarry),
               Run("Move", 0.6f, 10, kCarry, kCarry),
               Taunt("TiaoXin", 1.0f, kCheer, kCheerLow),
               Still("ReadyFire", 1, true, 0, {}, kStand, kAim),
               Still("ReadyFireSquat", 1, true, -0.6f, {}, kKneel, kAim),
               Motion("Fire", 0.2f, true, {{0, 0, recoil, kStand, kKick}, {0.1f, 0, {}, kStand, kAim}, {0.2f, 0, recoil, kStand, kKick}}),
               Motion("FireSquat", 0.2f, true,
                      {{0, -0.6f, recoil, kKneel, kKick}, {0.1f, -0.6f, {}, kKneel, kAim}, {0.2f, -0.6f, recoil, kKneel, kKick}}),
               Still("Hit1", 0.3f, false, 0, {-10, 0, 0}, kStand, kAim),
               Die(kAim)};
  for (const char* p : {"ToTiaoXin", "MoveToReadyFire", "FireToReadyFire", "ReadyFireToFire", "ReadyFireToMove"})
    g->params.push_back({p, qm::ParamKind::Bool, 0});
  // The two Ypos parameters start at 1, which selects the standing states until something lowers
  // them below 0.5. The std::string makes the test compare text; two plain char pointers would
  // compare addresses.
  for (const char* p : {"MoveType", "ReadyFireXpos", "ReadyFireYpos", "FireXpos", "FireYpos", "DiePos", "Hit"})
    g->params.push_back({p, qm::ParamKind::Float, p == std::string("ReadyFireYpos") || p == std::string("FireYpos") ? 1.0f : 0.0f});
  g->params.push_back({"ToDie", qm::ParamKind::Trigger, 0});
  auto& t = g->transitions;
  // Adds both ways from a state to aiming: a ReadyFireYpos of 0.3 picks the squat, 0.8 the
  // standing state.
  auto ready = [&](const char* from, float exitTime) {
    t.push_back({from, "ReadyFireSquat", {Is("ReadyFireToFire", false), Below("ReadyFireYpos", 0.5f)}, exitTime});
    t.push_back({from, "ReadyFire", {Is("ReadyFireToFire", false), Above("ReadyFireYpos", 0.5f)}, exitTime});
  };
  // Reads FireYpos, not ReadyFireYpos, so a bandit can aim at one height and fire at the other.
  auto fire = [&](const char* from) {
    t.push_back({from, "FireSquat", {Is("ReadyFireToFire", true), Below("FireYpos", 0.5f)}, -1});
    t.push_back({from, "Fire", {Is("ReadyFireToFire", true), Above("FireYpos", 0.5f)}, -1});
  };
  t.push_back({"", "Die", {{"ToDie", qm::Check::Raised, 0}}, -1});
  fire("Idle");  // scene bandits fire from where they stand
  t.push_back({"Idle", "Move", {Above("MoveType", 0.5f)}, -1});
  t.push_back({"Move", "TiaoXin", {Is("ToTiaoXin", true)}, -1});
  // This leads to the standing state whatever the height; the ReadyFire to ReadyFireSquat
  // transition below then lowers a bandit that should squat.
  t.push_back({"Move", "ReadyFire", {Is("MoveToReadyFire", true)}, -1});
  fire("Move");
  ready("TiaoXin", 1);
  fire("ReadyFire");
  fire("ReadyFireSquat");
  // These two follow a height that changes while the bandit is aiming; the Fire pair below does
  // the same during fire.
  t.push_back({"ReadyFire", "ReadyFireSquat", {Below("ReadyFireYpos", 0.5f)}, -1});
  t.push_back({"ReadyFireSquat", "ReadyFire", {Above("ReadyFireYpos", 0.5f)}, -1});
  ready("Fire", -1);
  ready("FireSquat", -1);
  t.push_back({"Fire", "FireSquat", {Below("FireYpos", 0.5f)}, -1});
  t.push_back({"FireSquat", "Fire", {Above("FireYpos", 0.5f)}, -1});
  // No transition here leads into Hit1, so it has to be entered from outside the transition list.
  // With no condition, the exit time alone governs the way out.
  t.push_back({"Hit1", "Idle", {}, 1});
  return g;
}

// Graph of the bandits with a knife. Its moves are requested by triggers instead of flags, and
// after an attack or taunt it settles in ReadyAttack, from which either can be asked for again.
std::shared_ptr<qm::MotionGraph> KnifeGraph() {
  auto g = std::make_shared<qm::MotionGraph>();
  // The arm is raised by 0.3 and comes down in half that time, by 0.45, which gives the blow its
  // snap. Arms and legs end as they began, so another stab can follow on.
  qm::MotionState stab = Motion("Attack", 0.8f, false,
                                {{0, 0, {}, kBraced, kKnifeReady},
                                 {0.3f, 0, {25, 0, 0}, kBraced, kKnifeRaised},
                                 {0.45f, 0, {20, 0, 0}, kBraced, kKnifeStab},
                                 {0.8f, 0, {}, kBraced, kKnifeReady}});
  // Cue times are on the clip's own clock and must stay within its 0.8 length. The second uses the
  // same name as ReadyAttack's cue at time 0.
  stab.clip.cues = {{0.05f, "ShowZhongJiBiShou", 0, 0, ""}, {0.75f, "ShowBiShou", 0, 0, ""}};
  // The arms keep one pose from 0.3 to 0.6, so only the sway from 15 to -15 degrees moves there.
  qm::MotionState taunt = Motion("TiaoXin", 1.2f, false,
                                 {{0, 0, {}, kStand, kKnifeReady},
                                  {0.3f, 0, {0, 0, 15}, kStand, kKnifeTaunt},
                                  {0.6f, 0, {0, 0, -15}, kStand, kKnifeTaunt},
                                  {1.2f, 0, {}, kStand, kKnifeReady}});
  taunt.clip.cues = {{0.05f, "ShowXiuXianBiShou", 0, 0, ""}, {1.15f, "ShowBiShou", 0, 0, ""}};
  qm::MotionState ready = Still("ReadyAttack", 1, true, 0, {8, 0, 0}, kBraced, kKnifeReady);
  ready.clip.cues = {{0, "ShowBiShou", 0, 0, ""}};
  g->states = {Still("Idle", 1, true, 0, {}, kStand, kKnifeReady), Run("Move", 0.5f, 14, kPumpLeft, kPumpRight),
               ready, stab, taunt, Still("Hit1", 0.3f, false, 0, {-10, 0, 0}, kStand, kKnifeReady), Die(kKnifeReady)};
  for (const char* p : {"MoveType", "AttackType", "TiaoXinType", "DiePos", "Hit"})
    g->params.push_back({p, qm::ParamKind::Float, 0});
  for (const char* p : {"IdelToMove", "MoveToAttack", "AttackToAttack", "AttackToTiaoXin", "ToDie"})
    g->params.push_back({p, qm::ParamKind::Trigger, 0});
  auto& t = g->transitions;
  auto raised = [](const char* p) { return qm::Condition{p, qm::Check::Raised, 0}; };
  t.push_back({"", "Die", {raised("ToDie")}, -1});
  t.push_back({"Idle", "Move", {raised("IdelToMove")}, -1});
  t.push_back({"Move", "Attack", {raised("MoveToAttack")}, -1});
  // Six transitions in all. Attack and TiaoXin are among the sources, so each can restart itself
  // or cut over to the other.
  for (const char* from : {"ReadyAttack", "Attack", "TiaoXin"}) {
    t.push_back({from, "Attack", {raised("AttackToAttack")}, -1});
    t.push_back({from, "TiaoXin", {raised("AttackToTiaoXin")}, -1});
  }
  t.push_back({"Attack", "ReadyAttack", {}, 1});
  t.push_back({"TiaoXin", "ReadyAttack", {}, 1});
  t.push_back({"Hit1", "Idle", {}, 1});
  return g;
}

// Graph of the bandits that throw grenades. It has the aiming and attack pairs of BanditGraph, but
// its type parameters choose the squat when high, where the heights there choose it when low.
std::shared_ptr<qm::MotionGraph> GrenadierGraph() {
  auto g = std::make_shared<qm::MotionGraph>();
  // Standing and squatting throws share their timing and differ in body height and legs only. The
  // clip loops, so a bandit kept in the state winds up again every 1.2.
  auto throwing = [](const char* name, float height, const Legs& legs) {
    qm::MotionState s = Motion(name, 1.2f, true,
                               {{0, height, {}, legs, kHoldGrenade},
                                {0.5f, height, {-20, 0, 0}, legs, kWindUp},
                                {0.7f, height, {15, 0, 0}, legs, kRelease},
                                {1.2f, height, {}, legs, kHoldGrenade}});
    // The cue shares its time with the kRelease key, so the grenade leaves as the arm comes
    // forward; move the two together.
    s.clip.cues = {{0.7f, "FireShouLei", 0, 0, ""}};
    return s;
  };
  g->states = {Still("Idle", 1, true, 0, {}, kStand, kHoldGrenade),
               Run("Move", 0.6f, 10, kHoldGrenade, kHoldGrenade),
               Taunt("TiaoXin", 1.0f, kCheer, kHoldGrenade),
               Still("ReadyFire", 1, true, 0, {}, kBraced, kHoldGrenade),
               Still("ReadyFireSquat", 1, true, -0.6f, {}, kKneel, kHoldGrenade),
               throwing("Throw", 0, kBraced),
               throwing("ThrowSquat", -0.6f, kKneel),
               Still("Hit1", 0.3f, false, 0, {-10, 0, 0}, kStand, kHoldGrenade),
               Die(kHoldGrenade)};
  for (const char* p : {"ToTiaoXin", "MoveToReadyFire", "FireToReadyFire", "ReadyFireToFire", "ReadyFireToMove"})
    g->params.push_back({p, qm::ParamKind::Bool, 0});
  // All start at 0, which selects the standing states.
  for (const char* p : {"MoveType", "ReadyType", "AttackType", "DiePos", "Hit"})
    g->params.push_back({p, qm::ParamKind::Float, 0});
  g->params.push_back({"ToDie", qm::ParamKind::Trigger, 0});
  auto& t = g->transitions;
  // Adds a squatting and a standing way out of `from`, both needing `on` to equal `flag`. With `p`
  // at 1 the squat is taken, at 0 the standing state.
  auto to = [&](const char* from, const char* on, const char* stand, const char* squat, const char* p, float exitTime,
                bool flag) {
    t.push_back({from, squat, {Is(on, flag), Above(p, 0.5f)}, exitTime});
    t.push_back({from, stand, {Is(on, flag), Below(p, 0.5f)}, exitTime});
  };
  t.push_back({"", "Die", {{"ToDie", qm::Check::Raised, 0}}, -1});
  t.push_back({"Idle", "Move", {Above("MoveType", 0.5f)}, -1});
  t.push_back({"Move", "TiaoXin", {Is("ToTiaoXin", true)}, -1});
  to("Move", "MoveToReadyFire", "ReadyFire", "ReadyFireSquat", "ReadyType", -1, true);
  to("TiaoXin", "ReadyFireToFire", "ReadyFire", "ReadyFireSquat", "ReadyType", 1, false);
  // Four sources with two stances each give eight transitions, so a throw can also start straight
  // from a run or a taunt.
  for (const char* from : {"Move", "ReadyFire", "ReadyFireSquat", "TiaoXin"})
    to(from, "ReadyFireToFire", "Throw", "ThrowSquat", "AttackType", -1, true);
  // Throw and ThrowSquat have no transition between them, so a changed AttackType takes effect
  // only after the bandit has gone back to a ready state.
  for (const char* from : {"Throw", "ThrowSquat"})
    to(from, "ReadyFireToFire", "ReadyFire", "ReadyFireSquat", "ReadyType", -1, false);
  t.push_back({"Hit1", "Idle", {}, 1});
  return g;
}

}  // namespace game
