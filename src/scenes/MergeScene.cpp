#include "scenes/MergeScene.h"

#include <string>

#include "framework/LoadSceneManager.h"
#include "framework/TwinkleController.h"
#include "framework/popups/UiBuild.h"
#include "merge/BowsManager.h"
#include "merge/BoxScript.h"
#include "merge/ComposeGameController.h"
#include "merge/Draggable.h"
#include "merge/Droppable.h"
#include "merge/DroppableSpace.h"
#include "merge/SpacesManager.h"
#include "platform/Engine.h"
#include "scenes/MergeHud.h"
#include "scenes/MergePanels.h"
#include "scenes/RunServices.h"
#include "scenes/Showcase.h"

namespace game {

namespace {

using namespace ui;
using CompoundInterface::BowsManager;
using CompoundInterface::Draggable;
using CompoundInterface::Droppable;
using CompoundInterface::DroppableSpace;
using CompoundInterface::SpacesManager;
using qm::Color;
using qm::Entity;
using qm::Image;
using qm::Text;
using qm::Transform;
using qm::Vec2;

constexpr const char* kSpaceTemplate = "ComResources/2DPrefabs/Space";
constexpr const char* kGunTemplate = "ComResources/2DPrefabs/Gun";
constexpr const char* kParticleFolder = "ComResources/3DPrefabs/";
constexpr float kBoardCell = 230;
constexpr float kCellSpacing = 20;
constexpr float kShowcaseBottom = 160;  // canvas units above the screen's centre

// A board space: the drop target with its occupied flag, and "Item" where boxes sit.
Entity* BuildSpace(Transform* parent) {
  Entity* space = Rect("Space", parent, {kBoardCell, kBoardCell});
  space->tag = "Space";
  Picture(space, "UI/space", true);
  space->Add<DroppableSpace>();
  Rect("Item", space->transform(), {200, 200});
  return space;
}

// The board gun. Children: 0 level-band frame, 1 the picture "Image" (the drag source),
// 2 and 3 the halves of the merge animation, 4 the level label's holder, 5 the income
// label, 6 the twinkle shown while an equal gun is dragged.
Entity* BuildBoardGun(Transform* parent) {
  Entity* gun = Rect("Gun", parent, {210, 210});
  gun->tag = "Draggable";
  // Its own drawing order, which the merge tutorial raises above its backdrop.
  auto* canvas = gun->Add<qm::Canvas>();
  canvas->ownDrawOrder = true;
  canvas->drawOrder = 1;
  Transform* t = gun->transform();
  Image* frame = Picture(Rect("LevelMask", t, {210, 210}), "UI/level_frame_1", true);
  Image* picture = Picture(Rect("Image", t, {170, 170}), "ComResources/Gun/1", true);
  picture->preserveAspect = true;
  Entity* left = Rect("Left", t, {170, 170});
  Image* leftImage = Picture(left, "ComResources/Gun/1", false);
  left->SetShown(false);
  Entity* right = Rect("Right", t, {170, 170});
  Image* rightImage = Picture(right, "ComResources/Gun/1", false);
  right->SetShown(false);
  // Low on the card: the income pop rises through the top half.
  Entity* holder = Rect("LevelBg", t, {64, 64}, {76, -76});
  Picture(holder, "UI/level_dot", false);
  holder->SetShown(false);
  Text* level = Label(Rect("Text", holder->transform(), {64, 64}), 36);
  Text* income = Label(Rect("Income", t, {260, 60}), 38, Color(1, 1, 1, 0));
  income->font = qm::Assets::LoadFont("NotoSansHans-Bold");
  Entity* effect = Rect("Effect", t, {220, 220});
  Picture(effect, "UI/twinkle_glow", false);
  effect->Add<TwinkleController>()->twinkleSpeed = 2;
  effect->SetShown(false);

  gun->Add<Droppable>();
  auto* draggable = gun->Add<Draggable>();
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
Entity* BuildBox(int kind, Transform* parent) {
  const std::string name = "Box" + std::to_string(kind);
  Entity* box = Rect(name.c_str(), parent, {200, 200});
  auto* canvas = box->Add<qm::Canvas>();
  canvas->ownDrawOrder = true;
  canvas->drawOrder = 1;
  Entity* image = Rect("Image", box->transform(), {190, 190});
  if (kind == 4) Picture(Rect("Wings", image->transform(), {360, 160}), "UI/box_wings", true);
  auto* picture = Picture(image, "UI/box_" + std::to_string(kind), true);
  image->Add<qm::Button>()->faceGraphic = picture;
  box->Add<BoxScript>();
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

Entity* BuildParticle(const ParticleLook& look, Transform* parent) {
  Entity* go = Rect(look.name, parent, {300, 300});
  auto* ps = go->Add<qm::Particles>();
  ps->color = look.color;
  ps->duration = look.duration;
  ps->loop = look.loop;
  return go;
}

qm::Template Particle(const char* name) { return qm::Assets::LoadTemplate(std::string(kParticleFolder) + name); }

// The screen: the HUD bar on top, the showcase, the board, the start button and the
// bottom bar; the HUD lives on "Canvas/Compose".
void BuildMergeScene() {
  EnsureRunServices();

  Entity* canvas = Entity::CreateUI("Canvas");
  canvas->Add<qm::Canvas>();
  Entity* compose = Stretched("Compose", canvas->transform());
  Transform* hud = compose->transform();
  // The backdrop stops under the showcase, where the 3D view shows through.
  Entity* background = Stretched("Background", hud);
  Picture(Rect("Backdrop", background->transform(), {1080, kShowcaseBottom + 960}, {0, (kShowcaseBottom - 960) / 2}),
          "UI/bg_merge", false);

  // Start order: controller, spaces, guns, then the HUD.
  auto* controller = Entity::Create("ComposeGameController")->Add<ComposeGameController>();

  // The showcase's touch area and drop target: seen through, over the 3D view.
  Entity* carBg = Rect("CarBg", hud, {1000, 520}, {0, 420});
  Picture(carBg, "UI/car_bg", true)->color = Color::white().WithAlpha(0);
  carBg->Add<Droppable>();
  BuildShowcase(carBg);

  Entity* board = Rect("Board", hud, {1080, 760}, {0, -280});
  Entity* spaces = Rect("Spaces", board->transform(), {SpacesManager::BoardWidth(4), 730});
  auto* grid = spaces->Add<qm::GridLayout>();
  grid->cellSize = {kBoardCell, kBoardCell};
  grid->spacing = {kCellSpacing, kCellSpacing};
  // Rows fill from the top, so a space added in play never moves the spaces already there.
  grid->childAlign = qm::Align::Top;
  auto* spacesManager = spaces->Add<SpacesManager>();
  spacesManager->spacePrefab = qm::Assets::LoadTemplate(kSpaceTemplate);
  Entity* bows = Stretched("Bows", board->transform());
  auto* bowsManager = bows->Add<BowsManager>();

  Entity* ui = Stretched("UI", hud);

  Entity* particles = Stretched("ParticlePool", hud);
  Entity* waiting = Rect("WaitToDesPool", hud, {10, 10});
  auto* hidden = waiting->Add<qm::AlphaGroup>();
  hidden->alpha = 0;
  hidden->blocksPointer = false;
  Entity* dragImage = Rect("Image_Drag", hud, {190, 190});
  auto* dragCanvas = dragImage->Add<qm::Canvas>();
  dragCanvas->ownDrawOrder = true;
  dragCanvas->drawOrder = 5;
  Image* drag = Picture(dragImage, "ComResources/Gun/1", false);
  drag->preserveAspect = true;
  dragImage->SetShown(false);

  Entity* popups = Stretched("PopUpWindows", canvas->transform());
  auto* popupCanvas = popups->Add<qm::Canvas>();
  popupCanvas->ownDrawOrder = true;
  popupCanvas->drawOrder = 10;

  bowsManager->Image_Drag = drag;
  for (int band = 1; band <= 5; ++band)
    controller->GunLevelMask.push_back(qm::Assets::LoadSprite("UI/level_frame_" + std::to_string(band)));
  // The prize banner's pictures of the six wheel prizes.
  for (const char* prize : {"UI/reward_coins", "UI/reward_box_3", "UI/reward_diamonds", "UI/reward_boost_bolt",
                            "UI/reward_coins", "UI/reward_speed"})
    controller->RewardIconList.push_back(qm::Assets::LoadSprite(prize));
  controller->ParticlePool = particles;
  controller->WaitToDesPool = waiting;
  controller->ComposeParticle = Particle("ComposeParticle");
  controller->OpenBoxParticle = Particle("OpenBoxParticle");
  controller->RecoverParticle = Particle("RecoverParticle");
  controller->DropCoinsParticle = Particle("DropCoinsParticle");
  controller->PlayerLevelUpParticle1 = Particle("PlayerLevelUpParticle1");
  controller->PlayerLevelUpParticle2 = Particle("PlayerLevelUpParticle2");
  controller->PlayerLevelUpParticle3 = Particle("PlayerLevelUpParticle3");

  BuildMergeHud(compose, ui->transform(), controller);
  BuildIdleHint(bows, board->transform(), ui->transform()->Find("BottomButtonBar/AddButton"));
}

}  // namespace

void RegisterMergeScene() {
  RegisterMergePanels();
  RegisterShowcase();
  qm::Assets::RegisterTemplate(kSpaceTemplate, BuildSpace);
  qm::Assets::RegisterTemplate(kGunTemplate, BuildBoardGun);
  for (int kind = 1; kind <= 5; ++kind)
    qm::Assets::RegisterTemplate(BowsManager::kBoxTemplate + std::to_string(kind),
                                  [kind](Transform* parent) { return BuildBox(kind, parent); });
  for (const ParticleLook& look : kParticles)
    qm::Assets::RegisterTemplate(std::string(kParticleFolder) + look.name,
                                  [&look](Transform* parent) { return BuildParticle(look, parent); });
  qm::SceneLoader::RegisterScene(LoadSceneManager::ComposeScene, BuildMergeScene);
}

}  // namespace game
