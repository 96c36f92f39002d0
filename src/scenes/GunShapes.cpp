#include "scenes/GunShapes.h"

#include <string>

#include "battle/GunArming.h"
#include "battle/WeaponType.h"
#include "scenes/WorldBuild.h"

namespace game {

namespace {

using namespace world;
using qm::Color;
using qm::Vec3;

// Later guns wear a warmer metal.
Color MetalOf(int id) {
  const float heat = static_cast<float>(id % 50) / 50.0f;
  return Color(0.25f + 0.3f * heat, 0.27f, 0.3f - 0.1f * heat);
}
const Color kDark(0.12f, 0.12f, 0.14f);
const Color kWood(0.45f, 0.3f, 0.18f);

}  // namespace

GunLook GunLookOf(int id) {
  if (id == GunArming::PowerfulModel || id == 50) return GunLook::Rotary;
  const std::string type = WeaponType::ForGun(id);
  if (type == WeaponType::Shotgun) return GunLook::Shotgun;
  if (type == WeaponType::TwinPistols) return GunLook::Twin;
  if (type == WeaponType::GrenadeLauncher) return GunLook::Grenade;
  if (type == WeaponType::SniperRifle) return GunLook::Sniper;
  return GunLook::Smg;
}

Vec3 BuildPistol(int id, qm::Transform* body, Vec3 at, float side) {
  Block(side < 0 ? "LeftSlide" : "RightSlide", body, at, {0.06f, 0.07f, 0.28f}, MetalOf(id), false);
  Block(side < 0 ? "LeftGrip" : "RightGrip", body, at + Vec3(0, -0.09f, -0.08f), {0.05f, 0.14f, 0.06f}, kDark, false);
  return at + Vec3(0, 0, 0.16f);
}

GunShape BuildGunShape(int id, qm::Transform* body, Vec3 grip, bool bothHands) {
  const Color metal = MetalOf(id);
  GunShape shape;
  switch (GunLookOf(id)) {
    case GunLook::Twin:
      if (bothHands) shape.muzzles.push_back(BuildPistol(id, body, {-kTwinSpread, grip.y, grip.z}, -1));
      shape.muzzles.push_back(BuildPistol(id, body, {bothHands ? kTwinSpread : grip.x, grip.y, grip.z}, 1));
      break;
    case GunLook::Shotgun:
      Block("Receiver", body, grip, {0.09f, 0.1f, 0.35f}, metal, false);
      Block("Barrel", body, grip + Vec3(0, 0.02f, 0.4f), {0.05f, 0.05f, 0.5f}, kDark, false);
      Block("Pump", body, grip + Vec3(0, -0.04f, 0.32f), {0.07f, 0.05f, 0.18f}, kWood, false);
      shape.muzzles.push_back(grip + Vec3(0, 0.02f, 0.66f));
      break;
    case GunLook::Grenade:
      Block("Receiver", body, grip, {0.12f, 0.12f, 0.3f}, metal, false);
      Block("Drum", body, grip + Vec3(0, -0.06f, 0.1f), {0.16f, 0.16f, 0.14f}, kDark, false);
      Block("Tube", body, grip + Vec3(0, 0.02f, 0.35f), {0.1f, 0.1f, 0.4f}, kDark, false);
      shape.muzzles.push_back(grip + Vec3(0, 0.02f, 0.56f));
      break;
    case GunLook::Sniper:
      Block("Receiver", body, grip, {0.07f, 0.09f, 0.5f}, metal, false);
      Block("Barrel", body, grip + Vec3(0, 0.01f, 0.55f), {0.035f, 0.035f, 0.6f}, kDark, false);
      Block("Scope", body, grip + Vec3(0, 0.09f, 0.05f), {0.05f, 0.05f, 0.3f}, kDark, false);
      Block("Stock", body, grip + Vec3(0, -0.03f, -0.3f), {0.06f, 0.12f, 0.2f}, kWood, false);
      shape.muzzles.push_back(grip + Vec3(0, 0.01f, 0.86f));
      break;
    case GunLook::Rotary:
      Block("Housing", body, grip, {0.16f, 0.16f, 0.35f}, metal, false);
      shape.drum = Block("JiaTeLin", body, grip + Vec3(0, 0, 0.4f), {0.12f, 0.12f, 0.45f}, Color(0.3f, 0.3f, 0.32f), false);
      shape.muzzles.push_back(grip + Vec3(0, 0, 0.64f));
      break;
    case GunLook::Smg:
      Block("Receiver", body, grip, {0.08f, 0.1f, 0.35f}, metal, false);
      Block("Barrel", body, grip + Vec3(0, 0.01f, 0.28f), {0.04f, 0.04f, 0.22f}, kDark, false);
      Block("Magazine", body, grip + Vec3(0, -0.12f, 0.05f), {0.05f, 0.16f, 0.07f}, kDark, false);
      shape.muzzles.push_back(grip + Vec3(0, 0.01f, 0.4f));
      break;
  }
  return shape;
}

}  // namespace game
