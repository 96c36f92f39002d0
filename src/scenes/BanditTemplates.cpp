// The seven bandit templates (weapons first, the body "SKIN" last), their controllers
// "EnemyPrefab/Animator/" + kind, and the pooled bullets and hit effects of the battle.
#include <memory>
#include <string>

#include "enemies/EnemyObj.h"
#include "framework/ObjectPool.h"
#include "platform/Engine.h"
#include "platform/MotionGraph.h"
#include "platform/MotionPlayer.h"
#include "platform/NavAgent.h"
#include "platform/WorldCanvas.h"
#include "scenes/BattleTemplates.h"
#include "scenes/UiBuild.h"
#include "scenes/WorldBuild.h"

namespace game {

namespace {

using namespace world;
using qm::Color;
using qm::Entity;
using qm::Transform;
using qm::Vec3;

struct BanditLook {
  const char* name;
  Color head;   // mask, hood or face
  Color shirt;
};

constexpr BanditLook kBandits[] = {
    {"头套匪", Color(0.15f, 0.15f, 0.15f), Color(0.55f, 0.2f, 0.15f)},
    {"头套迷彩匪", Color(0.3f, 0.4f, 0.25f), Color(0.35f, 0.45f, 0.3f)},
    {"墨镜匪", Color(0.85f, 0.65f, 0.5f), Color(0.2f, 0.25f, 0.45f)},
    {"防毒面具匪", Color(0.4f, 0.42f, 0.4f), Color(0.3f, 0.3f, 0.25f)},
    {"手雷匪", Color(0.85f, 0.65f, 0.5f), Color(0.5f, 0.45f, 0.2f)},
    {"狙击匪", Color(0.25f, 0.3f, 0.2f), Color(0.25f, 0.3f, 0.2f)},
    {"火箭筒匪", Color(0.6f, 0.2f, 0.2f), Color(0.4f, 0.2f, 0.2f)},
};

constexpr const char* kKinds[] = {"AKEnemy", "HandGunEnemy", "KniefEnemy", "ShouLeiEnemy", "PlaneEnemy"};

qm::Condition Is(const char* p, bool on) { return {p, on ? qm::Check::IsTrue : qm::Check::IsFalse, 0}; }
qm::Condition Below(const char* p, float v) { return {p, qm::Check::Less, v}; }
qm::Condition Above(const char* p, float v) { return {p, qm::Check::Greater, v}; }

// The body poses: "Bip001" carries the head and the chest, so a crouch lowers the head.
qm::MotionState Pose(const char* name, float length, bool loop, float height, Vec3 lean) {
  qm::MotionState s{name, {length, loop, {}, {}}};
  s.clip.tracks.push_back({"Bip001", {{0, {0, height, 0}}}, {{0, lean}}});
  return s;
}

std::shared_ptr<qm::MotionGraph> BanditGraph() {
  auto g = std::make_shared<qm::MotionGraph>();
  qm::MotionState taunt = Pose("TiaoXin", 1.0f, false, 0, {});
  taunt.clip.tracks[0].angles = {{0, {}}, {0.25f, {0, 0, 15}}, {0.5f, {0, 0, -15}}, {0.75f, {0, 0, 15}}, {1, {}}};
  qm::MotionState die = Pose("Die", 0.8f, false, 0, {});
  die.clip.tracks[0].angles = {{0, {}}, {0.8f, {-85, 0, 0}}};
  die.clip.tracks[0].positions = {{0, {}}, {0.8f, {0, -0.7f, 0}}};
  g->states = {Pose("Idle", 1, true, 0, {}),       Pose("Move", 0.6f, true, 0, {10, 0, 0}), taunt,
               Pose("ReadyFire", 1, true, 0, {}),  Pose("ReadyFireSquat", 1, true, -0.6f, {}),
               Pose("Fire", 0.2f, true, 0, {-4, 0, 0}), Pose("FireSquat", 0.2f, true, -0.6f, {-4, 0, 0}),
               Pose("Hit1", 0.3f, false, 0, {-10, 0, 0}), die};
  for (const char* p : {"ToTiaoXin", "MoveToReadyFire", "FireToReadyFire", "ReadyFireToFire", "ReadyFireToMove"})
    g->params.push_back({p, qm::ParamKind::Bool, 0});
  for (const char* p : {"MoveType", "ReadyFireXpos", "ReadyFireYpos", "FireXpos", "FireYpos", "DiePos", "Hit"})
    g->params.push_back({p, qm::ParamKind::Float, p == std::string("ReadyFireYpos") || p == std::string("FireYpos") ? 1.0f : 0.0f});
  g->params.push_back({"ToDie", qm::ParamKind::Trigger, 0});
  auto& t = g->transitions;
  auto ready = [&](const char* from, float exitTime) {
    t.push_back({from, "ReadyFireSquat", {Is("ReadyFireToFire", false), Below("ReadyFireYpos", 0.5f)}, exitTime});
    t.push_back({from, "ReadyFire", {Is("ReadyFireToFire", false), Above("ReadyFireYpos", 0.5f)}, exitTime});
  };
  auto fire = [&](const char* from) {
    t.push_back({from, "FireSquat", {Is("ReadyFireToFire", true), Below("FireYpos", 0.5f)}, -1});
    t.push_back({from, "Fire", {Is("ReadyFireToFire", true), Above("FireYpos", 0.5f)}, -1});
  };
  t.push_back({"", "Die", {{"ToDie", qm::Check::Raised, 0}}, -1});
  fire("Idle");  // scene bandits fire from where they stand
  t.push_back({"Idle", "Move", {Above("MoveType", 0.5f)}, -1});
  t.push_back({"Move", "TiaoXin", {Is("ToTiaoXin", true)}, -1});
  t.push_back({"Move", "ReadyFire", {Is("MoveToReadyFire", true)}, -1});
  fire("Move");
  ready("TiaoXin", 1);
  fire("ReadyFire");
  fire("ReadyFireSquat");
  t.push_back({"ReadyFire", "ReadyFireSquat", {Below("ReadyFireYpos", 0.5f)}, -1});
  t.push_back({"ReadyFireSquat", "ReadyFire", {Above("ReadyFireYpos", 0.5f)}, -1});
  ready("Fire", -1);
  ready("FireSquat", -1);
  t.push_back({"Fire", "FireSquat", {Below("FireYpos", 0.5f)}, -1});
  t.push_back({"FireSquat", "Fire", {Above("FireYpos", 0.5f)}, -1});
  t.push_back({"Hit1", "Idle", {}, 1});
  return g;
}

Entity* WeaponChild(const char* name, Transform* host, bool rifle) {
  Entity* w = Node(name, host);
  Block("Gun", w->transform(), rifle ? Vec3(0.25f, 1.2f, 0.45f) : Vec3(0.25f, 1.25f, 0.3f),
        rifle ? Vec3(0.07f, 0.09f, 0.7f) : Vec3(0.05f, 0.08f, 0.2f), Color(0.1f, 0.1f, 0.1f), false);
  w->SetActive(false);
  return w;
}

// The hit-point bar, name label and icon above the head, on a canvas in the world.
void BuildBar(Transform* bip, EnemyObj* refs) {
  Entity* canvas = Node("Canvas", bip, {0, 1.2f, 0});
  canvas->AddComponent<qm::Canvas>();
  auto* world = canvas->AddComponent<qm::WorldCanvas>();
  world->unitsPerPixel = 1;
  world->faceCamera = false;  // the bandit turns it, every frame
  canvas->transform()->SetLocalScale({0.01f, 0.01f, 0.01f});
  Entity* info = ui::Rect("ZombieInfo", canvas->transform(), {160, 40});
  Entity* background = ui::Rect("background", info->transform(), {160, 24});
  ui::Picture(background, "UI/bar_black", false);
  Entity* sliderGo = ui::Rect("Slider", background->transform(), {150, 16});
  auto* slider = sliderGo->AddComponent<qm::Slider>();
  Entity* fill = ui::Rect("Fill", sliderGo->transform(), {150, 16});
  qm::Image* fillImage = ui::Picture(fill, "UI/bar_red", false);
  fillImage->type = qm::Image::Type::Filled;
  fillImage->fillMethod = qm::Image::FillMethod::Horizontal;
  slider->fillRect = fill->uiTransform();
  slider->SetValue(1);
  refs->EnemyName = ui::Label(ui::Rect("Name", info->transform(), {160, 30}, {20, 30}), 22);
  refs->EnemyIcon = ui::Picture(ui::Rect("Icon", info->transform(), {32, 32}, {-90, 30}), "UI/突击匪", false);
  info->SetActive(false);
}

Entity* BuildBandit(const BanditLook& look, Transform* parent) {
  Entity* host = Node(look.name, parent);
  Transform* h = host->transform();
  WeaponChild("AK47", h, true);
  WeaponChild("手枪", h, false);
  Entity* skin = Node("SKIN", h);
  Transform* s = skin->transform();
  Entity* bip = Node("Bip001", s);
  Transform* b = bip->transform();
  // Colliders the weapon's rays hit: the head sphere and the chest and leg capsules.
  Entity* head = Ball("Bip001 Head", b, {0, 1.65f, 0}, 0.16f, look.head);
  head->tag = "Target";
  Entity* spine = Pill("Bip001 Spine", b, {0, 1.15f, 0}, 0.24f, 0.8f, look.shirt);
  spine->tag = "Target";
  Entity* legs = Pill("Bip001 Pelvis", b, {0, 0.45f, 0}, 0.2f, 0.9f, Color(0.2f, 0.2f, 0.25f));
  legs->tag = "Target";
  auto* refs = skin->AddComponent<EnemyObj>();
  Entity* akMuzzle = Node("AKFirePoint", b, {0.25f, 1.2f, 0.85f});
  refs->AKFirePoint = akMuzzle->transform();
  refs->AKFireEffectParent = Node("AKFireEffectParent", b, {0.25f, 1.2f, 0.85f})->transform();
  refs->HandGunFirePoint = Node("HandGunFirePoint", b, {0.25f, 1.25f, 0.45f})->transform();
  refs->HandGunEffectParent = Node("HandGunEffectParent", b, {0.25f, 1.25f, 0.45f})->transform();
  refs->ShouLeiPoint = Node("ShouLeiPoint", b, {0.3f, 1.5f, 0.2f})->transform();
  BuildBar(b, refs);
  auto* agent = skin->AddComponent<qm::NavAgent>();
  agent->SetEnabled(false);
  refs->Agent = agent;
  refs->EnemyAudioSouce = skin->AddComponent<qm::AudioSource>();
  skin->AddComponent<qm::MotionPlayer>();
  return host;
}

Entity* BuildBullet(Transform* parent) {
  Entity* bullet = Ball("bullet2", parent, {}, 0.04f, Color(1, 0.85f, 0.3f), false);
  return bullet;
}

Entity* BuildEffect(const char* name, Color color, float seconds, Transform* parent) {
  Entity* fx = Node(name, parent);
  auto* p = fx->AddComponent<qm::Particles>();
  p->startColor = color;
  p->duration = seconds;
  p->playOnAwake = true;
  return fx;
}

}  // namespace

void RegisterGunModels();

void RegisterBattleTemplates() {
  RegisterGunModels();
  for (const char* kind : kKinds) qm::MotionGraph::Register(std::string("EnemyPrefab/Animator/") + kind, BanditGraph());
  const std::string folder = ObjectPool::kTemplateFolder;
  for (const BanditLook& look : kBandits)
    qm::Assets::RegisterPrefab(folder + look.name, [&look](Transform* parent) { return BuildBandit(look, parent); });
  qm::Assets::RegisterPrefab(folder + "bullet2", BuildBullet);
  qm::Assets::RegisterPrefab(folder + "QiangKouToShow", [](Transform* parent) {
    return BuildEffect("QiangKouToShow", Color(1, 0.8f, 0.3f), 0.05f, parent);
  });
  struct Fx {
    const char* name;
    Color color;
    float seconds;
  };
  static constexpr Fx kEffects[] = {{"yan1", Color(0.7f, 0.7f, 0.7f), 0.5f},
                                    {"huoxing1", Color(1, 0.7f, 0.2f), 0.3f},
                                    {"yantitexiao", Color(0.6f, 0.5f, 0.4f), 0.5f},
                                    {"爆炸", Color(1, 0.5f, 0.1f), 0.8f}};
  for (const Fx& fx : kEffects)
    qm::Assets::RegisterPrefab(folder + fx.name, [&fx](Transform* parent) { return BuildEffect(fx.name, fx.color, fx.seconds, parent); });
}

}  // namespace game
