/*
 * Pins down the order in which the engine calls a script's callbacks as objects are created,
 * shown, hidden and destroyed. Probe scripts append "tag.Callback" to one shared log, and the
 * tests step the engine frame by frame and compare the log with the expected sequence. The log is
 * emptied between phases so that a comparison covers one phase alone. Lookup by path, name and tag
 * is tested here too.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "support/EngineFixture.h"

namespace {

// Lives at namespace scope so that probes can still write to it while the engine is being torn
// down.
std::vector<std::string> lifecycleCalls;

class Probe : public qm::Script {
 public:
  // Empty until the caller sets it, so a probe whose OnCreate runs inside Add logs ".OnCreate"
  // with nothing before the dot.
  std::string tag;
  void OnCreate() override { lifecycleCalls.push_back(tag + ".OnCreate"); }
  void OnEnable() override { lifecycleCalls.push_back(tag + ".OnEnable"); }
  void Start() override { lifecycleCalls.push_back(tag + ".Start"); }
  void Update() override { lifecycleCalls.push_back(tag + ".Update"); }
  void AfterUpdate() override { lifecycleCalls.push_back(tag + ".AfterUpdate"); }
  void OnDisable() override { lifecycleCalls.push_back(tag + ".OnDisable"); }
  void OnDestroy() override { lifecycleCalls.push_back(tag + ".OnDestroy"); }
};

// Makes another probe during its first Update.
class Spawner : public Probe {
 public:
  bool spawned = false;
  void Update() override {
    Probe::Update();
    // Spawns once only; without the flag every later frame would add another "late" probe and blur
    // the counts.
    if (spawned) return;
    spawned = true;
    auto* go = qm::Entity::Create("late");
    go->Add<Probe>()->tag = "late";  // outside a builder: OnCreate runs at once, before the tag is set
  }
};

class LifecycleTest : public qmtest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    lifecycleCalls.clear();
  }
};

TEST_F(LifecycleTest, SceneObjectsWakeTogetherThenStartBeforeTheirFirstUpdate) {
  engine->RegisterScene("s", [] {
    auto* a = qm::Entity::Create("a");
    a->Add<Probe>()->tag = "a";
    auto* b = qm::Entity::Create("b", a->transform());
    b->Add<Probe>()->tag = "b";
  });
  engine->LoadSceneNow("s");
  // Inside the scene builder the fields are set before OnCreate runs.
  EXPECT_EQ(lifecycleCalls, (std::vector<std::string>{"a.OnCreate", "a.OnEnable", "b.OnCreate", "b.OnEnable"}));
  lifecycleCalls.clear();
  Step();
  // The phases run across all objects: both probes start, then both update, then both get
  // AfterUpdate, parent before child in each phase.
  EXPECT_EQ(lifecycleCalls, (std::vector<std::string>{"a.Start", "b.Start", "a.Update", "b.Update", "a.AfterUpdate",
                                             "b.AfterUpdate"}));
}

TEST_F(LifecycleTest, ComponentMadeDuringUpdateStartsNextFrame) {
  auto* go = qm::Entity::Create("spawner");
  go->Add<Spawner>()->tag = "s";
  Step();  // s starts and spawns
  // Outside a builder OnCreate runs inside Add, before the tag was set.
  EXPECT_NE(std::find(lifecycleCalls.begin(), lifecycleCalls.end(), ".OnCreate"), lifecycleCalls.end());
  // A component made in the middle of a frame gets no Update in that same frame.
  EXPECT_EQ(std::count(lifecycleCalls.begin(), lifecycleCalls.end(), "late.Update"), 0);
  lifecycleCalls.clear();
  Step();
  // The late probe woke during the previous frame; it starts before its first Update.
  auto startIt = std::find(lifecycleCalls.begin(), lifecycleCalls.end(), "late.Start");
  auto updIt = std::find(lifecycleCalls.begin(), lifecycleCalls.end(), "late.Update");
  ASSERT_NE(startIt, lifecycleCalls.end());
  ASSERT_NE(updIt, lifecycleCalls.end());
  EXPECT_LT(startIt - lifecycleCalls.begin(), updIt - lifecycleCalls.begin());
}

TEST_F(LifecycleTest, DestroyTakesEffectAtTheEndOfTheFrameAndHandlesReadNull) {
  auto* go = qm::Entity::Create("victim");
  auto* child = qm::Entity::Create("child", go->transform());
  auto* p = child->Add<Probe>();
  p->tag = "c";
  Step();
  qm::Handle<qm::Entity> hGo(go), hChild(child);
  qm::Handle<Probe> hProbe(p);
  lifecycleCalls.clear();
  // Only the parent is destroyed; the child and its probe must go with it.
  qm::Destroy(go);
  EXPECT_TRUE(hGo);  // still there for the rest of the frame
  EXPECT_TRUE(hProbe);
  Step();
  EXPECT_FALSE(hGo);
  EXPECT_FALSE(hChild);
  EXPECT_FALSE(hProbe);
  EXPECT_EQ(hProbe.get(), nullptr);
  // The two ways of reading a dead handle differ: get() gives null, while the arrow operator
  // throws.
  EXPECT_THROW(hProbe->tag.size(), qm::TargetGone);
  // A destroyed object gets no more Update, and OnDisable comes before OnDestroy.
  EXPECT_EQ(lifecycleCalls, (std::vector<std::string>{"c.OnDisable", "c.OnDestroy"}));
  EXPECT_EQ(qm::Entity::Find("child"), nullptr);
}

TEST_F(LifecycleTest, DeactivationDisablesChildrenAndReactivationEnablesThem) {
  auto* root = qm::Entity::Create("root");
  auto* kid = qm::Entity::Create("kid", root->transform());
  kid->Add<Probe>()->tag = "k";
  Step();
  lifecycleCalls.clear();
  root->SetShown(false);
  EXPECT_FALSE(kid->shownInTree());
  // Hiding the root leaves the child's own flag alone, which is why showing the root again is
  // enough to bring the child back.
  EXPECT_TRUE(kid->shownSelf());
  Step();
  root->SetShown(true);
  Step();
  // The hidden frame adds no Update, and coming back does not repeat OnCreate or Start.
  EXPECT_EQ(lifecycleCalls, (std::vector<std::string>{"k.OnDisable", "k.OnEnable", "k.Update", "k.AfterUpdate"}));
}

TEST_F(LifecycleTest, ComponentOnInactiveObjectWakesWhenFirstActivated) {
  auto* go = qm::Entity::Create("off");
  // Hidden before the script is added, so even OnCreate is held back; by then the tag is set and
  // the log reads "x.OnCreate".
  go->SetShown(false);
  go->Add<Probe>()->tag = "x";
  Step();
  EXPECT_TRUE(lifecycleCalls.empty());
  go->SetShown(true);
  Step();
  EXPECT_EQ(lifecycleCalls.front(), "x.OnCreate");
  EXPECT_NE(std::find(lifecycleCalls.begin(), lifecycleCalls.end(), "x.Start"), lifecycleCalls.end());
}

TEST_F(LifecycleTest, FindByPathNameAndTag) {
  auto* canvas = qm::Entity::CreateUI("Canvas");
  auto* compose = qm::Entity::CreateUI("Compose", canvas->transform());
  auto* btn = qm::Entity::CreateUI("btn_Buy", compose->transform());
  btn->tag = "Space";
  EXPECT_EQ(qm::Entity::Find("Canvas/Compose/btn_Buy"), btn);
  EXPECT_EQ(qm::Entity::Find("btn_Buy"), btn);
  EXPECT_EQ(qm::Entity::FindTagged("Space"), btn);
  EXPECT_EQ(canvas->transform()->Find("Compose/btn_Buy"), btn->transform());
  compose->SetShown(false);
  // The scene search sees active objects only; a child search sees inactive ones too.
  EXPECT_EQ(qm::Entity::Find("Canvas/Compose/btn_Buy"), nullptr);
  EXPECT_EQ(canvas->transform()->Find("Compose/btn_Buy"), btn->transform());
  // The search begins at the object itself, so the canvas finds its own transform before any
  // child's.
  EXPECT_EQ(canvas->GetInTree<qm::UiTransform>(false), canvas->uiTransform());
}

TEST_F(LifecycleTest, EngineTeardownRunsOnDestroy) {
  qm::Entity::Create("a")->Add<Probe>()->tag = "a";
  Step();
  lifecycleCalls.clear();
  // Destroying the engine must send the closing callbacks to live objects without a further frame.
  engine.reset();
  EXPECT_EQ(lifecycleCalls, (std::vector<std::string>{"a.OnDisable", "a.OnDestroy"}));
}

}  // namespace
