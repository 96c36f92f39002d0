#include "scenes/MergeScene.h"

#include <string>

#include "framework/LoadSceneManager.h"
#include "framework/TwinkleController.h"
#include "merge/BowsManager.h"
#include "merge/ComposeGameController.h"
#include "merge/Draggable.h"
#include "merge/Droppable.h"
#include "merge/DroppableSpace.h"
#include "merge/SpacesManager.h"
#include "platform/Engine.h"
#include "scenes/FrameworkTemplates.h"
#include "scenes/RunServices.h"

namespace game {

namespace {

using CompoundInterface::BowsManager;
using CompoundInterface::Draggable;
using CompoundInterface::Droppable;
using CompoundInterface::DroppableSpace;
using CompoundInterface::SpacesManager;
using qm::Color;
using qm::GameObject;
using qm::Image;
using qm::Text;
using qm::Transform;
using qm::Vector2;

constexpr const char* kSpaceTemplate = "ComResources/2DPrefabs/Space";
constexpr const char* kGunTemplate = "ComResources/2DPrefabs/Gun";
constexpr const char* kParticleFolder = "ComResources/3DPrefabs/";
constexpr float kCell = 230;
constexpr float kCellSpacing = 20;

GameObject* Rect(const char* name, Transform* parent, Vector2 size, Vector2 at = {}) {
  GameObject* go = GameObject::CreateUI(name, parent);
  go->rectTransform()->sizeDelta = size;
  go->rectTransform()->anchoredPosition = at;
  return go;
}

GameObject* Stretched(const char* name, Transform* parent) {
  GameObject* go = GameObject::CreateUI(name, parent);
  go->rectTransform()->Stretch();
  return go;
}

Image* Picture(GameObject* go, const std::string& sprite, bool takesPointer) {
  auto* image = go->AddComponent<Image>();
  image->sprite = qm::Resources::LoadSprite(sprite);
  image->raycastTarget = takesPointer;
  return image;
}

Text* Label(GameObject* go, int size, Color color = Color::white()) {
  auto* text = go->AddComponent<Text>();
  text->fontSize = size;
  text->color = color;
  text->alignment = qm::TextAnchor::MiddleCenter;
  text->wrap = false;
  return text;
}

// A board space: the drop target with its occupied flag, and "Item" where boxes sit.
GameObject* BuildSpace(Transform* parent) {
  GameObject* space = Rect("Space", parent, {kCell, kCell});
  space->tag = "Space";
  Picture(space, "UI/space", true);
  space->AddComponent<DroppableSpace>();
  Rect("Item", space->transform(), {200, 200});
  return space;
}

// The board gun. Children: 0 level-band frame, 1 the picture "Image" (the drag source),
// 2 and 3 the halves of the merge animation, 4 the level label's holder, 5 the income
// label, 6 the twinkle shown while an equal gun is dragged.
GameObject* BuildGun(Transform* parent) {
  GameObject* gun = Rect("Gun", parent, {210, 210});
  gun->tag = "Draggable";
  Transform* t = gun->transform();
  Image* frame = Picture(Rect("LevelMask", t, {210, 210}), "UI/level_frame_1", true);
  Image* picture = Picture(Rect("Image", t, {170, 170}), "ComResources/Gun/1", true);
  picture->preserveAspect = true;
  GameObject* left = Rect("Left", t, {170, 170});
  Image* leftImage = Picture(left, "ComResources/Gun/1", false);
  left->SetActive(false);
  GameObject* right = Rect("Right", t, {170, 170});
  Image* rightImage = Picture(right, "ComResources/Gun/1", false);
  right->SetActive(false);
  GameObject* holder = Rect("LevelBg", t, {64, 64}, {76, 76});
  Picture(holder, "UI/level_dot", false);
  holder->SetActive(false);
  Text* level = Label(Rect("Text", holder->transform(), {64, 64}), 36);
  Text* income = Label(Rect("Income", t, {260, 60}), 38, Color(1, 1, 1, 0));
  income->font = qm::Resources::LoadFont("NotoSansHans-Bold");
  GameObject* effect = Rect("Effect", t, {220, 220});
  Picture(effect, "UI/twinkle_glow", false);
  effect->AddComponent<TwinkleController>()->twinkleSpeed = 2;
  effect->SetActive(false);

  gun->AddComponent<Droppable>();
  auto* draggable = gun->AddComponent<Draggable>();
  draggable->dragedImage = picture;
  draggable->image_Gun = picture;
  draggable->image_Left = leftImage;
  draggable->image_Right = rightImage;
  draggable->levelMask = frame;
  draggable->levelText = level;
  draggable->incomeText = income;
  draggable->effectImage = effect;
  return gun;
}

// A box of `kind`: a canvas of its own, the child "Image" with the button; the winged box
// (kind 4) has its wings as the first child of "Image".
GameObject* BuildBox(int kind, Transform* parent) {
  const std::string name = "Box" + std::to_string(kind);
  GameObject* box = Rect(name.c_str(), parent, {200, 200});
  auto* canvas = box->AddComponent<qm::Canvas>();
  canvas->overrideSorting = true;
  canvas->sortingOrder = 1;
  GameObject* image = Rect("Image", box->transform(), {190, 190});
  if (kind == 4) Picture(Rect("Wings", image->transform(), {360, 160}), "UI/box_wings", true);
  auto* picture = Picture(image, name, true);
  image->AddComponent<qm::Button>()->targetGraphic = picture;
  return box;
}

struct ParticleLook {
  const char* name;
  Color color;
  float duration;
  bool loop;
};

constexpr ParticleLook kParticles[] = {
    {"ComposeParticle", Color(1, 0.85f, 0.3f), 1.0f, false},
    {"OpenBoxParticle", Color(1, 0.7f, 0.2f), 1.0f, false},
    {"RecoverParticle", Color(0.4f, 0.9f, 0.4f), 1.0f, false},
    {"DropCoinsParticle", Color(1, 0.8f, 0.1f), 1.0f, true},
    {"PlayerLevelUpParticle1", Color(0.5f, 0.8f, 1), 1.5f, false},
    {"PlayerLevelUpParticle2", Color(1, 0.6f, 0.9f), 1.5f, false},
    {"PlayerLevelUpParticle3", Color(1, 1, 0.6f), 1.5f, false},
};

GameObject* BuildParticle(const ParticleLook& look, Transform* parent) {
  GameObject* go = Rect(look.name, parent, {300, 300});
  auto* ps = go->AddComponent<qm::ParticleSystem>();
  ps->startColor = look.color;
  ps->duration = look.duration;
  ps->loop = look.loop;
  return go;
}

qm::Prefab Particle(const char* name) { return qm::Resources::LoadPrefab(std::string(kParticleFolder) + name); }

// The screen: the showcase on top, the board in the middle, the bottom bar with the recycle
// button; the HUD lives on "Canvas/Compose".
void BuildMergeScene() {
  EnsureRunServices();

  GameObject* canvas = GameObject::CreateUI("Canvas");
  canvas->AddComponent<qm::Canvas>();
  GameObject* compose = Stretched("Compose", canvas->transform());
  Transform* hud = compose->transform();
  Picture(Stretched("Background", hud), "UI/bg_merge", false);

  // Start order: controller, spaces, guns, then the HUD.
  auto* controller = GameObject::Create("ComposeGameController")->AddComponent<ComposeGameController>();

  GameObject* carBg = Rect("CarBg", hud, {1000, 520}, {0, 400});
  Picture(carBg, "UI/car_bg", true);
  carBg->AddComponent<Droppable>();

  GameObject* board = Rect("Board", hud, {1080, 760}, {0, -300});
  GameObject* spaces = Rect("Spaces", board->transform(), {SpacesManager::BoardWidth(4), 730});
  auto* grid = spaces->AddComponent<qm::GridLayoutGroup>();
  grid->cellSize = {kCell, kCell};
  grid->spacing = {kCellSpacing, kCellSpacing};
  grid->childAlignment = qm::TextAnchor::MiddleCenter;
  auto* spacesManager = spaces->AddComponent<SpacesManager>();
  spacesManager->spacePrefab = qm::Resources::LoadPrefab(kSpaceTemplate);
  GameObject* bows = Stretched("Bows", board->transform());
  auto* bowsManager = bows->AddComponent<BowsManager>();

  GameObject* ui = Stretched("UI", hud);
  GameObject* top = Rect("Top", ui->transform(), {1080, 200}, {0, 850});
  GameObject* coins = Rect("coinsImage", top->transform(), {90, 90}, {-420, 20});
  Picture(coins, "UI/coin", false);
  GameObject* goldAdd = Rect("GoldAddText", top->transform(), {300, 60}, {-250, -60});
  Text* goldAddText = Label(goldAdd, 40, Color::FromBytes(255, 220, 80));
  goldAdd->SetActive(false);
  GameObject* diamonds = Rect("diamondImage", top->transform(), {90, 90}, {120, 20});
  Picture(diamonds, "UI/diamond", false);
  GameObject* diamondAdd = Rect("DiamondAddText", top->transform(), {300, 60}, {290, -60});
  Text* diamondAddText = Label(diamondAdd, 40, Color::FromBytes(190, 160, 255));
  diamondAdd->SetActive(false);

  GameObject* bottom = Rect("Bottom", ui->transform(), {1080, 220}, {0, -840});
  GameObject* recycle = Rect("RecycleButton", bottom->transform(), {170, 170}, {-420, 0});
  Image* recycleImage = Picture(recycle, "UI/btn_recycle", true);
  recycleImage->color = Color::FromBytes(255, 255, 255, 200);
  recycle->AddComponent<Droppable>();

  GameObject* particles = Stretched("ParticlePool", hud);
  GameObject* waiting = Rect("WaitToDesPool", hud, {10, 10});
  auto* hidden = waiting->AddComponent<qm::CanvasGroup>();
  hidden->alpha = 0;
  hidden->blocksRaycasts = false;
  GameObject* dragImage = Rect("Image_Drag", hud, {190, 190});
  auto* dragCanvas = dragImage->AddComponent<qm::Canvas>();
  dragCanvas->overrideSorting = true;
  dragCanvas->sortingOrder = 5;
  Image* drag = Picture(dragImage, "ComResources/Gun/1", false);
  drag->preserveAspect = true;
  dragImage->SetActive(false);

  GameObject* popups = Stretched("PopUpWindows", canvas->transform());
  auto* popupCanvas = popups->AddComponent<qm::Canvas>();
  popupCanvas->overrideSorting = true;
  popupCanvas->sortingOrder = 10;

  bowsManager->Image_Drag = drag;
  controller->recyleButtonImage = recycleImage;
  controller->PanelList = {qm::Resources::LoadPrefab(kTipsPanelTemplate), qm::Resources::LoadPrefab(kJuHuaPanelTemplate)};
  for (int band = 1; band <= 5; ++band)
    controller->GunLevelMask.push_back(qm::Resources::LoadSprite("UI/level_frame_" + std::to_string(band)));
  controller->coinsImage = coins->transform();
  controller->diamondImage = diamonds->transform();
  controller->GoldAddText = goldAddText;
  controller->DiamondAddText = diamondAddText;
  controller->ParticlePool = particles;
  controller->WaitToDesPool = waiting;
  controller->ComposeParticle = Particle("ComposeParticle");
  controller->OpenBoxParticle = Particle("OpenBoxParticle");
  controller->RecoverParticle = Particle("RecoverParticle");
  controller->DropCoinsParticle = Particle("DropCoinsParticle");
  controller->PlayerLevelUpParticle1 = Particle("PlayerLevelUpParticle1");
  controller->PlayerLevelUpParticle2 = Particle("PlayerLevelUpParticle2");
  controller->PlayerLevelUpParticle3 = Particle("PlayerLevelUpParticle3");
}

}  // namespace

void RegisterMergeScene() {
  qm::Resources::RegisterPrefab(kSpaceTemplate, BuildSpace);
  qm::Resources::RegisterPrefab(kGunTemplate, BuildGun);
  for (int kind = 1; kind <= 5; ++kind)
    qm::Resources::RegisterPrefab(BowsManager::kBoxTemplate + std::to_string(kind),
                                  [kind](Transform* parent) { return BuildBox(kind, parent); });
  for (const ParticleLook& look : kParticles)
    qm::Resources::RegisterPrefab(std::string(kParticleFolder) + look.name,
                                  [&look](Transform* parent) { return BuildParticle(look, parent); });
  qm::SceneManager::RegisterScene(LoadSceneManager::ComposeScene, BuildMergeScene);
}

}  // namespace game
