/*
 * Turns a gun's number into its visible model. GunLookOf picks the kind of gun from its weapon
 * type, GunFinishOf finds the model and metal colour in a table read on first need, and
 * BuildGunShape joins the two into nodes. It returns the muzzle transforms, and the drum for
 * rotary guns, so that callers can attach their own parts.
 */
#include "scenes/GunShapes.h"

#include <map>
#include <optional>
#include <string>

#include "battle/GunArming.h"
#include "battle/WeaponType.h"
#include "framework/CsvTable.h"
#include "platform/world/Model.h"
#include "platform/world/Renderer.h"
#include "platform/core/RunState.h"
#include "platform/io/Trace.h"
#include "scenes/WorldBuild.h"

namespace game {

namespace {

using namespace world;
using qm::Transform;
using qm::Vec3;

constexpr const char* kLevelTable = "Models/Guns/levels.csv";

// The table's rows by gun level, read once a run.
std::map<int, GunFinish>& Finishes() {
  static std::map<int, GunFinish> finishes;
  return finishes;
}
// Empties the map through RunState, so the next lookup reads the table again.
const qm::RunState::Registrar kClearFinishes{[] { Finishes().clear(); }};

void ReadFinishes() {
  std::map<int, GunFinish>& out = Finishes();
  std::optional<std::string> text = qm::Assets::LoadText(kLevelTable);
  if (!text) {
    qm::Trace::LogWarning(std::string("no gun model table ") + kLevelTable);
    return;
  }
  // A missing column or a malformed number ends the reading with a warning; rows stored before it
  // stay in use.
  try {
    for (const auto& [index, row] : CsvTable::Parse(*text).ToRows()) {
      (void)index;
      const int level = std::stoi(row.at("gun_level"));
      qm::Color metal(0.4f, 0.42f, 0.45f);
      const std::string hex = row.at("metal");
      // "#8090A0" becomes 128, 144, 160; text of another length or without the "#" keeps the
      // default grey.
      if (hex.size() == 7 && hex[0] == '#')
        metal = qm::Color::FromBytes(std::stoi(hex.substr(1, 2), nullptr, 16), std::stoi(hex.substr(3, 2), nullptr, 16),
                                     std::stoi(hex.substr(5, 2), nullptr, 16));
      out[level] = {"Guns/" + row.at("model"), metal};
    }
  } catch (const std::exception& e) {
    qm::Trace::LogWarning(std::string(kLevelTable) + ": " + e.what());
  }
}

// The gun's model on a node of its own at `at`, in the gun's metal.
Transform* ModelNode(const char* name, Transform* body, Vec3 at, const GunFinish& finish) {
  qm::Entity* node = Node(name, body, at);
  Figure(node, finish.model)->SetPaint("metal", finish.metal);
  return node->transform();
}

Transform* Muzzle(const char* name, Transform* model) {
  // Without a renderer or model the muzzle falls at the model's origin. It is a child of the model
  // node, and BuildGun relies on that to find the model through parent().
  const auto* r = model->entity()->Get<qm::Renderer>();
  const Vec3 at = r && r->model() ? r->model()->Mark("muzzle") : Vec3{};
  return Node(name, model, at)->transform();
}

}  // namespace

GunLook GunLookOf(int id) {
  // Tested before the weapon type, so these two are rotary whatever their type says.
  if (id == GunArming::PowerfulModel || id == 50) return GunLook::Rotary;
  const std::string type = WeaponType::ForGun(id);
  if (type == WeaponType::Shotgun) return GunLook::Shotgun;
  if (type == WeaponType::TwinPistols) return GunLook::Twin;
  if (type == WeaponType::GrenadeLauncher) return GunLook::Grenade;
  if (type == WeaponType::SniperRifle) return GunLook::Sniper;
  return GunLook::Smg;
}

GunFinish GunFinishOf(int id) {
  // An empty map counts as not yet read, so a failed read is tried again at the next lookup.
  if (Finishes().empty()) ReadFinishes();
  auto it = Finishes().find(id);
  if (it != Finishes().end()) return it->second;
  return {"Guns/(no row for gun " + std::to_string(id) + " in levels.csv)", qm::Color(0.4f, 0.42f, 0.45f)};
}

// Only the sign of `side` matters: below zero is left, zero and above is right.
Transform* BuildPistol(int id, Transform* body, Vec3 at, float side) {
  Transform* pistol = ModelNode(side < 0 ? "LeftPistol" : "RightPistol", body, at, GunFinishOf(id));
  return Muzzle(side < 0 ? "LeftMuzzle" : "RightMuzzle", pistol);
}

GunShape BuildGunShape(int id, Transform* body, Vec3 grip, bool bothHands) {
  GunShape shape;
  // With both hands the pistols stand at plus and minus kTwinSpread and grip.x is ignored;
  // otherwise a single right pistol takes the whole grip position.
  if (GunLookOf(id) == GunLook::Twin) {
    if (bothHands) shape.muzzles.push_back(BuildPistol(id, body, {-kTwinSpread, grip.y, grip.z}, -1));
    shape.muzzles.push_back(BuildPistol(id, body, {bothHands ? kTwinSpread : grip.x, grip.y, grip.z}, 1));
    return shape;
  }
  Transform* model = ModelNode("Model", body, grip, GunFinishOf(id));
  shape.muzzles.push_back(Muzzle("Muzzle", model));
  if (GunLookOf(id) == GunLook::Rotary) shape.drum = model->entity();
  return shape;
}

}  // namespace game
