// The first-person gun models (each gun level's own model, as the showcase shows it) with
// their "Fire" and "Reload" machines: the shot cue comes at the start of "Fire" (before any
// gun's shot interval), the reload reports its start at clip time 0 and its end before it
// leaves "Reload", and nothing leads from "Reload" back into itself. "Fire" kicks the gun
// back and up and lets it settle over a time the eye can follow; a new shot starts it over.
#include <memory>
#include <string>

#include "battle/GunArming.h"
#include "battle/GunBehaviour.h"
#include "platform/Engine.h"
#include "platform/world/Light.h"
#include "platform/world/MotionGraph.h"
#include "platform/world/MotionPlayer.h"
#include "scenes/BattleTemplates.h"
#include "scenes/GunShapes.h"
#include "scenes/WorldBuild.h"

namespace game {

namespace {

using namespace world;
using qm::Color;
using qm::Entity;
using qm::Transform;
using qm::Vec3;

constexpr int kGunLayer = 9;
constexpr float kReloadLength = 1.2f;
constexpr float kFireLength = 0.18f;
constexpr float kTwinSecond = 0.025f;  // the left pistol's shot after the right one's
constexpr float kFlashLength = 0.08f;  // the muzzle flash of one shot
constexpr float kBoltLength = 0.9f;  // under the sniper rifles' 1 s interval
// Where the gun is held in the view (camera space: x right, y up, z ahead), how it is turned
// (its side towards the eye, the muzzle towards the middle) and its size there.
const Vec3 kHoldAt{0.12f, -0.17f, 0.56f};
const Vec3 kHoldTurn{-2, -8, -3};
constexpr float kHoldScale = 0.55f;
// The twin pistols, one in each hand, either side of the middle.
const Vec3 kTwinHoldAt{0, -0.14f, 0.6f};
const Vec3 kTwinHoldTurn{-2, 0, 0};
const Vec3 kKickTurn{-5, 0, 1};  // the muzzle climbs with the shot

using Look = GunLook;

std::string GraphPath(Look look) { return "GunsPrefab/Machine/" + std::to_string(static_cast<int>(look)); }

qm::NodeTrack Track(const char* node, std::vector<qm::PoseKey> pos, std::vector<qm::PoseKey> ang) {
  return {node, std::move(pos), std::move(ang)};
}

qm::Condition IsOn(const char* p, bool on) { return {p, on ? qm::Check::IsTrue : qm::Check::IsFalse, 0}; }

std::shared_ptr<qm::MotionGraph> GunGraph(Look look) {
  auto g = std::make_shared<qm::MotionGraph>();
  const Vec3 rest{0, 0, 0}, raised{0, 0.015f, -0.02f}, kicked{0, 0.02f, -0.07f}, lowered{0, -0.25f, 0};
  qm::MotionState idle{"Idle", {0.3f, false, {Track("Body", {{0, rest}}, {{0, {}}})}, {}}};
  qm::MotionState aim{"Aim", {0.15f, false, {Track("Body", {{0, rest}, {0.15f, raised}}, {})}, {}}};
  qm::MotionState fire{"Fire", {kFireLength, false, {Track("Body", {{0, kicked}, {kFireLength, raised}}, {})},
                                 {{0, "OpenFire", 0, 0, ""}}}};
  fire.clip.tracks[0].angles = {{0, kKickTurn}, {0.05f, kKickTurn * 0.6f}, {kFireLength, {}}};
  fire.clip.tracks[0].positions = {{0, kicked}, {0.05f, (kicked + raised) * 0.5f}, {kFireLength, raised}};
  if (look == Look::Twin) fire.clip.cues.push_back({kTwinSecond, "OpenFire", 1, 0, ""});
  if (look == Look::Sniper) {
    // The bolt: the sight closes with the shot and opens when the next round is in.
    fire.clip.length = kBoltLength;
    fire.clip.tracks[0].positions = {{0, kicked}, {0.3f, lowered * 0.3f}, {kBoltLength, raised}};
    fire.clip.cues.push_back({0.01f, "SetJvJiOpen", 0, 0, ""});
    fire.clip.cues.push_back({kBoltLength - 0.1f, "SetJvJiOpen", 1, 0, ""});
  }
  qm::MotionState reload{
      "Reload",
      {kReloadLength, false,
       {Track("Body", {{0, rest}, {0.3f, lowered}, {kReloadLength - 0.3f, lowered}, {kReloadLength, rest}},
              {{0, {}}, {0.3f, {30, 0, 0}}, {kReloadLength - 0.3f, {30, 0, 0}}, {kReloadLength, {}}})},
       {{0, "SetIsReload", 1, 0, ""}, {0, "PlaySound", 1, 0, ""}, {kReloadLength - 0.1f, "SetIsReload", 0, 0, ""}}}};
  if (look == Look::Sniper) {
    reload.clip.cues.push_back({0, "SetJvJiOpen", 0, 0, ""});
    reload.clip.cues.push_back({kReloadLength - 0.15f, "SetJvJiOpen", 1, 0, ""});
  }
  g->states = {idle, aim, fire, reload};
  for (const char* p : {"GunSightBool", "CancelBool", "FireToReload", "ReloadToFire", "ReloadToIdel", "IdelToReload",
                        "FireToIdel", "FireToAim", "FireLast", "AimToFire", "ReloadToAim", "AimToReload"})
    g->params.push_back({p, qm::ParamKind::Bool, 0});
  for (const char* from : {"Idle", "Aim", "Fire"}) {
    g->transitions.push_back({from, "Reload", {IsOn("FireToReload", true)}, -1});
    g->transitions.push_back({from, "Reload", {IsOn("IdelToReload", true)}, -1});
  }
  g->transitions.push_back({"Reload", "Idle", {IsOn("FireToReload", false), IsOn("IdelToReload", false)}, 1});
  g->transitions.push_back({"Idle", "Aim", {IsOn("GunSightBool", true)}, -1});
  g->transitions.push_back({"Aim", "Idle", {IsOn("GunSightBool", false)}, -1});
  g->transitions.push_back({"Fire", "Aim", {IsOn("GunSightBool", true)}, 1});
  g->transitions.push_back({"Fire", "Idle", {}, 1});
  return g;
}

// One barrel: the muzzle point, the flash holder with its flash, the bullet reference and
// the muzzle light, at the muzzle.
struct Barrel {
  Transform* firePoint;
  Transform* kaiHuo;
  Transform* bullet;
  Entity* light;
};

Barrel MakeBarrel(Transform* muzzle, const char* suffix) {
  const std::string s = suffix;
  Barrel b{};
  b.firePoint = Node(("FirePoint" + s).c_str(), muzzle)->transform();
  b.kaiHuo = Node(("KaiHuo" + s).c_str(), muzzle)->transform();
  Effect("Flash", Color(1, 0.8f, 0.3f), kFlashLength, b.kaiHuo, "Effects/MuzzleFlash", false);
  b.bullet = Node(("Bullet" + s).c_str(), muzzle)->transform();
  b.light = Node(("FireLight" + s).c_str(), muzzle);
  auto* glow = b.light->Add<qm::Light>();
  glow->color = Color(1, 0.85f, 0.5f);
  glow->range = 3;
  b.light->SetShown(false);
  return b;
}

// A gun held low on the right of the portrait view, turned a little towards the middle so
// that its side shows, the barrel pointing ahead.
Entity* BuildGun(int id, Transform* parent) {
  const Look look = GunLookOf(id);
  Entity* gun = Node(std::to_string(id).c_str(), parent);
  Transform* body = Node("Body", gun->transform())->transform();
  auto* behaviour = gun->Add<GunBehaviour>();
  const bool twin = look == Look::Twin;
  Transform* hold = Node("Hold", body, twin ? kTwinHoldAt : kHoldAt)->transform();
  hold->SetLocalEulerAngles(twin ? kTwinHoldTurn : kHoldTurn);
  hold->SetLocalScale(Vec3(1, 1, 1) * kHoldScale);
  const GunShape shape = BuildGunShape(id, hold, {});
  // The player's hand on each grip (the left one on the left twin pistol).
  for (Transform* muzzle : shape.muzzles) {
    Transform* model = muzzle->parent();
    FigureNode("Hand", model, model->entity()->name == "LeftPistol" ? "Player/LeftHand" : "Player/RightHand");
  }
  behaviour->JiaTeLin = shape.drum;
  const Barrel first = MakeBarrel(shape.muzzles[0], "");
  behaviour->FirePoint = first.firePoint;
  behaviour->KaiHuo = first.kaiHuo;
  behaviour->Bullet = first.bullet;
  behaviour->FireLight = first.light;
  if (shape.muzzles.size() > 1) {
    const Barrel second = MakeBarrel(shape.muzzles[1], "2");
    behaviour->FirePoint2 = second.firePoint;
    behaviour->KaiHuo2 = second.kaiHuo;
    behaviour->Bullet2 = second.bullet;
    behaviour->FireLight2 = second.light;
  }
  behaviour->FireSound = qm::Assets::LoadSoundClip("ComResources/Audio/GunShot");
  behaviour->ReloadSound = qm::Assets::LoadSoundClip("ComResources/Audio/Reload");
  gun->Add<qm::SoundPlayer>();
  gun->Add<qm::MotionPlayer>()->SetGraph(GraphPath(look));
  qm::Layers::SetInTree(gun, kGunLayer);
  return gun;
}

}  // namespace

void RegisterGunModels() {
  for (Look look : {Look::Smg, Look::Shotgun, Look::Twin, Look::Grenade, Look::Sniper, Look::Rotary})
    qm::MotionGraph::Register(GraphPath(look), GunGraph(look));
  for (int id = 1; id <= GunArming::PowerfulModel; ++id)
    qm::Assets::RegisterTemplate("GunsPrefab/" + std::to_string(id), [id](Transform* parent) { return BuildGun(id, parent); });
}

}  // namespace game
