/*
 * Checks components in a scene: adding them by a registered name, listing the enabled ones, and
 * turning a world canvas with the camera. Small scripts serve as the components, one derived from
 * the other, so lookups by base type are covered too. Start calls and canvas turning are checked
 * after a Step, while adding and listing take effect without one.
 */
#include "platform/world/Camera.h"
#include "platform/core/ComponentTypes.h"
#include "platform/Engine.h"
#include "platform/world/WorldCanvas.h"
#include "support/EngineFixture.h"

namespace {

using SceneComponentsTest = qmtest::EngineTest;

class Bandit : public qm::Script {
 public:
  int started = 0;
  void Start() override { ++started; }
};
class RifleBandit final : public Bandit {};

TEST_F(SceneComponentsTest, ComponentsAddedByTypeNameBehaveAsTheirType) {
  // The registered name is free text and need not match the class. An unknown name gives null and
  // adds nothing, which the component count at the end confirms.
  qm::ComponentTypes::Register<RifleBandit>("AKEnemy");
  auto* skin = qm::Entity::Create("SKIN");
  auto* made = qm::ComponentTypes::Add(skin, "AKEnemy");
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(skin->Get<RifleBandit>(), made);
  Step();
  EXPECT_EQ(skin->Get<Bandit>()->started, 1);  // a full behaviour: it started
  EXPECT_EQ(qm::ComponentTypes::Add(skin, "NoSuchEnemy"), nullptr);
  EXPECT_EQ(skin->GetAll<qm::Component>().size(), 2u);  // the transform and the bandit
}

TEST_F(SceneComponentsTest, ActiveComponentsComeInHierarchyOrder) {
  auto* game = qm::Entity::Create("Game");
  auto* a = qm::Entity::Create("a", game->transform())->Add<Bandit>();
  auto* later = qm::Entity::Create("later")->Add<Bandit>();
  auto* b = qm::Entity::Create("b", game->transform())->Add<RifleBandit>();
  auto* off = qm::Entity::Create("off", game->transform())->Add<Bandit>();
  off->SetEnabled(false);
  auto* hidden = qm::Entity::Create("hidden", a->transform())->Add<Bandit>();
  hidden->entity()->SetShown(false);
  // "later" was created before "b" but comes last, since the children of "Game" precede the next
  // root. The disabled component and the one on a hidden object are left out, and the derived type
  // is found through its base.
  EXPECT_EQ(qm::FindEnabled<Bandit>(), (std::vector<Bandit*>{a, b, later}));
  EXPECT_EQ(qm::FindEnabled<Bandit>(), qm::FindEnabled<Bandit>());
}

TEST_F(SceneComponentsTest, WorldCanvasTurnsParallelToTheMainCameraAfterTheFrame) {
  auto* camGo = qm::Entity::Create("Main Camera");
  camGo->tag = "MainCamera";
  camGo->Add<qm::Camera>();
  camGo->transform()->SetLocalEulerAngles({15, 200, 0});
  auto* bar = qm::Entity::Create("Canvas");
  bar->transform()->SetPosition({4, 2, 9});
  auto* canvas = bar->Add<qm::WorldCanvas>();
  Step();
  // The canvas copies the camera's orientation, so its own position plays no part. `want` is a
  // value and keeps the camera's first direction, which the last check needs after the camera has
  // turned away.
  qm::Vec3 f = bar->transform()->forward(), want = camGo->transform()->forward();
  EXPECT_NEAR(qm::Vec3::Angle(f, want), 0, 1e-2f);
  EXPECT_NEAR(qm::Vec3::Angle(bar->transform()->up(), camGo->transform()->up()), 0, 1e-2f);
  canvas->faceCamera = false;
  camGo->transform()->SetLocalEulerAngles({0, 0, 0});
  Step();
  EXPECT_NEAR(qm::Vec3::Angle(bar->transform()->forward(), want), 0, 1e-2f);  // left as it was
}

}  // namespace
