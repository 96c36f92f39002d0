// The seven bandit templates (weapons first, the body "SKIN" last), their controllers
// "EnemyPrefab/Animator/" + kind, and the pooled bullets and hit effects of the battle.
#include <memory>
#include <string>

#include "enemies/AutoFirePos.h"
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

constexpr const char* kKinds[] = {"AKEnemy", "HandGunEnemy", "PlaneEnemy"};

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

// The knife bandit: run, stab (the strike knife out, then the held knife back), taunt with
// the idle knife, die.
std::shared_ptr<qm::MotionGraph> KnifeGraph() {
  auto g = std::make_shared<qm::MotionGraph>();
  qm::MotionState stab = Pose("Attack", 0.8f, false, 0, {});
  stab.clip.tracks[0].angles = {{0, {}}, {0.3f, {25, 0, 0}}, {0.8f, {}}};
  stab.clip.cues = {{0.05f, "ShowZhongJiBiShou", 0, 0, ""}, {0.75f, "ShowBiShou", 0, 0, ""}};
  qm::MotionState taunt = Pose("TiaoXin", 1.2f, false, 0, {});
  taunt.clip.tracks[0].angles = {{0, {}}, {0.3f, {0, 0, 15}}, {0.6f, {0, 0, -15}}, {1.2f, {}}};
  taunt.clip.cues = {{0.05f, "ShowXiuXianBiShou", 0, 0, ""}, {1.15f, "ShowBiShou", 0, 0, ""}};
  qm::MotionState die = Pose("Die", 0.8f, false, 0, {});
  die.clip.tracks[0].angles = {{0, {}}, {0.8f, {-85, 0, 0}}};
  die.clip.tracks[0].positions = {{0, {}}, {0.8f, {0, -0.7f, 0}}};
  qm::MotionState ready = Pose("ReadyAttack", 1, true, 0, {8, 0, 0});
  ready.clip.cues = {{0, "ShowBiShou", 0, 0, ""}};
  g->states = {Pose("Idle", 1, true, 0, {}), Pose("Move", 0.5f, true, 0, {14, 0, 0}), ready, stab, taunt,
               Pose("Hit1", 0.3f, false, 0, {-10, 0, 0}), die};
  for (const char* p : {"MoveType", "AttackType", "TiaoXinType", "DiePos", "Hit"})
    g->params.push_back({p, qm::ParamKind::Float, 0});
  for (const char* p : {"IdelToMove", "MoveToAttack", "AttackToAttack", "AttackToTiaoXin", "ToDie"})
    g->params.push_back({p, qm::ParamKind::Trigger, 0});
  auto& t = g->transitions;
  auto raised = [](const char* p) { return qm::Condition{p, qm::Check::Raised, 0}; };
  t.push_back({"", "Die", {raised("ToDie")}, -1});
  t.push_back({"Idle", "Move", {raised("IdelToMove")}, -1});
  t.push_back({"Move", "Attack", {raised("MoveToAttack")}, -1});
  for (const char* from : {"ReadyAttack", "Attack", "TiaoXin"}) {
    t.push_back({from, "Attack", {raised("AttackToAttack")}, -1});
    t.push_back({from, "TiaoXin", {raised("AttackToTiaoXin")}, -1});
  }
  t.push_back({"Attack", "ReadyAttack", {}, 1});
  t.push_back({"TiaoXin", "ReadyAttack", {}, 1});
  t.push_back({"Hit1", "Idle", {}, 1});
  return g;
}

// The grenadier: the rifle bandit's moves with a throw in place of the shots; the throw
// clip lets the grenade go.
std::shared_ptr<qm::MotionGraph> GrenadierGraph() {
  auto g = std::make_shared<qm::MotionGraph>();
  qm::MotionState taunt = Pose("TiaoXin", 1.0f, false, 0, {});
  taunt.clip.tracks[0].angles = {{0, {}}, {0.25f, {0, 0, 15}}, {0.5f, {0, 0, -15}}, {1, {}}};
  qm::MotionState die = Pose("Die", 0.8f, false, 0, {});
  die.clip.tracks[0].angles = {{0, {}}, {0.8f, {-85, 0, 0}}};
  die.clip.tracks[0].positions = {{0, {}}, {0.8f, {0, -0.7f, 0}}};
  qm::MotionState throwUp = Pose("Throw", 1.2f, true, 0, {});
  throwUp.clip.tracks[0].angles = {{0, {}}, {0.5f, {-20, 0, 0}}, {0.7f, {15, 0, 0}}, {1.2f, {}}};
  throwUp.clip.cues = {{0.7f, "FireShouLei", 0, 0, ""}};
  qm::MotionState throwLow = Pose("ThrowSquat", 1.2f, true, -0.6f, {});
  throwLow.clip.cues = throwUp.clip.cues;
  g->states = {Pose("Idle", 1, true, 0, {}), Pose("Move", 0.6f, true, 0, {10, 0, 0}), taunt,
               Pose("ReadyFire", 1, true, 0, {}), Pose("ReadyFireSquat", 1, true, -0.6f, {}), throwUp, throwLow,
               Pose("Hit1", 0.3f, false, 0, {-10, 0, 0}), die};
  for (const char* p : {"ToTiaoXin", "MoveToReadyFire", "FireToReadyFire", "ReadyFireToFire", "ReadyFireToMove"})
    g->params.push_back({p, qm::ParamKind::Bool, 0});
  for (const char* p : {"MoveType", "ReadyType", "AttackType", "DiePos", "Hit"})
    g->params.push_back({p, qm::ParamKind::Float, 0});
  g->params.push_back({"ToDie", qm::ParamKind::Trigger, 0});
  auto& t = g->transitions;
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
  for (const char* from : {"Move", "ReadyFire", "ReadyFireSquat", "TiaoXin"})
    to(from, "ReadyFireToFire", "Throw", "ThrowSquat", "AttackType", -1, true);
  for (const char* from : {"Throw", "ThrowSquat"})
    to(from, "ReadyFireToFire", "ReadyFire", "ReadyFireSquat", "ReadyType", -1, false);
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
  WeaponChild("匕首", h, false);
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
  skin->AddComponent<AutoFirePos>()->Obj = spine;
  auto* refs = skin->AddComponent<EnemyObj>();
  Entity* akMuzzle = Node("AKFirePoint", b, {0.25f, 1.2f, 0.85f});
  refs->AKFirePoint = akMuzzle->transform();
  refs->AKFireEffectParent = Node("AKFireEffectParent", b, {0.25f, 1.2f, 0.85f})->transform();
  refs->HandGunFirePoint = Node("HandGunFirePoint", b, {0.25f, 1.25f, 0.45f})->transform();
  refs->HandGunEffectParent = Node("HandGunEffectParent", b, {0.25f, 1.25f, 0.45f})->transform();
  refs->ShouLeiPoint = Node("ShouLeiPoint", b, {0.3f, 1.5f, 0.2f})->transform();
  // The three knives in the right hand: held, raised to strike, idly turned.
  const Color steel(0.75f, 0.77f, 0.8f);
  refs->BiShou = Block("BiShou", b, {0.3f, 1.0f, 0.3f}, {0.03f, 0.03f, 0.3f}, steel, false);
  refs->ZhongJiBiShou = Block("ZhongJiBiShou", b, {0.3f, 1.5f, 0.4f}, {0.03f, 0.3f, 0.03f}, steel, false);
  refs->XiuXianBiShou = Block("XiuXianBiShou", b, {0.3f, 1.1f, 0.2f}, {0.3f, 0.03f, 0.03f}, steel, false);
  refs->ZhongJiBiShou->SetActive(false);
  refs->XiuXianBiShou->SetActive(false);
  refs->BiShou->SetActive(false);
  BuildBar(b, refs);
  auto* agent = skin->AddComponent<qm::NavAgent>();
  agent->SetEnabled(false);
  refs->Agent = agent;
  refs->EnemyAudioSouce = skin->AddComponent<qm::AudioSource>();
  skin->AddComponent<qm::MotionPlayer>();
  return host;
}



}  // namespace

void RegisterGunModels();
void RegisterPropTemplates();

void RegisterBattleTemplates() {
  RegisterGunModels();
  RegisterPropTemplates();
  for (const char* kind : kKinds) qm::MotionGraph::Register(std::string("EnemyPrefab/Animator/") + kind, BanditGraph());
  qm::MotionGraph::Register("EnemyPrefab/Animator/KniefEnemy", KnifeGraph());
  qm::MotionGraph::Register("EnemyPrefab/Animator/ShouLeiEnemy", GrenadierGraph());
  const std::string folder = ObjectPool::kTemplateFolder;
  for (const BanditLook& look : kBandits)
    qm::Assets::RegisterPrefab(folder + look.name, [&look](Transform* parent) { return BuildBandit(look, parent); });
  qm::Assets::RegisterPrefab(folder + "QiangKouToShow", [](Transform* parent) {
    return Effect("QiangKouToShow", Color(1, 0.8f, 0.3f), 0.05f, parent);
  });
  struct Fx {
    const char* name;
    Color color;
    float seconds;
  };
  static constexpr Fx kEffects[] = {{"yan1", Color(0.7f, 0.7f, 0.7f), 0.5f},
                                    {"huoxing1", Color(1, 0.7f, 0.2f), 0.3f},
                                    {"yantitexiao", Color(0.6f, 0.5f, 0.4f), 0.5f}};
  for (const Fx& fx : kEffects)
    qm::Assets::RegisterPrefab(folder + fx.name, [&fx](Transform* parent) { return Effect(fx.name, fx.color, fx.seconds, parent); });
}

}  // namespace game
