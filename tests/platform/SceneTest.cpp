/*
 * Checks how scenes replace one another and how templates are cloned. A scene is registered as a
 * function that creates one marker entity, so finding that marker tells whose contents are alive.
 * A requested switch happens inside a later Step, whereas LoadSceneNow is used to have the first
 * scene in place at once.
 */
#include "platform/Engine.h"
#include "support/EngineFixture.h"

namespace {

class SceneTest : public qmtest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine->RegisterScene("one", [] { qm::Entity::Create("inOne"); });
    engine->RegisterScene("two", [] { qm::Entity::Create("inTwo"); });
  }
};

TEST_F(SceneTest, BackgroundLoadHoldsAtNinetyPercentUntilReleased) {
  engine->LoadSceneNow("one");
  auto op = qm::SceneLoader::LoadSceneInBackground("two");
  ASSERT_TRUE(op);
  // While this is false the load stops at 0.9 however many frames pass, and the old scene stays
  // complete. Once it is true, a single frame finishes the switch.
  op->allowSwitch = false;
  Step(200);
  EXPECT_FLOAT_EQ(op->progress, 0.9f);
  EXPECT_FALSE(op->done);
  EXPECT_EQ(qm::SceneLoader::CurrentScene()->name(), "one");
  EXPECT_NE(qm::Entity::Find("inOne"), nullptr);
  op->allowSwitch = true;
  Step();
  EXPECT_TRUE(op->done);
  EXPECT_EQ(qm::SceneLoader::CurrentScene()->name(), "two");
  EXPECT_EQ(qm::Entity::Find("inOne"), nullptr);
  EXPECT_NE(qm::Entity::Find("inTwo"), nullptr);
}

TEST_F(SceneTest, LoadTakesEffectAtTheEndOfTheFrameAndPersistentObjectsSurvive) {
  engine->LoadSceneNow("one");
  auto* keep = qm::Entity::Create("keeper");
  qm::KeepAcrossScenes(keep);
  // The handle turns false when its entity is destroyed, so it can be tested after the switch,
  // where a raw pointer would dangle.
  qm::Handle<qm::Entity> one(qm::Entity::Find("inOne"));
  qm::SceneLoader::LoadScene("two");
  EXPECT_TRUE(one);
  Step();
  EXPECT_FALSE(one);
  EXPECT_EQ(qm::Entity::Find("keeper"), keep);
  qm::SceneLoader::LoadScene("nowhere");  // unknown scenes are an error line, not a crash
  Step();
  EXPECT_EQ(qm::SceneLoader::CurrentScene()->name(), "two");
  EXPECT_EQ(qm::Console::all().back().type, qm::LineKind::Error);
}

TEST_F(SceneTest, TemplatesAreBuiltUnderTheirParentWithCloneNames) {
  // The builder must attach the new object to the given parent and return its root. Cloning adds
  // "(Clone)" to the root's name but not to its children, so "SKIN" is still found by its plain
  // name.
  qm::Assets::RegisterTemplate("Prefabs/box", [](qm::Transform* parent) {
    auto* go = qm::Entity::Create("box", parent);
    qm::Entity::Create("SKIN", go->transform());
    return go;
  });
  auto* parent = qm::Entity::Create("parent");
  qm::Entity* copy = qm::CloneTemplate(qm::Assets::LoadTemplate("Prefabs/box"), parent->transform());
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->name, "box(Clone)");
  EXPECT_EQ(copy->transform()->parent(), parent->transform());
  EXPECT_NE(copy->transform()->Find("SKIN"), nullptr);
  EXPECT_FALSE(qm::Assets::LoadTemplate("Prefabs/none").valid());
  // An unknown template may be passed on to cloning, which then returns null.
  EXPECT_EQ(qm::CloneTemplate(qm::Assets::LoadTemplate("Prefabs/none")), nullptr);
}

}  // namespace
