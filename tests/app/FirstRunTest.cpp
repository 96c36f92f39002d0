// A new player's whole first run from an empty data folder, through the driver: the merge
// screen under the tutorial, the battle tutorial, the result screen, the tutorial's steps
// 2 to 6 back on the merge screen, and the save file after the finish.
#include <gtest/gtest.h>

#include <string>

#include "battle/BattleSceneFixture.h"
#include "battle/TutorialPanelForZhanDou.h"
#include "framework/PanelManager.h"
#include "merge/ComposeGameController.h"
#include "panels/progress/UnlockPanel.h"
#include "panels/tutorial/TutorialPanel.h"
#include "platform/io/DateTime.h"

namespace {

// Plays one continuous run in which each stage starts from the state the previous one left, so the
// steps cannot be reordered or split. Drive and Tap send input by object path and advance the
// game, while Scene, TopPanel and NowStep read back where it stands. ASSERT guards the points
// without which the later input would have no target, and EXPECT covers the rest. Scene changes
// are waited for with "until" and a few extra steps, because the new screen's objects must exist
// before they are read or tapped.
class FirstRun : public qmtest::BattleSceneTest {
 protected:
  std::string Scene() { return Query("scene")["scene"]; }
  // Gives an empty string when no popup is open, which the end of the run relies on.
  std::string TopPanel() {
    PanelBase* top = PanelManager::Instance()->GetPopPeek();
    return top ? top->entity()->name : "";
  }
  int NowStep() { return qm::Ensure(ComposeGameController::Instance(), "no merge screen")->NowStep; }
  void Tap(const std::string& path) {
    Drive("tap " + path);
    Step(2);
  }
  // The result screen's collect button that shows.
  std::string ShownCollect() {
    PanelBase* result = PanelManager::Instance()->GetUI(ComPanelType::SettleMentPanel);
    return result ? ShownIn(result->transform()) : "";
  }
  // Searches depth first and returns the path of the first of the two buttons that is visible
  // together with its parents, or an empty string if neither is.
  static std::string ShownIn(qm::Transform* t) {
    const std::string& name = t->entity()->name;
    if ((name == "GetButton" || name == "GetButton1") && t->entity()->shownInTree())
      return qm::Driver::PathOf(t->entity());
    for (qm::Transform* child : t->children())
      if (std::string found = ShownIn(child); !found.empty()) return found;
    return "";
  }
};

TEST_F(FirstRun, FromAnEmptyFolderThroughBothTutorialsToTheNormalHud) {
  engine->LoadSceneNow(game::FirstScene());
  Drive("until Canvas/Compose/Board/Bows 30");
  Step(3);
  ASSERT_EQ(Scene(), "demo");
  EXPECT_EQ(TopPanel(), "TutorialPanel(Clone)");
  EXPECT_EQ(NowStep(), 1);

  Tap(TutorialPanel::kStartButton);
  Drive("until Canvas/TutorialPanelForZhanDou 5");
  Step(2);
  ASSERT_EQ(Scene(), "Level0");
  TutorialPanelForZhanDou* battle = TutorialPanelForZhanDou::GetInstance();
  // The targets are taken in order, and each must already be showing when its turn comes; the 0.9
  // seconds after a hit give the next one time to appear.
  for (qm::Handle<qm::Entity>* target : {&battle->Target1, &battle->Target2, &battle->Target3}) {
    ASSERT_TRUE((*target)->shownSelf());
    ASSERT_TRUE(ShootDown((*target)->GetInTree<EnemyBase>(true)));
    StepSeconds(0.9);
  }
  EXPECT_EQ(SaveDataCom::Instance().XinShouLevel, 1);
  StepSeconds(1.5);
  // rfind from position 0 is a prefix test, so "SettleMentPanel(Clone)" passes.
  ASSERT_EQ(TopPanel().rfind("SettleMentPanel", 0), 0u) << TopPanel();
  StepSeconds(3.5);  // the collect button comes late
  const std::string collect = ShownCollect();
  ASSERT_FALSE(collect.empty());
  Tap(collect);
  Drive("until Canvas/Compose/Board/Bows 30");
  Step(3);
  ASSERT_EQ(Scene(), "demo");
  EXPECT_EQ(NowStep(), 2);
  EXPECT_EQ(TopPanel(), "TutorialPanel(Clone)");

  Tap(TutorialPanel::kBuyButton);
  EXPECT_EQ(NowStep(), 3);
  Drive("drag Canvas/Compose/Board/Spaces/1 Canvas/Compose/Board/Spaces/0");
  EXPECT_EQ(NowStep(), 4);
  Drive("until Canvas/PopUpWindows/UnlockPanel(Clone) 5");
  Step(2);
  EXPECT_EQ(TopPanel(), "UnlockPanel(Clone)");
  auto* unlock = dynamic_cast<UnlockPanel*>(PanelManager::Instance()->GetUI(ComPanelType::UnlockPanel));
  Tap(qm::Driver::PathOf(unlock->btn_Get1.get()));
  EXPECT_EQ(NowStep(), 5);
  // Read before the tap that finishes the tutorial, so the time saved by that tap can be measured
  // against it: one day is 86400 seconds, with 5 of tolerance for the steps between.
  const qm::DateTime finishedAt = qm::DateTime::Now();
  Tap(TutorialPanel::kBuyButton);
  EXPECT_EQ(NowStep(), 6);
  StepSeconds(0.5);
  PanelManager* panels = PanelManager::Instance();
  EXPECT_FALSE(panels->IsOpen(panels->GetUI(ComPanelType::TutorialPanel))) << "the tutorial closed";

  const nlohmann::json file = Query("file");
  ASSERT_TRUE(file.is_object());
  EXPECT_EQ(file["HaveComputeEnterGame"], true);
  EXPECT_EQ(file["XinShouLevel"], 1);
  const double ahead =
      (*qm::DateTime::ParseIso(file["EndlessAddTime"].get<std::string>()) - finishedAt).TotalSeconds();
  EXPECT_NEAR(ahead, 86400, 5);

  // From now on the HUD's buttons answer (once the battle's diamonds have flown in).
  StepSeconds(4);
  ASSERT_EQ(TopPanel(), "");
  Tap("btn_Shop");
  EXPECT_EQ(TopPanel(), "StorePanel(Clone)");
}

}  // namespace
