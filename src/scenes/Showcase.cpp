#include "scenes/Showcase.h"

#include <memory>
#include <string>

#include "framework/popups/UiBuild.h"
#include "merge/Clickable.h"
#include "merge/DisplayManager.h"
#include "merge/FloatMove.h"
#include "merge/GunBehaviourToShow.h"
#include "merge/PlaneToShow.h"
#include "merge/Rotate.h"
#include "merge/RotateBow.h"
#include "merge/ZhiyinAnim.h"
#include "platform/world/Camera.h"
#include "platform/Engine.h"
#include "scenes/GunShapes.h"
#include "scenes/WorldBuild.h"

namespace game {

namespace {

using namespace world;
using qm::Entity;
using qm::Transform;
using qm::Vec3;

constexpr const char* kModelFolder = "ComResources/3DPrefabs/Gun/";
constexpr const char* kHolderGraph = "ComResources/3DPrefabs/Show/Machine";
constexpr int kLevels = 50;
constexpr float kModelScale = 2.2f;
const Vec3 kStandTilt{-20, 30, 0};  // three quarters on, the top towards the camera below it
const Vec3 kSideOn{0, 90, 0};        // a model's turn: its barrel to the right
constexpr float kShowcaseFireLength = 0.03f;  // ends within the fastest shot interval
constexpr float kRestLength = 0.03f;  // ends within the fastest shot interval
constexpr float kRaiseLength = 0.2f;
constexpr float kIdleSeconds = 5;  // at rest between bursts
constexpr float kBackToRest = 0.8f;  // after the last shot
const Vec3 kGrip{0, 0, -0.2f};

std::string ModelGraphPath(int level) { return std::string(kModelFolder) + "Machine/" + std::to_string(level); }

// The model's own machine: at rest, now and then it raises the gun and fires a burst of
// its level; each shot is the recoil of "Fire", and the gun comes back to rest after it.
std::shared_ptr<qm::MotionGraph> ModelGraph(int level) {
  auto g = std::make_shared<qm::MotionGraph>();
  const Vec3 raised{0, 0.05f, 0}, kicked{0, 0.05f, -0.06f};
  qm::MotionState rest{"FireStart", {kRestLength, false, {{"Body", {{0, {}}}, {}}}, {}}};
  qm::MotionState show{"Show", {kRaiseLength, false, {{"Body", {{0, {}}, {kRaiseLength, raised}}, {}}}, {}}};
  show.clip.cues.push_back({kRaiseLength * 0.95f, "Fire", level, 0, ""});
  qm::MotionState fire{"Fire", {kShowcaseFireLength, false, {{"Body", {{0, kicked}, {kShowcaseFireLength, raised}}, {}}}, {}}};
  g->states = {rest, show, fire};
  g->transitions.push_back({"FireStart", "Show", {}, kIdleSeconds / kRestLength});
  g->transitions.push_back({"Fire", "FireStart", {}, kBackToRest / kShowcaseFireLength});
  return g;
}

// The holder's machine: one state per gun level, the model rising into place.
std::shared_ptr<qm::MotionGraph> HolderGraph() {
  auto g = std::make_shared<qm::MotionGraph>();
  for (int level = 1; level <= kLevels; ++level)
    g->states.push_back({std::to_string(level),
                         {0.35f, false, {{std::to_string(level), {{0, {0, -0.4f, 0}}, {0.35f, {}}}, {{0, {}}, {0.35f, kSideOn}}}}, {}}});
  return g;
}

// A showcase model: the gun side on, its barrel to the right, centred on the holder.
Entity* BuildModel(int level, Transform* parent) {
  Entity* model = Node(std::to_string(level).c_str(), parent);
  model->transform()->SetLocalEulerAngles(kSideOn);
  model->transform()->SetLocalScale(Vec3(1, 1, 1) * kModelScale);
  Transform* body = Node("Body", model->transform())->transform();
  const GunShape shape = BuildGunShape(level, body, kGrip, false);
  auto* behaviour = model->Add<GunBehaviourToShow>();
  behaviour->FirePoint = Node("FirePoint", shape.muzzles[0])->transform();
  behaviour->FireSound = qm::Assets::LoadSoundClip("ComResources/Audio/GunShot");
  behaviour->audiosource = model->Add<qm::SoundPlayer>();
  model->Add<qm::MotionPlayer>()->SetGraph(ModelGraphPath(level));
  return model;
}

// The plane that loops past the showcase, with its three markers.
void BuildPlane(Transform* root) {
  const Vec3 home{-1.9f, 2.3f, 7}, first{-0.6f, 2.6f, 8}, second{1.8f, 2.1f, 7.5f};
  Entity* plane = Node("Plane", root, home);
  plane->transform()->SetLocalEulerAngles({-10.56f, -137.8f, -8.65f});
  Figure(plane, "Showcase/Plane");
  auto* mover = plane->Add<PlaneToShow>();
  const Vec3 marks[] = {home, first, second};
  for (int i = 0; i < 3; ++i)
    mover->Pos[static_cast<size_t>(i)] = Node(("Pos" + std::to_string(i)).c_str(), root, marks[i])->transform();
}

}  // namespace

void RegisterShowcase() {
  qm::MotionGraph::Register(kHolderGraph, HolderGraph());
  for (int level = 1; level <= kLevels; ++level) {
    qm::MotionGraph::Register(ModelGraphPath(level), ModelGraph(level));
    qm::Assets::RegisterTemplate(kModelFolder + std::to_string(level),
                               [level](Transform* parent) { return BuildModel(level, parent); });
  }
}

Entity* BuildShowcase(Entity* area) {
  area->Add<Clickable>();
  Entity* root = Entity::Create("Showcase");
  Entity* cam = Node("Main Camera", root->transform());
  cam->tag = "MainCamera";
  cam->Add<qm::Camera>()->fieldOfView = 60;

  Entity* holder = Node("Show", root->transform());
  Transform* stand = Node("Stand", holder->transform())->transform();
  stand->SetLocalEulerAngles(kStandTilt);
  auto* showcase = root->Add<DisplayManager>();
  showcase->go = holder;
  showcase->ModelPos1 = {0, 1.25f, 5};
  showcase->ModelPos2 = {0, 1.5f, 5.4f};
  for (int level = 1; level <= kLevels; ++level) {
    Entity* model = qm::CloneTemplate(qm::Assets::LoadTemplate(kModelFolder + std::to_string(level)), stand);
    model->name = std::to_string(level);
    model->SetShown(false);
    showcase->WeaponList.emplace_back(model);
  }
  // The second pistol of the twin pair, held in the other hand, a little nearer the camera.
  Entity* left = Node("LeftHand7Gun", showcase->WeaponList[6]->transform());
  BuildPistol(7, left->transform(), {0.23f, kGrip.y, kGrip.z}, -1);
  left->SetShown(false);
  showcase->LeftHand7Gun = left;
  holder->Add<qm::MotionPlayer>()->SetGraph(kHolderGraph);

  BuildPlane(root->transform());
  Entity* star = FigureNode("Star", root->transform(), "Showcase/Star", {1.25f, 2.3f, 7});
  star->Add<Rotate>();
  Entity* fan = FigureNode("Fan", root->transform(), "Showcase/Fan", {-1.2f, 0.9f, 6});
  fan->transform()->SetLocalEulerAngles({90, 0, 0});
  fan->Add<RotateBow>()->speed = 90;
  Entity* balloon = FigureNode("Balloon", root->transform(), "Showcase/Balloon", {1.5f, 2.4f, 7});
  balloon->Add<FloatMove>();
  return root;
}

void BuildIdleHint(Entity* bows, Transform* board, Transform* buyButton) {
  using namespace ui;
  Entity* hand = Rect("Shou", board, {120, 120});
  Picture(hand, "UI/hand", false);
  hand->SetShown(false);
  Entity* buy = Rect("ZhiyinBuy", buyButton, {120, 120}, {90, 70});
  Picture(buy, "UI/hand", false);
  buy->SetShown(false);
  auto* hint = bows->Add<ZhiyinAnim>();
  hint->shouTr = hand->transform();
  hint->zhiyinBuy = buy;
}

}  // namespace game
