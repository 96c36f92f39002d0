/*
 * Tests the panel stack: which operation each panel receives on push and pop, how panels open,
 * close and take taps, and how the singleton base finds its instance. Recording panels append
 * their operations to one shared list, and tests compare that list in order. The panels come from
 * templates supplied to the scene through AddPanels, and PanelManager creates instances from them
 * on request. Animation tests switch the time scale between 0 and 1 to tell effects on game time
 * from those on real time.
 */
#include <string>
#include <vector>

#include "FrameworkScene.h"
#include "framework/ComEventCenter.h"
#include "framework/CompoundObjectPool.h"
#include "framework/TipsPanel.h"

namespace {


// Shared by all recording panels, so the order between different panels is kept as well.
std::vector<std::string> calls;

// Records the four operations (and its making) and keeps the base behaviour.
class RecPanel : public PanelBase {
 public:
  std::string kind;
  void OnCreate() override {
    PanelBase::OnCreate();
    calls.push_back(kind + ".made");
  }
  void OnEnter() override {
    // Logged before the base runs, so anything the base sets off would come later in the list.
    calls.push_back(kind + ".enter");
    PanelBase::OnEnter();
  }
  void OnPause() override { calls.push_back(kind + ".pause"); }
  void OnResume() override { calls.push_back(kind + ".resume"); }
  void OnExit() override {
    calls.push_back(kind + ".exit");
    PanelBase::OnExit();
  }
};

// Root → "Back" (image, with a button when `blackBack`) → "Content" → "btn_Video" / "btn_Get".
qm::Template PanelTemplate(const std::string& kind, bool blackBack) {
  // kind and blackBack are captured by value because the builder runs after this function has
  // returned.
  return qm::Template{"Panels/" + kind, [kind, blackBack](qm::Transform* parent) {
                      auto* root = qm::Entity::CreateUI(kind, parent);
                      root->uiTransform()->Stretch();
                      auto* back = qm::Entity::CreateUI("Back", root->transform());
                      back->uiTransform()->Stretch();
                      // Starts fully transparent; opening the panel fades it in.
                      back->Add<qm::Image>()->color = qm::Color(0, 0, 0, 0);
                      if (blackBack) back->Add<qm::Button>();
                      auto* content = qm::Entity::CreateUI("Content", back->transform());
                      content->uiTransform()->SetSize({600, 800});
                      auto* video = qm::Entity::CreateUI("btn_Video", content->transform());
                      video->Add<qm::Image>();
                      auto* get = qm::Entity::CreateUI("btn_Get", content->transform());
                      get->Add<qm::Image>();
                      auto* label = qm::Entity::CreateUI("Text", get->transform());
                      label->Add<qm::Text>()->text = "Get";
                      // Hidden from the start, as DelayShowGetButton is what brings it up.
                      get->SetShown(false);
                      auto* panel = root->Add<RecPanel>();
                      // Set while building, because OnCreate already uses it in its log entry.
                      panel->kind = kind;
                      panel->blackBack = blackBack;
                      return root;
                    }};
}

class PanelStackTest : public qmtest::FrameworkScene {
 protected:
  void SetUp() override {
    // Cleared first, so that anything logged while the scene is built is kept.
    calls.clear();
    FrameworkScene::SetUp();
  }
  void AddPanels(std::vector<qm::Template>& panels) override {
    // Keeps the scene's own panels, among them the toast used below, and adds the recording ones.
    FrameworkScene::AddPanels(panels);
    panels.push_back(PanelTemplate("StorePanel", false));
    panels.push_back(PanelTemplate("SettingPanel", true));
  }
  // Null when the stack is empty or its top is another kind of panel, so tests assert it before
  // use.
  RecPanel* Top() { return dynamic_cast<RecPanel*>(Panels().GetPopPeek()); }
};

TEST_F(PanelStackTest, PushPausesTheTopBeforeMakingTheNextAndPopResumesIt) {
  Panels().PushPanel(ComPanelType::StorePanel);
  RecPanel* store = Top();
  ASSERT_NE(store, nullptr);
  EXPECT_EQ(store->entity()->name, "StorePanel(Clone)");
  EXPECT_EQ(store->transform()->parent()->entity()->name, "PopUpWindows");
  Panels().PushPanel(ComPanelType::SettingPanel);
  EXPECT_EQ(calls, (std::vector<std::string>{"StorePanel.made", "StorePanel.enter", "StorePanel.pause",
                                             "SettingPanel.made", "SettingPanel.enter"}));
  calls.clear();
  Panels().PopPanel();
  EXPECT_EQ(calls, (std::vector<std::string>{"SettingPanel.exit", "StorePanel.resume"}));
  EXPECT_EQ(Top(), store);
  calls.clear();
  Panels().PopPanel();
  EXPECT_EQ(calls, (std::vector<std::string>{"StorePanel.exit"}));
  EXPECT_EQ(Panels().GetPopPeek(), nullptr);
  calls.clear();
  // Popping an empty stack does nothing.
  Panels().PopPanel();
  EXPECT_TRUE(calls.empty());
}

TEST_F(PanelStackTest, PushingAKindTwiceStacksTheSameInstanceTwice) {
  Panels().PushPanel(ComPanelType::StorePanel);
  RecPanel* store = Top();
  Panels().PushPanel(ComPanelType::StorePanel);
  EXPECT_EQ(Top(), store);
  EXPECT_EQ(Panels().panelBases.size(), 2u);
  calls.clear();
  Panels().PopPanel();
  Panels().PopPanel();
  // Both stack entries are the same object, so the first pop makes it exit and then resume at
  // once.
  EXPECT_EQ(calls, (std::vector<std::string>{"StorePanel.exit", "StorePanel.resume", "StorePanel.exit"}));
  EXPECT_EQ(Panels().GetPopPeek(), nullptr);
}

TEST_F(PanelStackTest, AToastOverAnOpenPanelLeavesTheStackAlone) {
  Panels().PushPanel(ComPanelType::StorePanel);
  RecPanel* store = Top();
  calls.clear();
  // The text reaches the toast by way of the event, and the toast is shown without being pushed,
  // so the open panel is not paused.
  ComEventCenter::Broadcast(ComEventTypeEnum::ShowTips, "金币不足");
  auto* toast = dynamic_cast<TipsPanel*>(Panels().GetUI(ComPanelType::TipsPanel));
  ASSERT_NE(toast, nullptr);
  EXPECT_EQ(toast->entity()->name, "TipsPanel(Clone)");
  EXPECT_EQ(toast->tipsText->text, "金币不足");
  EXPECT_EQ(Panels().GetPopPeek(), store);
  EXPECT_EQ(Panels().panelBases.size(), 1u);
  EXPECT_TRUE(calls.empty());
}

TEST_F(PanelStackTest, ClearAllForgetsInstancesButKeepsTemplates) {
  Panels().PushPanel(ComPanelType::StorePanel);
  qm::Handle<PanelBase> first(Top());
  // The list's owner goes away: the template found before is still known.
  qm::Destroy(qm::Entity::Find("Controller"));
  Step();
  Panels().ClearAll();
  EXPECT_EQ(Panels().GetPopPeek(), nullptr);
  Panels().PushPanel(ComPanelType::StorePanel);
  ASSERT_NE(Top(), nullptr);
  EXPECT_NE(Top(), first.get());
  EXPECT_TRUE(first);  // the old instance stays with its scene
}

TEST_F(PanelStackTest, AMissingTemplateIsLookedUpAgainInTheNextScene) {
  engine->RegisterScene("next", [this] {
    BuildScene();
    // The new scene's list gains the template that the first scene lacked.
    qm::Entity::Find("Controller")->Get<qmtest::PanelListOwner>()->panels.push_back(
        PanelTemplate("ChartsPanel", false));
  });
  Panels().PushPanel(ComPanelType::StorePanel);
  qm::Console::TakeNew();
  calls.clear();
  Panels().PushPanel(ComPanelType::ChartsPanel);
  auto lines = qm::Console::TakeNew();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].text.find("\"ChartsPanel\""), std::string::npos) << lines[0].text;
  // The template is looked up before the top panel is touched, so a failed push leaves the stack
  // as it was.
  EXPECT_TRUE(calls.empty());  // the store panel was not paused
  EXPECT_EQ(Panels().panelBases.size(), 1u);

  qm::SceneLoader::LoadScene("next");
  Step();
  // Forgets the panels of the old scene before anything is pushed in the new one.
  Panels().ClearAll();
  Panels().PushPanel(ComPanelType::ChartsPanel);
  ASSERT_NE(Top(), nullptr);
  EXPECT_EQ(Top()->kind, "ChartsPanel");
  EXPECT_EQ(Top()->transform()->parent(), qm::Entity::Find("Canvas/PopUpWindows")->transform());
}

TEST_F(PanelStackTest, OpenAndCloseAnimateOnGameTime) {
  Panels().PushPanel(ComPanelType::StorePanel);
  RecPanel* store = Top();
  qm::Transform* content = store->content();
  auto* backdrop = store->backdrop()->entity()->Get<qm::Image>();
  // The root is at full size at once; it is the content that grows from zero.
  EXPECT_EQ(store->transform()->localScale(), qm::Vec3::one());
  EXPECT_EQ(content->localScale(), qm::Vec3::zero());
  qm::Time::SetScale(0);
  StepSeconds(1);
  EXPECT_EQ(content->localScale(), qm::Vec3::zero());
  qm::Time::SetScale(1);
  StepSeconds(0.25);
  EXPECT_NEAR(content->localScale().x, 1, 1e-4);
  EXPECT_NEAR(backdrop->color.a, 210.0 / 255, 1e-4);

  Panels().PopPanel();
  StepSeconds(0.25);
  // A closed panel is put away by scaling its root to zero. Its entity stays shown, so shownSelf
  // does not tell whether a panel is open.
  EXPECT_EQ(store->transform()->localScale(), qm::Vec3::zero());
  EXPECT_NEAR(content->localScale().x, 0, 1e-4);
  EXPECT_NEAR(backdrop->color.a, 0, 1e-4);
  EXPECT_TRUE(store->entity()->shownSelf());
}

TEST_F(PanelStackTest, ReopeningDuringTheCloseLeavesThePanelShown) {
  Panels().PushPanel(ComPanelType::StorePanel);
  StepSeconds(0.3);
  Panels().PopPanel();
  // Three frames lie well inside the closing animation. If its end still took effect after the
  // reopening, it would scale the root to zero.
  Step(3);
  Panels().PushPanel(ComPanelType::StorePanel);
  StepSeconds(0.3);
  EXPECT_EQ(Top()->transform()->localScale(), qm::Vec3::one());
  EXPECT_NEAR(Top()->content()->localScale().x, 1, 1e-4);
}

TEST_F(PanelStackTest, ClickingTheBackdropClosesOnlyPanelsThatAskForIt) {
  Panels().PushPanel(ComPanelType::StorePanel);
  Step();
  Drive("tap Canvas/PopUpWindows/StorePanel(Clone)/Back");
  // This panel was built without a button on its backdrop, so the tap leaves it open.
  EXPECT_NE(Panels().GetPopPeek(), nullptr);

  Panels().PushPanel(ComPanelType::SettingPanel);
  Step();
  calls.clear();
  Drive("tap Canvas/PopUpWindows/SettingPanel(Clone)/Back");
  EXPECT_EQ(calls, (std::vector<std::string>{"SettingPanel.exit", "StorePanel.resume"}));
  EXPECT_EQ(Top()->kind, "StorePanel");
}

TEST_F(PanelStackTest, VideoButtonPulsesOnRealTimeAndRestsOnGameTime) {
  Panels().PushPanel(ComPanelType::StorePanel);
  RecPanel* store = Top();
  qm::Transform* video = store->content()->Find("btn_Video");
  qm::Time::SetScale(0);  // a video or a pause
  store->PlayAdButtonAnimation(video->entity());
  // One pulse takes 0.6 s of real time, 0.3 s up to 1.1 and 0.3 s back to 1.
  StepSeconds(0.3);
  EXPECT_NEAR(video->localScale().x, 1.1, 1e-4);
  StepSeconds(0.3);
  EXPECT_NEAR(video->localScale().x, 1.0, 1e-4);
  StepSeconds(0.6);  // the second pulse
  EXPECT_EQ(store->playCount, 2);
  // At scale 0 the rest makes no progress, however long this takes.
  StepSeconds(5);  // the rest counts game time only
  EXPECT_NEAR(video->localScale().x, 1.0, 1e-4);
  EXPECT_FALSE(store->canPlay);

  qm::Time::SetScale(1);
  // The rest holds for 1.9 s of game time, and 0.25 s later a new pulse is under way with the
  // count back at 0.
  StepSeconds(1.9);
  EXPECT_NEAR(video->localScale().x, 1.0, 1e-4);
  StepSeconds(0.25);
  EXPECT_GT(video->localScale().x, 1.01f);
  EXPECT_EQ(store->playCount, 0);
}

TEST_F(PanelStackTest, CollectButtonComesLateOnGameTime) {
  Panels().PushPanel(ComPanelType::StorePanel);
  RecPanel* store = Top();
  qm::Entity* get = store->content()->Find("btn_Get")->entity();
  qm::Time::SetScale(0);
  store->StartRoutine(store->DelayShowGetButton(get));
  StepSeconds(3);
  EXPECT_FALSE(get->shownSelf());

  qm::Time::SetScale(1);
  // The button has just appeared, so its fade is still close to zero.
  StepSeconds(1.5);
  ASSERT_TRUE(get->shownSelf());
  auto* image = get->Get<qm::Image>();
  auto* text = get->GetInTree<qm::Text>();
  EXPECT_LT(image->color.a, 0.05f);
  StepSeconds(1.6);
  EXPECT_NEAR(image->color.a, 1, 1e-4);
  EXPECT_NEAR(text->color.a, 1, 1e-4);
  // The fade changes alpha and leaves the colour itself alone.
  EXPECT_EQ(image->color.r, 1);
}

// The singleton base.
using SingletonTest = qmtest::EngineTest;

TEST_F(SingletonTest, FirstRequestMakesTheHostAndLaterOnesReuseIt) {
  EXPECT_EQ(SingletonTypeName(typeid(PanelManager)), "PanelManager");
  // Nothing exists before the first request. The host's name is a fixed prefix plus the type name,
  // with a dot in place of the namespace colons.
  EXPECT_EQ(qm::Entity::Find("Vantle Single ofCompoundInterface.ObjectPool"), nullptr);
  CompoundInterface::ObjectPool* pool = CompoundInterface::ObjectPool::Instance();
  ASSERT_NE(pool, nullptr);
  EXPECT_EQ(pool->entity()->name, "Vantle Single ofCompoundInterface.ObjectPool");
  EXPECT_EQ(CompoundInterface::ObjectPool::Instance(), pool);
  PanelManager* panels = PanelManager::Instance();
  EXPECT_EQ(panels->entity()->name, "Vantle Single ofPanelManager");
}

TEST_F(SingletonTest, AComponentInTheSceneIsTakenAndASecondOneIsNot) {
  auto* first = qm::Entity::Create("A")->Add<PanelManager>();
  auto* second = qm::Entity::Create("B")->Add<PanelManager>();
  // The earlier component stays the instance, unlike the battle pool, where the last one created
  // takes over.
  EXPECT_EQ(PanelManager::Instance(), first);
  qm::Destroy(first->entity());
  Step();
  // The instance reads as gone; the next request takes the one still in the scene.
  EXPECT_EQ(PanelManager::Instance(), second);
}

}  // namespace
