// The seven bandit templates (weapons first, the body "SKIN" last), each a figure on its
// bones drawn by its own model with its weapons in the right hand; their controllers
// "EnemyPrefab/Animator/" + kind; and the pooled muzzle flash and hit effects of the battle.
#include <memory>
#include <string>

#include "enemies/AutoFirePos.h"
#include "enemies/EnemyObj.h"
#include "framework/ObjectPool.h"
#include "framework/popups/UiBuild.h"
#include "platform/Engine.h"
#include "platform/world/MotionGraph.h"
#include "platform/world/MotionPlayer.h"
#include "platform/world/NavAgent.h"
#include "platform/world/WorldCanvas.h"
#include "scenes/BanditMotions.h"
#include "scenes/BattleTemplates.h"
#include "scenes/WorldBuild.h"

namespace game {

namespace {

using namespace world;
using qm::Color;
using qm::Entity;
using qm::Transform;
using qm::Vec3;

// A template and the model that draws it.
struct BanditLook {
  const char* name;
  const char* model;
};

constexpr BanditLook kBandits[] = {
    {"头套匪", "Bandits/Hooded"},      {"头套迷彩匪", "Bandits/CamoHooded"}, {"墨镜匪", "Bandits/Sunglasses"},
    {"防毒面具匪", "Bandits/GasMask"}, {"手雷匪", "Bandits/Grenadier"},    {"狙击匪", "Bandits/Sniper"},
    {"火箭筒匪", "Bandits/Rocket"},
};

constexpr const char* kKinds[] = {"AKEnemy", "HandGunEnemy", "PlaneEnemy"};

Transform* Bone(const char* name, Transform* parent, Vec3 at) { return Node(name, parent, at)->transform(); }

// The limb bones below "Bip001" (the motion clips turn them); returns the right hand's grip,
// where the weapons sit: its +z runs along the forearm, out of the fist.
Transform* BuildLimbs(Transform* bip) {
  for (float side : {-1.0f, 1.0f}) {
    const bool left = side < 0;
    Transform* thigh = Bone(left ? "Bip001 L Thigh" : "Bip001 R Thigh", bip, {0.1f * side, 0.88f, 0});
    Bone(left ? "Bip001 L Calf" : "Bip001 R Calf", thigh, {0, -0.44f, 0});
    Transform* arm = Bone(left ? "Bip001 L UpperArm" : "Bip001 R UpperArm", bip, {0.27f * side, 1.42f, 0});
    Bone(left ? "Bip001 L Forearm" : "Bip001 R Forearm", arm, {0, -0.27f, 0});
  }
  Transform* hand = Bone("Bip001 R Hand", bip->Find("Bip001 R UpperArm/Bip001 R Forearm"), {0, -0.27f, 0});
  Transform* grip = Bone("Grip", hand, {});
  grip->SetLocalEulerAngles({90, 0, 0});
  return grip;
}

// A weapon child of the host, hidden until a bandit kind shows it.
Entity* WeaponChild(const char* name, Transform* host) {
  Entity* w = Node(name, host);
  w->SetShown(false);
  return w;
}

// Draws `weapon` in the hand at `grip`; the weapon's own object still shows or hides it.
qm::Renderer* HoldIn(Entity* weapon, const char* model, Transform* grip) {
  qm::Renderer* r = Figure(weapon, model);
  r->SetAnchor(grip);
  return r;
}

// The knife bandit's three knives in the right hand, under its weapon child: held (shown
// first), raised to strike with the blade down, idly turned with the blade up.
void BuildKnives(Entity* knives, Transform* grip, EnemyObj* refs) {
  Transform* down = Bone("Grip Down", grip, {});
  down->SetLocalEulerAngles({90, 0, 0});
  Transform* up = Bone("Grip Up", grip, {});
  up->SetLocalEulerAngles({-90, 0, 0});
  auto knife = [&](const char* name, Transform* at) {
    Entity* k = Node(name, knives->transform());
    HoldIn(k, "Weapons/Knife", at);
    return k;
  };
  refs->BiShou = knife("BiShou", grip);
  refs->ZhongJiBiShou = knife("ZhongJiBiShou", down);
  refs->XiuXianBiShou = knife("XiuXianBiShou", up);
  refs->ZhongJiBiShou->SetShown(false);
  refs->XiuXianBiShou->SetShown(false);
}

// The hit-point bar, name label and icon above the head, on a canvas in the world.
void BuildBar(Transform* bip, EnemyObj* refs) {
  Entity* canvas = Node("Canvas", bip, {0, 1.2f, 0});
  canvas->Add<qm::Canvas>();
  auto* world = canvas->Add<qm::WorldCanvas>();
  world->unitsPerPixel = 1;
  world->faceCamera = false;  // the bandit turns it, every frame
  canvas->transform()->SetLocalScale({0.01f, 0.01f, 0.01f});
  Entity* info = ui::Rect("ZombieInfo", canvas->transform(), {160, 40});
  Entity* background = ui::Rect("background", info->transform(), {160, 24});
  ui::Picture(background, "UI/bar_black", false);
  Entity* sliderGo = ui::Rect("Slider", background->transform(), {150, 16});
  auto* slider = sliderGo->Add<qm::Slider>();
  Entity* fill = ui::Rect("Fill", sliderGo->transform(), {150, 16});
  qm::Image* fillImage = ui::Picture(fill, "UI/bar_red", false);
  fillImage->type = qm::Image::Type::Filled;
  fillImage->fillMethod = qm::Image::FillMethod::Horizontal;
  slider->fillRect = fill->uiTransform();
  slider->SetValue(1);
  refs->EnemyName = ui::Label(ui::Rect("Name", info->transform(), {160, 30}, {20, 30}), 22);
  refs->EnemyIcon = ui::Picture(ui::Rect("Icon", info->transform(), {32, 32}, {-90, 30}), "UI/突击匪", false);
  info->SetShown(false);
}

Entity* BuildBandit(const BanditLook& look, Transform* parent) {
  Entity* host = Node(look.name, parent);
  Transform* h = host->transform();
  Entity* rifle = WeaponChild("AK47", h);
  Entity* pistol = WeaponChild("手枪", h);
  Entity* knives = WeaponChild("匕首", h);
  Entity* skin = Node("SKIN", h);
  Figure(skin, look.model);
  Transform* b = Node("Bip001", skin->transform())->transform();
  // Colliders the weapon's rays hit: the head sphere and the chest and leg capsules.
  HitBall("Bip001 Head", b, {0, 1.65f, 0}, 0.16f)->tag = "Target";
  Entity* spine = HitPill("Bip001 Spine", b, {0, 1.15f, 0}, 0.24f, 0.8f);
  spine->tag = "Target";
  HitPill("Bip001 Pelvis", b, {0, 0.45f, 0}, 0.2f, 0.9f)->tag = "Target";
  Transform* grip = BuildLimbs(b);
  skin->Add<AutoFirePos>()->Obj = spine;
  auto* refs = skin->Add<EnemyObj>();
  // The muzzles sit at the held weapons' muzzles, so shots and flashes leave the barrel.
  const Vec3 rifleMuzzle = HoldIn(rifle, "Weapons/BanditRifle", grip)->model()->Mark("muzzle");
  const Vec3 pistolMuzzle = HoldIn(pistol, "Weapons/BanditPistol", grip)->model()->Mark("muzzle");
  refs->AKFirePoint = Bone("AKFirePoint", grip, rifleMuzzle);
  refs->AKFireEffectParent = Bone("AKFireEffectParent", grip, rifleMuzzle);
  refs->HandGunFirePoint = Bone("HandGunFirePoint", grip, pistolMuzzle);
  refs->HandGunEffectParent = Bone("HandGunEffectParent", grip, pistolMuzzle);
  refs->ShouLeiPoint = Bone("ShouLeiPoint", grip->parent(), {0, -0.04f, 0.04f});
  BuildKnives(knives, grip, refs);
  BuildBar(b, refs);
  auto* agent = skin->Add<qm::NavAgent>();
  agent->SetEnabled(false);
  refs->Agent = agent;
  refs->EnemyAudioSouce = skin->Add<qm::SoundPlayer>();
  skin->Add<qm::MotionPlayer>();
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
    qm::Assets::RegisterTemplate(folder + look.name, [&look](Transform* parent) { return BuildBandit(look, parent); });
  qm::Assets::RegisterTemplate(folder + "QiangKouToShow", [](Transform* parent) {
    return Effect("QiangKouToShow", Color(1, 0.8f, 0.3f), 0.08f, parent, "Effects/MuzzleFlash");
  });
  struct Fx {
    const char* name;
    Color color;
    float seconds;
    const char* model;
  };
  static constexpr Fx kEffects[] = {{"yan1", Color(0.7f, 0.7f, 0.7f), 0.5f, "Effects/Smoke"},
                                    {"huoxing1", Color(1, 0.7f, 0.2f), 0.3f, "Effects/Sparks"},
                                    {"yantitexiao", Color(0.6f, 0.5f, 0.4f), 0.5f, "Effects/Dust"}};
  for (const Fx& fx : kEffects)
    qm::Assets::RegisterTemplate(folder + fx.name,
                               [&fx](Transform* parent) { return Effect(fx.name, fx.color, fx.seconds, parent, fx.model); });
}

}  // namespace game
