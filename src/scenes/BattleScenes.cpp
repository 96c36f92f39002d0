#include "scenes/BattleScenes.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "battle/Sniper.h"
#include "battle/UIManager.h"
#include "battle/popups/Popups.h"
#include "enemies/EnemyKinds.h"
#include "enemies/EnemyManager.h"
#include "enemies/SceneEnemy.h"
#include "enemies/UAVController.h"
#include "framework/GetAssetData.h"
#include "framework/LoadSceneManager.h"
#include "framework/ObjectPool.h"
#include "framework/PointManager.h"
#include "platform/world/Camera.h"
#include "platform/Engine.h"
#include "platform/world/MotionPlayer.h"
#include "platform/world/NavAgent.h"
#include "platform/world/NavGraph.h"
#include "scenes/BattleHud.h"
#include "scenes/BattlePanels.h"
#include "scenes/BattleTemplates.h"
#include "scenes/CameraShakeBuild.h"
#include "scenes/RunServices.h"
#include "scenes/TutorialScenes.h"
#include "scenes/WorldBuild.h"

namespace game {

namespace {

using namespace world;
using qm::Color;
using qm::Entity;
using qm::Transform;
using qm::Vec3;

constexpr int kEnemyLayer = 11;
constexpr int kWeaponLayer = 9;
constexpr float kEyeHeight = 1.6f;

// What tells one battle scene from another.
struct SceneLook {
  const char* name;
  bool town;          // buildings with windows; else a walled yard
  uint32_t layout;    // seed of the cover layout
  int covers;         // pieces of cover, two points each
  bool sceneBandits;  // six bandits placed in the scene
  Color ground, wall, roof;
};

const Color kSand(0.76f, 0.68f, 0.5f), kDust(0.62f, 0.56f, 0.45f), kGrass(0.42f, 0.55f, 0.3f),
    kSnow(0.86f, 0.88f, 0.9f), kAsphalt(0.35f, 0.36f, 0.38f);
const Color kBrick(0.62f, 0.35f, 0.25f), kPlaster(0.85f, 0.8f, 0.7f), kConcrete(0.6f, 0.6f, 0.58f),
    kTimber(0.5f, 0.38f, 0.25f), kStone(0.55f, 0.52f, 0.48f);
const Color kTile(0.6f, 0.25f, 0.2f), kTin(0.5f, 0.55f, 0.6f), kSlate(0.3f, 0.32f, 0.36f);

const SceneLook kScenes[] = {
    {"Level1", true, 11, 8, false, kSand, kPlaster, kTile},
    {"Level2", false, 12, 9, false, kDust, kConcrete, kTin},
    {"Level3", true, 13, 9, true, kGrass, kBrick, kSlate},
    {"Level4", false, 14, 10, false, kSand, kTimber, kTile},
    {"Level5", true, 15, 10, false, kAsphalt, kConcrete, kSlate},
    {"1", false, 16, 10, true, kDust, kStone, kTin},
    {"3", true, 17, 11, false, kSnow, kTimber, kSlate},
    {"4", false, 18, 11, false, kGrass, kBrick, kTile},
    {"5", true, 19, 11, true, kSand, kBrick, kTin},
    {"Level10", false, 20, 12, false, kAsphalt, kConcrete, kSlate},
    {"Level6", true, 21, 12, false, kDust, kPlaster, kTile},
    {"Level7", false, 22, 12, true, kSnow, kStone, kSlate},
    {"Level8", true, 23, 12, false, kGrass, kTimber, kTin},
    {"Level9", false, 24, 12, false, kSand, kBrick, kTile},
    {"korvel", true, 31, 20, false, kAsphalt, kBrick, kSlate},
    {"newScene", false, 32, 20, false, kDust, kConcrete, kTin},
    {"Demo_Main 1", true, 33, 20, true, kSand, kPlaster, kTile},
    {"Demo_Main 2", false, 34, 20, false, kGrass, kTimber, kSlate},
    {"Demo_Main 3", true, 35, 20, false, kSnow, kStone, kTin},
    {"westren", true, 41, 10, false, kSand, kTimber, kTile},
    {"westren 1", true, 42, 10, true, kDust, kTimber, kTin},
    {"westren 2", false, 43, 10, false, kSand, kTimber, kSlate},
};

// The campaign scenes past the first five and the collection-book scenes show the star
// result screen; the others the plain one.
bool StarResult(const std::string& scene) {
  static const char* const kPlain[] = {"Level1", "Level2", "Level3", "Level4", "Level5",
                                       "korvel", "newScene", "Demo_Main 1", "Demo_Main 2", "Demo_Main 3"};
  for (const char* name : kPlain)
    if (scene == name) return false;
  return true;
}

// The layout's own numbers, so a scene looks the same in every run whatever the seed.
struct Layout {
  uint32_t state;
  float Next(float lo, float hi) {
    state = state * 1664525u + 1013904223u;
    return lo + (hi - lo) * static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
  }
};

Entity* Point(const char* name, const char* tag, Transform* parent, Vec3 at) {
  Entity* p = Node(name, parent, at);
  p->tag = tag;
  return p;
}

void Marker(Entity* point, PointType side, bool canSquat) {
  auto* m = point->Add<PointManager>();
  m->CurrentType = side;
  m->IsCanSquat = canSquat;
}

// A building along the far side: walls, a roof, dark windows.
void Building(Transform* parent, Vec3 at, Vec3 size, const SceneLook& look, int index) {
  const std::string name = "Building" + std::to_string(index);
  Entity* b = Block(name.c_str(), parent, {at.x, size.y / 2, at.z}, size, look.wall);
  Block("Roof", b->transform(), {0, size.y / 2 + 0.25f, 0}, {size.x + 0.6f, 0.5f, size.z + 0.6f}, look.roof);
  // One dark band of windows per floor.
  for (int floor = 0; floor < static_cast<int>(size.y / 3); ++floor)
    Block("Windows", b->transform(), {0, -size.y / 2 + 1.8f + 3.0f * floor, -size.z / 2 - 0.05f},
          {size.x - 1.2f, 1.2f, 0.1f}, Color(0.1f, 0.12f, 0.16f), false);
}

// One piece of cover with a point behind its middle and one beside it: a crate, an
// exploding barrel, a low wall or sandbags.
void Cover(Transform* world, Transform* points, Vec3 at, int index, Layout& rnd, const SceneLook& look) {
  const int kind = static_cast<int>(rnd.Next(0, 4));
  Vec3 size;
  switch (kind) {
    case 0: size = {1.4f, 1.1f, 1.2f}; break;  // crate
    case 1: size = {0.8f, 1.1f, 0.8f}; break;  // barrel
    case 2: size = {3.0f, 1.2f, 0.4f}; break;  // low wall
    default: size = {2.2f, 1.0f, 1.0f}; break; // sandbags
  }
  Entity* behind = Point("EnemyPoint", "EnemyPoint", points, {at.x, 0, at.z + size.z / 2 + 0.5f});
  Marker(behind, PointType::Center, true);
  const Vec3 centre{at.x, size.y / 2, at.z};
  if (kind == 0) CoverProp(CoverKind::Crate, world, centre, size, nullptr);
  else if (kind == 1) ExplosiveBarrel(world, centre);
  else if (kind == 2) Block(("Cover" + std::to_string(index)).c_str(), world, centre, size, look.wall);
  else CoverProp(CoverKind::Sandbags, world, centre, size, behind);
  const bool left = rnd.Next(0, 1) < 0.5f;
  const float side = left ? -1.0f : 1.0f;
  Marker(Point("EnemyPoint", "EnemyPoint", points, {at.x + side * (size.x / 2 + 0.6f), 0, at.z + size.z / 2}),
         left ? PointType::Left : PointType::Right, kind != 2);
}

void BuildGround(Transform* world, const SceneLook& look) {
  Entity* ground = Node("Ground", world);
  ground->Add<qm::GroundShape>();
  Paint(ground, look.ground);
  Block("Road", world, {0, -0.04f, 30}, {8, 0.1f, 60}, Color(look.ground.r * 0.85f, look.ground.g * 0.85f, look.ground.b * 0.85f), false);
  Block("Sky", world, {0, 30, 90}, {240, 80, 1}, Color(0.55f, 0.72f, 0.9f), false);
}

// Buildings or yard walls at the far end with lanes between them, where the bandits come
// from; the spawn points stand in the lanes.
void BuildFarEnd(Transform* world, Transform* points, const SceneLook& look, Layout& rnd, qm::NavGraph* nav) {
  const float farZ = 48;
  const float lanes[] = {-18, -6, 6, 18};
  int index = 0;
  for (int i = 0; i < 3; ++i) {
    const float x = (lanes[i] + lanes[i + 1]) / 2;
    if (look.town)
      Building(world, {x, 0, farZ + 4}, {9, rnd.Next(6, 12), 7}, look, index++);
    else
      Block(("YardWall" + std::to_string(index++)).c_str(), world, {x, 1.5f, farZ}, {9.5f, 3, 0.5f}, look.wall);
  }
  for (float side : {-1.0f, 1.0f}) {
    if (look.town) Building(world, {side * 30, 0, farZ - 8}, {8, rnd.Next(8, 14), 24}, look, index++);
    else Block(("YardWall" + std::to_string(index++)).c_str(), world, {side * 26, 1.5f, farZ - 14}, {0.5f, 3, 30}, look.wall);
  }
  for (int i = 0; i < 4; ++i) {
    Point("startPoint", "startPoint", points, {lanes[i], 0, farZ + 6});
    const int a = nav->AddPoint({lanes[i], 0, farZ + 6});
    const int b = nav->AddPoint({lanes[i], 0, farZ - 3});
    nav->Link(a, b);
  }
  for (int i = 0; i + 1 < 4; ++i) nav->Link(static_cast<int>(2 * i + 1), static_cast<int>(2 * i + 3));
}

// The cover field between the player and the far end, in rows; each row's covers spread
// across the view.
void BuildField(Transform* world, Transform* points, const SceneLook& look, Layout& rnd) {
  const int rows = look.covers > 12 ? 4 : 3;
  int index = 0;
  for (int r = 0; r < rows && index < look.covers; ++r) {
    const int inRow = (look.covers - index + (rows - r) - 1) / (rows - r);
    const float z = 20 + 7.0f * r + rnd.Next(-1, 1);
    const float spread = 8 + 4.5f * r;
    for (int i = 0; i < inRow; ++i) {
      const float x = inRow == 1 ? 0 : -spread + 2 * spread * i / static_cast<float>(inRow - 1) + rnd.Next(-1, 1);
      Cover(world, points, {x, 0, z}, index++, rnd, look);
    }
  }
  // Knife points close in front of the player, facing the player.
  for (int i = 0; i < 3; ++i) {
    Entity* knife = Point("KniefEnemyPoint", "KniefEnemyPoint", points, {-6.0f + 6.0f * i, 0, 9});
    knife->transform()->SetLocalEulerAngles({0, 180, 0});
    Marker(knife, PointType::Center, false);
  }
  Point("ShouLeiLuoDian", "ShouLeiLuoDian", points, {0, 0, 3});
}

// The support drone ahead of the view and above it, where the narrow portrait view still
// shows it, switched off until its boost: two muzzles with their flashes, four patrol points
// and the parent of its flying bullets.
void BuildDrone(Transform* player) {
  static constexpr Vec3 kPatrol[] = {{0.55f, 0.55f, 3}, {-0.55f, 0.55f, 3}, {-0.7f, 0.75f, 3.5f}, {0.7f, 0.75f, 3.5f}};
  Entity* drone = FigureNode("无人机", player, "Aircraft/SupportDrone", kPatrol[0]);
  auto* uav = drone->Add<UAVController>();
  drone->Add<qm::SoundPlayer>()->clip = qm::Assets::LoadSoundClip("ComResources/Audio/GunShot");
  uav->FirePosLeft = Node("FirePosLeft", drone->transform(), {-0.15f, -0.06f, 0.21f});
  uav->FirePosRight = Node("FirePosRight", drone->transform(), {0.15f, -0.06f, 0.21f});
  auto flash = [](const char* name, Entity* muzzle) {
    return Effect(name, Color(1, 0.8f, 0.3f), 0.05f, muzzle->transform(), "Effects/MuzzleFlash", false)
        ->Get<qm::Particles>();
  };
  uav->FireEffectLeft = flash("FireEffectLeft", uav->FirePosLeft);
  uav->FireEffectRight = flash("FireEffectRight", uav->FirePosRight);
  uav->FirePointParent = Node("UAVFirePointParent", player->parent());
  for (int i = 0; i < 4; ++i)
    uav->MovePointList.emplace_back(Node(("UAVPoint" + std::to_string(i)).c_str(), player, kPatrol[i])->transform());
  drone->SetShown(false);
}

Entity* BuildPlayer(Transform* game) {
  Entity* player = Node("Player", game, {0, kEyeHeight, 0});
  player->Add<qm::SoundPlayer>();
  auto* walk = player->Add<qm::NavAgent>();
  walk->turnsBody = false;
  Entity* cam = Node("Main Camera", player->transform());
  cam->tag = "MainCamera";
  cam->Add<qm::Camera>()->fieldOfView = 60;
  AddCameraShake(cam);
  Node("GunRoot", player->transform());
  Entity* daoJu = Node("DaoJu", player->transform());
  Node("HuoJianTongFirePoint", daoJu->transform(), {0.3f, -0.2f, 0.8f});
  daoJu->SetShown(false);
  BuildDrone(player->transform());
  qm::Layers::SetInTree(daoJu, kWeaponLayer);
  auto* sniper = player->Add<Sniper>();
  sniper->Ydown = -20;
  sniper->Yup = 15;
  sniper->Xleft = -55;
  sniper->Xright = 55;
  // Shots hit everything but the gun in hand; aiming turns red on live bandits only.
  sniper->layer = qm::kAllLayers & ~qm::Layers::Bit(kWeaponLayer);
  sniper->CanFirelayer = qm::Layers::Bit(kEnemyLayer);
  return player;
}

// Six rifle bandits in windows and on walls; the first three show at the start.
void BuildSceneBandits(Transform* world, EnemyManager* director, Layout& rnd) {
  qm::Template tpl = qm::Assets::LoadTemplate(std::string(ObjectPool::kTemplateFolder) + "头套匪");
  for (int id = 0; id < 6; ++id) {
    const float x = (id % 3 - 1) * 12.0f + rnd.Next(-2, 2);
    const float z = 40 + (id < 3 ? 0 : 3);
    Entity* holder = Node(("SceneEnemy" + std::to_string(id)).c_str(), world, {x, id < 3 ? 0.0f : 0.0f, z});
    Entity* host = qm::CloneTemplate(tpl, holder->transform());
    Transform* skin = host->transform()->Find("SKIN");
    skin->entity()->Get<qm::MotionPlayer>()->SetGraph("EnemyPrefab/Animator/AKEnemy");
    skin->LookAt({0, 0, 0});
    auto* bandit = skin->entity()->Add<SceneEnemy>();
    bandit->Id = id;
    bandit->SetCollider(kEnemyLayer);
    holder->SetShown(false);
    director->SceneEnemyList.emplace_back(holder);
  }
}

// What a scene adds to the plain battle: the world, the director's object, the HUD.
using SceneExtras = std::function<void(Transform*, Entity*, UIManager*)>;

void BuildBattle(const SceneLook& look, const SceneExtras& extras = {}) {
  EnsureRunServices();
  Layout rnd{look.layout};
  Entity::Create("GetAssetData")->Add<GetAssetData>();
  Entity::Create(ObjectPool::kHostName)->Add<ObjectPool>();

  Entity* worldRoot = Entity::Create("World");
  Transform* world = worldRoot->transform();
  Transform* points = Entity::Create("Points")->transform();
  auto* nav = worldRoot->Add<qm::NavGraph>();
  BuildGround(world, look);
  BuildFarEnd(world, points, look, rnd, nav);
  BuildField(world, points, look, rnd);
  Node("StartTargetPoint", world, {0, 0, 0});
  Node("EndTargetPoint", world, {0, 0, 4});

  Entity* game = Entity::Create("Game");
  Entity* player = BuildPlayer(game->transform());
  // The parents of flying trails and of shield-hit effects.
  Node("BulletPool", game->transform());
  Node("Particle", game->transform());
  auto* sniper = player->Get<Sniper>();
  for (float side : {-1.0f, 1.0f})
    sniper->OilDrumList.emplace_back(LooseProp("OilDrum", world, {side * 4, 0.55f, 12}, {0.8f, 1.1f, 0.8f}, "Props/OilDrum"));

  Entity* directorHost = Entity::Create("EnemyManager");
  auto* director = directorHost->Add<EnemyManager>();
  director->FirePointParent = Node("FirePointParent", directorHost->transform());
  director->ShouLeiParent = Node("ShouLeiParent", directorHost->transform());
  director->EnemyPlane = BuildAircraft(world);
  if (look.sceneBandits) BuildSceneBandits(world, director, rnd);

  UIManager* hud = BuildBattleHud();
  hud->PanelList = BattlePanelList(StarResult(look.name));
  if (extras) extras(world, directorHost, hud);
}

// The two tutorial scenes: a small yard each, outside the campaign list.
const SceneLook kBattleTutorialLook = {kBattleTutorialScene, false, 51, 4, false, kGrass, kConcrete, kTin};
const SceneLook kSwipeTutorialLook = {kSwipeTutorialScene, true, 52, 6, false, kSand, kPlaster, kTile};

}  // namespace

const std::vector<std::string>& BattleSceneNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> out;
    for (const SceneLook& look : kScenes) out.emplace_back(look.name);
    return out;
  }();
  return names;
}

void RegisterBattleScenes() {
  EnemyKinds::RegisterBehaviours();
  RegisterBattleTemplates();
  RegisterCameraShakeGraph();
  RegisterTutorialTemplates();
  RegisterSettleMentPopup();
  RegisterPausePopup();
  RegisterEndlessPopup();
  RegisterMinLevelPopup();
  for (const SceneLook& look : kScenes)
    qm::SceneLoader::RegisterScene(look.name, [&look] { BuildBattle(look); });
  qm::SceneLoader::RegisterScene(kBattleTutorialScene, [] {
    BuildBattle(kBattleTutorialLook, [](Transform* world, Entity*, UIManager* hud) { BuildBattleTutorial(world, hud); });
  });
  qm::SceneLoader::RegisterScene(kSwipeTutorialScene, [] {
    BuildBattle(kSwipeTutorialLook, [](Transform*, Entity* director, UIManager* hud) { BuildSwipeTutorial(director, hud); });
  });
}

}  // namespace game
