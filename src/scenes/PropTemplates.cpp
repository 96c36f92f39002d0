// The battle's props and projectiles: the pooled bandit bullet, the twin-barrel trails, the
// shield-hit effect, the launcher blast, the grenade with its blast, the barrel's broken
// shell and blast, and the cover debris; and the scene props that use them (crates,
// sandbags, exploding barrels).
#include <string>

#include "battle/Bullet.h"
#include "battle/ExplosiveBarrelScript.h"
#include "battle/LiuDanEffect.h"
#include "battle/PlaneExplose.h"
#include "battle/YanTiManager.h"
#include "battle/testsuilie.h"
#include "enemies/BulletForPlane.h"
#include "enemies/OilDrumExplose.h"
#include "framework/ObjectPool.h"
#include "platform/world/Body.h"
#include "platform/Engine.h"
#include "scenes/BattleTemplates.h"
#include "scenes/WorldBuild.h"

namespace game {

namespace {

using namespace world;
using qm::Color;
using qm::Entity;
using qm::Transform;
using qm::Vec3;

constexpr const char* kBlast = "Prefabs/OilDrumBlast";
constexpr const char* kBroken = "Prefabs/OilDrumBroken";

// Pieces of a broken prop, thrown loose: bodies that the break's push moves.
Entity* Debris(const char* name, Transform* parent, const char* model, bool loose) {
  Entity* root = Node(name, parent);
  static constexpr Vec3 kPieces[] = {{-0.3f, 0.3f, 0}, {0.3f, 0.3f, 0.1f}, {0, 0.6f, -0.2f}, {0.1f, 0.2f, 0.3f}};
  for (const Vec3& at : kPieces) {
    Entity* piece = HitBox("Piece", root->transform(), at, {0.35f, 0.12f, 0.25f}, false);
    Figure(piece, model);
    if (loose) piece->Add<qm::Body>()->mass = 2;
  }
  return root;
}

// A prop's look on a node of its own, the unit model scaled to the prop's size (breaking a
// crate scales the crate, and with it its look, to nothing).
void AddLook(Entity* prop, const char* model, Vec3 size) {
  Entity* look = FigureNode("Look", prop->transform(), model);
  look->transform()->SetLocalScale(size);
}

}  // namespace

void RegisterPropTemplates() {
  const std::string folder = ObjectPool::kTemplateFolder;
  qm::Assets::RegisterTemplate(folder + "bullet2", [](Transform* parent) {
    Entity* bullet = HitBall("bullet2", parent, {}, 0.04f, false);
    Figure(bullet, "Projectiles/Tracer");
    bullet->Add<Bullet>();
    return bullet;
  });
  qm::Assets::RegisterTemplate(folder + "BulletForPlane", [](Transform* parent) {
    Entity* bullet = HitBall("BulletForPlane", parent, {}, 0.05f, false);
    Figure(bullet, "Projectiles/DroneTracer");
    bullet->Add<BulletForPlane>();
    return bullet;
  });
  // The twin-barrel shot's trails: thin streaks along their forward axis.
  for (const char* name : {"子弹拖尾1", "子弹拖尾2"})
    qm::Assets::RegisterTemplate(folder + name, [name](Transform* parent) {
      Entity* trail = Node(name, parent);
      Figure(trail, "Projectiles/Trail");
      trail->Add<Bullet>();
      return trail;
    });
  qm::Assets::RegisterTemplate(folder + "PlaneExplose", [](Transform* parent) {
    Entity* fx = Effect("PlaneExplose", Color(0.6f, 0.8f, 1), 0.5f, parent, "Effects/Sparks");
    fx->Add<PlaneExplose>();
    return fx;
  });
  qm::Assets::RegisterTemplate(folder + "爆炸", [](Transform* parent) {
    Entity* fx = Effect("爆炸", Color(1, 0.5f, 0.1f), 0.8f, parent, "Effects/LauncherBlast");
    fx->Add<LiuDanEffect>();
    return fx;
  });
  qm::Assets::RegisterTemplate(kBlast, [](Transform* parent) {
    Entity* fx = Effect("OilDrumBlast", Color(1, 0.45f, 0.1f), 0.5f, parent, "Effects/Explosion");
    fx->Add<testsuilie>();
    return fx;
  });
  qm::Assets::RegisterTemplate(kBroken, [](Transform* parent) {
    Entity* broken = HitBox("OilDrumBroken", parent, {0, -0.3f, 0}, {0.9f, 0.4f, 0.9f}, false);
    Figure(broken, "Props/BrokenBarrel");
    return broken;
  });
  qm::Assets::RegisterTemplate(folder + "手雷", [](Transform* parent) {
    Entity* grenade = HitBall("手雷", parent, {}, 0.1f, false);
    Figure(grenade, "Projectiles/Grenade");
    grenade->Add<OilDrumExplose>()->explosionPrefab = qm::Assets::LoadTemplate(kBlast);
    return grenade;
  });
  qm::Assets::RegisterTemplate(folder + "xiangzisui", [](Transform* parent) { return Debris("xiangzisui", parent, "Props/WoodPiece", true); });
  qm::Assets::RegisterTemplate(folder + "yantisui", [](Transform* parent) {
    Entity* debris = Debris("yantisui", parent, "Props/SackPiece", false);
    debris->Add<testsuilie>();
    return debris;
  });
}

Entity* CoverProp(CoverKind kind, Transform* parent, Vec3 at, Vec3 size, Entity* point) {
  const bool crate = kind == CoverKind::Crate;
  Entity* prop = HitBox(crate ? "XiangZi" : "YanTi", parent, at, size);
  AddLook(prop, crate ? "Props/Crate" : "Props/Sandbags", size);
  prop->tag = "YanTi";
  auto* cover = prop->Add<YanTiManager>();
  cover->isXiangZi = crate;
  cover->pos = Node("DebrisPos", prop->transform(), {0, -size.y / 2, 0})->transform();
  if (!crate) cover->Point = point;
  return prop;
}

Entity* ExplosiveBarrel(Transform* parent, Vec3 at) {
  Entity* barrel = HitPill("ExplosiveBarrel", parent, at, 0.4f, 1.1f);
  AddLook(barrel, "Props/ExplosiveBarrel", {0.8f, 1.1f, 0.8f});
  barrel->tag = "ExplosiveBarrel";
  auto* script = barrel->Add<ExplosiveBarrelScript>();
  script->destroyedBarrelPrefab = qm::Assets::LoadTemplate(kBroken);
  script->explosionPrefab = qm::Assets::LoadTemplate(kBlast);
  return barrel;
}

Entity* LooseProp(const char* name, Transform* parent, Vec3 at, Vec3 size, const char* model) {
  Entity* prop = HitBox(name, parent, at, size);
  AddLook(prop, model, size);
  prop->layer = qm::Layers::FromName("OilDrumDestroy");
  prop->Add<qm::Body>()->mass = 10;
  return prop;
}

}  // namespace game
