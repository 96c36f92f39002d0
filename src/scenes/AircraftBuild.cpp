// The troop aircraft of the battle scenes: a helicopter drawn by its model, the hull's "Cube"
// collider, six seats, the engine, the path points and the two drop points with their markers.
#include "enemies/EnemyPlane.h"
#include "enemies/EnemyPlaneSound.h"
#include "framework/PointManager.h"
#include "platform/Engine.h"
#include "scenes/BattleTemplates.h"
#include "scenes/WorldBuild.h"

namespace game {

using namespace world;
using qm::Entity;
using qm::Transform;
using qm::Vec3;

Entity* BuildAircraft(Transform* world) {
  Entity* plane = FigureNode("EnemyPlane", world, "Aircraft/TroopHelicopter", {70, 30, 110});
  Transform* p = plane->transform();
  // Shots stop at the hull ("Cube" keeps its layer when the seats change theirs).
  HitBox("Cube", p, {0, 0, 0}, {2.4f, 1.8f, 6});
  auto* aircraft = plane->Add<EnemyPlane>();
  plane->Add<qm::SoundPlayer>()->clip = qm::Assets::LoadSoundClip("ComResources/Audio/Rotate");
  plane->Add<EnemyPlaneSound>();
  // Seats on both sides of the open hold, facing out towards the player.
  for (int i = 0; i < 6; ++i) {
    Entity* seat = Node(("Seat" + std::to_string(i)).c_str(), p, {i % 2 == 0 ? -0.7f : 0.7f, -0.9f, 1.6f - 1.1f * (i / 2)});
    aircraft->StartPosList.emplace_back(seat->transform());
  }
  auto pathPoint = [&](const char* name, Vec3 at) { return Node(name, world, at)->transform(); };
  aircraft->PlaneTargetPos0 = pathPoint("PlaneTargetPos0", {35, 22, 80});
  aircraft->PlaneTargetPos1 = pathPoint("PlaneTargetPos1", {10, 12, 45});
  aircraft->PlaneTargetPos2 = pathPoint("PlaneTargetPos2", {0, 7, 22});
  aircraft->PlaneTargetPos3 = pathPoint("PlaneTargetPos3", {-40, 12, 45});
  const Vec3 drops[] = {{-3, 0, 17}, {3, 0, 17}};
  for (int i = 0; i < 2; ++i) {
    Entity* drop = Node(i == 0 ? "TargetPos1" : "TargetPos2", world, drops[i]);
    drop->transform()->LookAt({0, 0, 0});
    drop->Add<PointManager>()->CurrentType = PointType::Center;
    (i == 0 ? aircraft->TargetPos1 : aircraft->TargetPos2) = drop;
  }
  plane->SetShown(false);
  return plane;
}

}  // namespace game
