/*
 * Sets up the two tutorials in code: world nodes for the bandits, an overlay on the HUD canvas,
 * and one component on that overlay whose fields are pointed at the finished pieces. Each builder
 * expects the canvas to hold a child "PopUpWindows" already, since the overlay's place among its
 * siblings is taken from it. The file-local helpers make the bandits, hands and rings that the
 * builders arrange. The dummy of the swipe tutorial comes from the same bandit helper, but is
 * registered as a template instead of being placed directly.
 */
#include "scenes/TutorialScenes.h"

#include <string>

#include "battle/TutorialForLevel2.h"
#include "battle/TutorialPanelForZhanDou.h"
#include "battle/UIManager.h"
#include "enemies/EnemyBase.h"
#include "enemies/EnemyKinds.h"
#include "enemies/SceneEnemy.h"
#include "framework/ObjectPool.h"
#include "framework/popups/CnText.h"
#include "framework/popups/UiBuild.h"
#include "platform/Engine.h"
#include "platform/world/MotionPlayer.h"
#include "scenes/WorldBuild.h"

namespace game {

namespace {

using namespace ui;
using qm::Color;
using qm::Entity;
using qm::Transform;
using qm::Vec3;

constexpr int kTutorialEnemyLayer = 11;
const Color kTipColor = Color::FromBytes(255, 236, 120);

qm::Template BanditTemplate() {
  return qm::Assets::LoadTemplate(std::string(ObjectPool::kTemplateFolder) + "头套匪");
}

// A bandit of `kind` in a holder at `at`, facing the player.
Entity* StandingBandit(const char* name, Transform* parent, Vec3 at, bool tutorialRifle) {
  // The holder is what callers get back, so they can place, show or hide a bandit without knowing
  // how the clone under it is laid out.
  Entity* holder = world::Node(name, parent, at);
  Entity* host = qm::CloneTemplate(BanditTemplate(), holder->transform());
  // The template must have a child named "SKIN": it carries the enemy component, so everything
  // below works on it and not on the clone's root.
  Transform* skin = host->transform()->Find("SKIN");
  // The facing is set once toward a fixed point; nothing here turns the bandit again if the player
  // moves.
  skin->LookAt({0, 0, 0});
  EnemyBase* bandit = nullptr;
  if (tutorialRifle) {
    // Equip may give null; the bandit then gets neither state nor collider, but the holder is
    // still returned.
    bandit = EnemyKinds::Equip(skin->entity(), "AKEnemy");
    if (bandit) bandit->state = EnemyBase::EnemyState::Move;
  } else {
    // Equip is not called on this path, so the animation graph is set by hand, and the skin must
    // already carry a MotionPlayer.
    skin->entity()->Get<qm::MotionPlayer>()->SetGraph("EnemyPrefab/Animator/AKEnemy");
    auto* still = skin->entity()->Add<SceneEnemy>();
    still->Id = -1;
    bandit = still;
  }
  // Shared by both paths, which is why the still bandit is also kept as an EnemyBase pointer.
  if (bandit) bandit->SetCollider(kTutorialEnemyLayer);
  return holder;
}

// Returns the object to move and hands its picture back through `image`, which is written without
// a check and so must not be null.
Entity* Hand(const char* name, Transform* parent, qm::Vec2 at, qm::Image** image) {
  Entity* hand = Rect(name, parent, {150, 150}, at);
  *image = Picture(hand, "Icon/finger_open", false);
  // On a 150 by 150 picture this pivot lies 45 units along x and 135 along y, so a position given
  // to the hand is where the fingertip lands.
  hand->uiTransform()->SetPivot({0.3f, 0.9f});  // the fingertip
  return hand;
}

Entity* Ring(const char* name, Transform* parent, qm::Vec2 at) {
  Entity* ring = Rect(name, parent, {120, 120}, at);
  Picture(ring, "UI/ring_glow", false);
  return ring;
}

}  // namespace

void BuildBattleTutorial(Transform* world, UIManager* hud) {
  Entity* targets = world::Node("XinShouTargets", world);
  Entity* t1 = StandingBandit("Target1", targets->transform(), {0, 0, 18}, true);
  Entity* t2 = StandingBandit("Target2", targets->transform(), {-7, 0, 22}, true);
  Entity* t3 = StandingBandit("Target3", targets->transform(), {8, 0, 26}, true);
  // All three start hidden, the first included; this builder shows none of them.
  for (Entity* t : {t1, t2, t3}) t->SetShown(false);

  Transform* canvas = hud->entity()->transform();
  Entity* overlay = Stretched("TutorialPanelForZhanDou", canvas);
  // Above the HUD, below the popups.
  overlay->transform()->SetIndexInParent(canvas->Find("PopUpWindows")->indexInParent());
  Transform* o = overlay->transform();
  Entity* hint = Stretched("Hint", o);
  qm::Text* tip = BoldLabel(Rect("Tip", hint->transform(), {900, 100}, {0, 520}), 56, kTipColor);
  Cn(tip, "滑动瞄准，枪会自动开火")->text = "Swipe to aim, the gun fires by itself";
  // The arrow picture points down; turned a quarter each way they point out to the sides.
  Entity* left = Rect("JianTouLeft", hint->transform(), {90, 90}, {-200, 0});
  Picture(left, "UI/jiantou_arrow_orange", false);
  left->transform()->SetLocalEulerAngles({0, 0, -90});
  Entity* right = Rect("JianTouRight", hint->transform(), {90, 90}, {200, 0});
  Picture(right, "UI/jiantou_arrow_orange", false);
  right->transform()->SetLocalEulerAngles({0, 0, 90});

  Entity* step1 = Stretched("Step1Obj", o);
  step1->SetShown(false);
  Entity* quan1 = Ring("Quan1", step1->transform(), {});
  // Hidden separately from its step, so showing Step1Obj alone does not bring up the ring.
  quan1->SetShown(false);
  qm::Image* finger1 = nullptr;
  Entity* hand1 = Hand("Finger1", step1->transform(), {}, &finger1);

  Entity* step2 = Stretched("Step2Obj", o);
  step2->SetShown(false);
  // Unlike Quan1, this is a plain frame with the ring as a child, so the frame can be handled
  // apart from its picture. The hand below uses the same position, which puts the fingertip at the
  // ring's centre.
  Entity* quan2 = Rect("Quan2", step2->transform(), {160, 160}, {0, -300});
  Ring("Image", quan2->transform(), {});
  qm::Image* finger2Image = nullptr;
  Entity* hand2 = Hand("Finger2", step2->transform(), {0, -300}, &finger2Image);

  // The fields are filled only after Add returns, so code that runs inside Add would still find
  // them unset.
  auto* tutorial = overlay->Add<TutorialPanelForZhanDou>();
  tutorial->Target1 = t1;
  tutorial->Target2 = t2;
  tutorial->Target3 = t3;
  tutorial->Finger1 = hand1;
  tutorial->ShouZhi = finger1;
  tutorial->fingerSprite1 = qm::Assets::LoadSprite("Icon/finger_open");
  tutorial->fingerSprite2 = qm::Assets::LoadSprite("Icon/finger_press");
  tutorial->Quan1 = quan1;
  // The crosshair belongs to the HUD and must exist before this builder runs.
  tutorial->Aim = canvas->Find("Crosshair");
  tutorial->Tip = tip;
  tutorial->Step1Obj = step1;
  tutorial->Step2Obj = step2;
  tutorial->JianTouLeft = left;
  tutorial->JianTouRight = right;
  tutorial->Finger2 = hand2;
  tutorial->Quan2 = quan2;
}

void BuildSwipeTutorial(Entity* director, UIManager* hud) {
  // Both the player and "World" are looked up by name, so they have to be in the scene before this
  // call.
  Transform* player = Entity::Find("Game/Player")->transform();
  Entity* world = Entity::Find("World");
  // The dummy stands about 20 degrees to the right of the view.
  Entity* dummyParent = world::Node("GuaiParent", world->transform(), {12, 1.02f, 20});
  // Half a turn, so a child without a rotation of its own looks back along the holder's negative
  // z.
  dummyParent->transform()->SetLocalEulerAngles({0, 180, 0});

  Transform* canvas = hud->entity()->transform();
  Entity* overlay = Stretched("TutorialForLevel2", canvas);
  overlay->transform()->SetIndexInParent(canvas->Find("PopUpWindows")->indexInParent());
  Transform* o = overlay->transform();
  Entity* arrow = Rect("JianTou", o, {420, 90}, {150, 200});
  qm::Image* fill = Picture(arrow, "UI/swipe_arrow_orange", false);
  // A filled picture shows only the share given by fillAmount: nothing at 0, half the arrow at
  // 0.5, all of it at 1.
  fill->type = qm::Image::Type::Filled;
  fill->fillAmount = 0;
  // A marker without a picture. It lies at the same height as the ring and finger, so the way from
  // -60 to 340 is a level stroke of 400 units.
  Entity* goal = Rect("Target", o, {10, 10}, {340, -250});
  Entity* quan = Ring("Quan", o, {-60, -250});
  quan->SetShown(false);
  qm::Image* fingerImage = nullptr;
  Entity* finger = Hand("Finger", o, {-60, -250}, &fingerImage);
  Entity* tip1 = Rect("Tip1", o, {900, 100}, {0, 520});
  Cn(BoldLabel(tip1, 56, kTipColor), "滑动屏幕，转身环顾四周")->text = "Swipe to turn and look around";
  // Scaled to nothing instead of hidden: the object stays active and appears as its scale grows,
  // while Tip2 needs SetShown.
  tip1->transform()->SetLocalScale({0, 0, 0});
  Entity* tip2 = Rect("Tip2", o, {900, 100}, {0, 420});
  Cn(BoldLabel(tip2, 52, Color::white()), "射击匪徒！")->text = "Shoot the bandit!";
  tip2->SetShown(false);
  Entity* start = Rect("StartBtn", o, {440, 130}, {0, -620});
  // The only picture here that takes the pointer, as the button needs it; the hint pictures pass
  // false so that they do not catch the player's swipes.
  qm::Image* face = Picture(start, "UI/btn_wide_orange", true);
  auto* button = start->Add<qm::Button>();
  button->faceGraphic = face;
  Cn(BoldLabel(Rect("Text", start->transform(), {440, 130}), 52), "开始")->text = "Start";

  auto* tutorial = overlay->Add<TutorialForLevel2>();
  tutorial->Finger = finger;
  tutorial->Quan = quan;
  tutorial->JianTou = fill;
  tutorial->Target = goal->transform();
  tutorial->Tip1 = tip1;
  tutorial->Tip2 = tip2;
  tutorial->Player = player;
  tutorial->GuaiParent = dummyParent->transform();
  tutorial->StartBtn = button;
  director->SetShown(false);
  tutorial->Guai1 = director;
}

void RegisterTutorialTemplates() {
  // Registers a recipe, not an object: each call of the lambda builds a new holder at the parent's
  // origin, with the still kind of bandit in it.
  qm::Assets::RegisterTemplate(TutorialForLevel2::kDummyTemplate, [](Transform* parent) {
    return StandingBandit("XinShouGuai", parent, {}, false);
  });
}

}  // namespace game
