// Low-poly first-person gun models, one look per weapon type, with their "Fire" and
// "Reload" machines: the shot cue comes at the start of "Fire" (before any gun's shot
// interval), the reload reports its start at clip time 0 and its end before it leaves
// "Reload", and nothing leads from "Reload" back into itself.
#include <memory>
#include <string>

#include "battle/GunArming.h"
#include "battle/GunBehaviour.h"
#include "platform/Engine.h"
#include "platform/MotionGraph.h"
#include "platform/MotionPlayer.h"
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

constexpr int kWeaponLayer = 9;
constexpr float kReloadLength = 1.2f;
constexpr float kFireLength = 0.05f;
constexpr float kBoltLength = 0.9f;  // under the sniper rifles' 1 s interval

using Look = GunLook;

std::string GraphPath(Look look) { return "GunsPrefab/Machine/" + std::to_string(static_cast<int>(look)); }

qm::NodeTrack Track(const char* node, std::vector<qm::PoseKey> pos, std::vector<qm::PoseKey> ang) {
  return {node, std::move(pos), std::move(ang)};
}

qm::Condition Is(const char* p, bool on) { return {p, on ? qm::Check::IsTrue : qm::Check::IsFalse, 0}; }

std::shared_ptr<qm::MotionGraph> GunGraph(Look look) {
  auto g = std::make_shared<qm::MotionGraph>();
  const Vec3 rest{0, 0, 0}, raised{0, 0.03f, -0.05f}, kicked{0, 0.01f, -0.09f}, lowered{0, -0.25f, 0};
  qm::MotionState idle{"Idle", {0.3f, false, {Track("Body", {{0, rest}}, {{0, {}}})}, {}}};
  qm::MotionState aim{"Aim", {0.15f, false, {Track("Body", {{0, rest}, {0.15f, raised}}, {})}, {}}};
  qm::MotionState fire{"Fire", {kFireLength, false, {Track("Body", {{0, kicked}, {kFireLength, raised}}, {})},
                                 {{0, "OpenFire", 0, 0, ""}}}};
  if (look == Look::Twin) fire.clip.cues.push_back({kFireLength * 0.5f, "OpenFire", 1, 0, ""});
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
    g->transitions.push_back({from, "Reload", {Is("FireToReload", true)}, -1});
    g->transitions.push_back({from, "Reload", {Is("IdelToReload", true)}, -1});
  }
  g->transitions.push_back({"Reload", "Idle", {Is("FireToReload", false), Is("IdelToReload", false)}, 1});
  g->transitions.push_back({"Idle", "Aim", {Is("GunSightBool", true)}, -1});
  g->transitions.push_back({"Aim", "Idle", {Is("GunSightBool", false)}, -1});
  g->transitions.push_back({"Fire", "Aim", {Is("GunSightBool", true)}, 1});
  g->transitions.push_back({"Fire", "Idle", {}, 1});
  return g;
}

// One barrel: the muzzle point, the flash holder with its flash, the bullet reference and
// the muzzle light, at the front of the barrel.
struct Barrel {
  Transform* firePoint;
  Transform* kaiHuo;
  Transform* bullet;
  Entity* light;
};

Barrel MakeBarrel(Transform* body, Vec3 muzzle, const char* suffix) {
  const std::string s = suffix;
  Barrel b{};
  b.firePoint = Node(("FirePoint" + s).c_str(), body, muzzle)->transform();
  b.kaiHuo = Node(("KaiHuo" + s).c_str(), body, muzzle)->transform();
  auto* flash = Node("Flash", b.kaiHuo)->AddComponent<qm::Particles>();
  flash->startColor = Color(1, 0.8f, 0.3f);
  flash->duration = 0.05f;
  b.bullet = Node(("Bullet" + s).c_str(), body, muzzle)->transform();
  b.light = Ball(("FireLight" + s).c_str(), body, muzzle, 0.05f, Color(1, 0.9f, 0.5f), false);
  b.light->SetActive(false);
  return b;
}

// A gun in the lower right of the view, pointing forward (+z).
Entity* BuildGun(int id, Transform* parent) {
  const Look look = GunLookOf(id);
  Entity* gun = Node(std::to_string(id).c_str(), parent);
  Transform* body = Node("Body", gun->transform())->transform();
  body->parent()->SetLocalPosition({});
  auto* behaviour = gun->AddComponent<GunBehaviour>();
  // Inside the portrait view: at 0.75 ahead the view is 0.49 wide and 0.87 high.
  const GunShape shape = BuildGunShape(id, body, {0.11f, -0.2f, 0.75f});
  behaviour->JiaTeLin = shape.drum;
  const Barrel first = MakeBarrel(body, shape.muzzles[0], "");
  Barrel second{};
  if (shape.muzzles.size() > 1) second = MakeBarrel(body, shape.muzzles[1], "2");
  behaviour->FirePoint = first.firePoint;
  behaviour->KaiHuo = first.kaiHuo;
  behaviour->Bullet = first.bullet;
  behaviour->FireLight = first.light;
  if (second.firePoint) {
    behaviour->FirePoint2 = second.firePoint;
    behaviour->KaiHuo2 = second.kaiHuo;
    behaviour->Bullet2 = second.bullet;
    behaviour->FireLight2 = second.light;
  }
  behaviour->FireSound = qm::Assets::LoadAudioClip("ComResources/Audio/GunShot");
  behaviour->ReloadSound = qm::Assets::LoadAudioClip("ComResources/Audio/Reload");
  gun->AddComponent<qm::AudioSource>();
  gun->AddComponent<qm::MotionPlayer>()->SetGraph(GraphPath(look));
  qm::Layers::SetInTree(gun, kWeaponLayer);
  return gun;
}

}  // namespace

void RegisterGunModels() {
  for (Look look : {Look::Smg, Look::Shotgun, Look::Twin, Look::Grenade, Look::Sniper, Look::Rotary})
    qm::MotionGraph::Register(GraphPath(look), GunGraph(look));
  for (int id = 1; id <= GunArming::PowerfulModel; ++id)
    qm::Assets::RegisterPrefab("GunsPrefab/" + std::to_string(id), [id](Transform* parent) { return BuildGun(id, parent); });
}

}  // namespace game
