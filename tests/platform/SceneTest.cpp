#include "platform/Engine.h"
#include "support/EngineFixture.h"

namespace {

class SceneTest : public qmtest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine->RegisterScene("one", [] { qm::GameObject::Create("inOne"); });
    engine->RegisterScene("two", [] { qm::GameObject::Create("inTwo"); });
  }
};

TEST_F(SceneTest, BackgroundLoadHoldsAtNinetyPercentUntilReleased) {
  engine->LoadSceneNow("one");
  auto op = qm::SceneManager::LoadSceneAsync("two");
  ASSERT_TRUE(op);
  op->allowSceneActivation = false;
  Step(200);
  EXPECT_FLOAT_EQ(op->progress, 0.9f);
  EXPECT_FALSE(op->isDone);
  EXPECT_EQ(qm::SceneManager::GetActiveScene()->name(), "one");
  EXPECT_NE(qm::GameObject::Find("inOne"), nullptr);
  op->allowSceneActivation = true;
  Step();
  EXPECT_TRUE(op->isDone);
  EXPECT_EQ(qm::SceneManager::GetActiveScene()->name(), "two");
  EXPECT_EQ(qm::GameObject::Find("inOne"), nullptr);
  EXPECT_NE(qm::GameObject::Find("inTwo"), nullptr);
}

TEST_F(SceneTest, LoadTakesEffectAtTheEndOfTheFrameAndPersistentObjectsSurvive) {
  engine->LoadSceneNow("one");
  auto* keep = qm::GameObject::Create("keeper");
  qm::DontDestroyOnLoad(keep);
  qm::Handle<qm::GameObject> one(qm::GameObject::Find("inOne"));
  qm::SceneManager::LoadScene("two");
  EXPECT_TRUE(one);
  Step();
  EXPECT_FALSE(one);
  EXPECT_EQ(qm::GameObject::Find("keeper"), keep);
  qm::SceneManager::LoadScene("nowhere");  // unknown scenes are an error line, not a crash
  Step();
  EXPECT_EQ(qm::SceneManager::GetActiveScene()->name(), "two");
  EXPECT_EQ(qm::Console::all().back().type, qm::LogType::Error);
}

TEST_F(SceneTest, TemplatesAreBuiltUnderTheirParentWithCloneNames) {
  qm::Resources::RegisterPrefab("Prefabs/box", [](qm::Transform* parent) {
    auto* go = qm::GameObject::Create("box", parent);
    qm::GameObject::Create("SKIN", go->transform());
    return go;
  });
  auto* parent = qm::GameObject::Create("parent");
  qm::GameObject* copy = qm::Instantiate(qm::Resources::LoadPrefab("Prefabs/box"), parent->transform());
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->name, "box(Clone)");
  EXPECT_EQ(copy->transform()->parent(), parent->transform());
  EXPECT_NE(copy->transform()->Find("SKIN"), nullptr);
  EXPECT_FALSE(qm::Resources::LoadPrefab("Prefabs/none").valid());
  EXPECT_EQ(qm::Instantiate(qm::Resources::LoadPrefab("Prefabs/none")), nullptr);
}

}  // namespace
