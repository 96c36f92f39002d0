// The merge tutorial on the merge scene, played through the driver after the won battle
// tutorial: the highlighted control of each step, the steps' locks and their way out, the
// finish and its save, the developer key and the quit in the middle.
#include <gtest/gtest.h>

#include <iterator>
#include <map>
#include <string>

#include "framework/PanelManager.h"
#include "merge/MergeSceneFixture.h"
#include "panels/progress/UnlockPanel.h"
#include "panels/tutorial/TutorialPanel.h"
#include "platform/io/DateTime.h"
#include "platform/io/Settings.h"
#include "platform/ui/UI.h"

using qmtest::MergeSceneTest;

// Plays the tutorial through taps, drags and key presses, then reads back the step number, the
// draw order of the controls and guns, whether controls take the pointer, and the saved file. A
// test builds a record with BackFromBattle and starts the scene on it, in most cases through
// StartTutorial; TapBuy, DragSpaces and CollectUnlock then carry the tutorial from step 2 towards
// step 6. The calls depend on that order, since each one acts on the board and the step left by
// the one before.
class MergeTutorial : public MergeSceneTest {
 protected:
  // Back from the won battle tutorial with one level-1 gun on the board.
  static SaveDataCom BackFromBattle(double coins = 20000) {
    SaveDataCom r = SaveDataCom::GetDefaultSaveData();
    r.XinShouLevel = 1;
    r.NowLevel = 1;
    r.CoinsNum = coins;
    // The index is the space and the value is the gun's level minus one, with -1 for an empty
    // space, so this is a single level-1 gun on space 0.
    r.SpaceUseList = std::vector<int>{0, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    return r;
  }
  // Starts the merge scene and lets the tutorial's panel reach the step of the record.
  void StartTutorial(const SaveDataCom& r) {
    Start(r);
    Step(2);
  }
  PanelBase* Top() { return PanelManager::Instance()->GetPopPeek(); }
  // Null when the panel manager holds no such panel, so tests establish that the tutorial has
  // started before they reach through the pointer.
  TutorialPanel* Panel() { return dynamic_cast<TutorialPanel*>(PanelManager::Instance()->GetUI(ComPanelType::TutorialPanel)); }
  bool TutorialOpen() { return PanelManager::Instance()->IsOpen(Panel()); }
  // A control without a canvas of its own reads as 0.
  static int Order(const char* path) {
    auto* c = qm::Ensure(qm::Entity::Find(path))->Get<qm::Canvas>();
    return c ? c->drawOrder : 0;
  }
  // Looks only at the control's own alpha group: without one the control counts as open to the
  // pointer, and a group on a parent is not considered.
  static bool Input(const char* path) {
    auto* g = qm::Ensure(qm::Entity::Find(path))->Get<qm::AlphaGroup>();
    return !g || g->blocksPointer;
  }
  // Finds the gun by the space it occupies, not by its name or place among the children, and gives
  // -1 when no gun stands there.
  int GunOrder(int space) {
    for (qm::Transform* child : qm::Entity::Find(kBows)->transform()->children()) {
      // A gun used up by a merge can still be among the children while its destruction is pending;
      // without that check its old raised order could be read in place of the merged gun's.
      auto* gun = child->entity()->Get<CompoundInterface::Draggable>();
      if (gun && gun->currentOccupiedSpace.get() == SpaceObject(space) && !child->entity()->destroyPending())
        return child->entity()->Get<qm::Canvas>()->drawOrder;
    }
    return -1;
  }
  void TapBuy() { Drive(std::string("tap ") + TutorialPanel::kBuyButton); }
  // Needs a merge that makes a new best gun just before it, because it waits for the popup to
  // exist. It taps btn_Get1, the one collect button the popup shows during the tutorial.
  void CollectUnlock() {
    Drive("until Canvas/PopUpWindows/UnlockPanel(Clone) 5");
    Step(2);
    auto* unlock = dynamic_cast<UnlockPanel*>(PanelManager::Instance()->GetUI(ComPanelType::UnlockPanel));
    Drive("tap " + qm::Driver::PathOf(unlock->btn_Get1.get()));
    Step(2);
  }
};

TEST_F(MergeTutorial, StepsTwoToSixRaiseOneControlEachThenFinishSaveAndClose) {
  StartTutorial(BackFromBattle());
  EXPECT_EQ(Controller().NowStep, 2);
  ASSERT_TRUE(TutorialOpen());
  EXPECT_EQ(Top(), Panel());
  EXPECT_TRUE(Panel()->Step2Obj->shownSelf());
  // The highlighted control is drawn at the raised order, while the others stay at normal order
  // and their groups refuse the pointer.
  EXPECT_EQ(Order(TutorialPanel::kBuyButton), TutorialPanel::kRaisedOrder);
  EXPECT_EQ(Order(TutorialPanel::kStartButton), TutorialPanel::kNormalOrder);
  EXPECT_FALSE(Input(TutorialPanel::kStartButton));

  TapBuy();
  Step(2);
  EXPECT_EQ(Controller().NowStep, 3);
  EXPECT_EQ(SpaceList()[1], 0) << "the bought gun stands on the first free space";
  EXPECT_TRUE(Panel()->Step3Obj->shownSelf());
  EXPECT_EQ(Order(TutorialPanel::kBuyButton), TutorialPanel::kNormalOrder);
  EXPECT_FALSE(Input(TutorialPanel::kBuyButton));
  EXPECT_EQ(GunOrder(0), TutorialPanel::kRaisedOrder);
  EXPECT_EQ(GunOrder(1), TutorialPanel::kRaisedOrder);

  // The gun from space 1 is dropped on space 0, so the merged gun is looked up on space 0 further
  // down.
  DragSpaces(1, 0);
  EXPECT_EQ(Controller().NowStep, 4);
  // Read after the first purchase and the merge, so the comparison covers the tap during step 4
  // alone.
  const double coins = Save().CoinsNum;
  TapBuy();
  EXPECT_EQ(Save().CoinsNum, coins) << "the quick buy does nothing during step 4";
  CollectUnlock();
  EXPECT_EQ(Controller().NowStep, 5);
  EXPECT_EQ(GunOrder(0), TutorialPanel::kNormalOrder) << "the merged gun is a new gun at normal order";
  EXPECT_TRUE(Panel()->Step5Obj->shownSelf());
  EXPECT_EQ(Order(TutorialPanel::kBuyButton), TutorialPanel::kRaisedOrder);
  EXPECT_TRUE(Input(TutorialPanel::kBuyButton));

  // Taken before the tap that finishes the tutorial, as the saved EndlessAddTime is measured from
  // here: 86400 s is one day, and the tolerance of 5 s covers the time the steps take.
  const qm::DateTime before = qm::DateTime::Now();
  TapBuy();
  Step(2);
  EXPECT_EQ(Controller().NowStep, 6);
  EXPECT_TRUE(Save().HaveComputeEnterGame);
  EXPECT_FALSE(TutorialOpen());
  EXPECT_EQ(Order(TutorialPanel::kBuyButton), TutorialPanel::kNormalOrder);
  EXPECT_TRUE(Input(TutorialPanel::kStartButton));
  EXPECT_TRUE(Input(TutorialPanel::kTiLiDisplay));
  // Written at once, without a save point.
  const nlohmann::json file = Query("file");
  EXPECT_EQ(file["HaveComputeEnterGame"], true);
  EXPECT_EQ(file["XinShouLevel"], 1);
  const double ahead = (*qm::DateTime::ParseIso(file["EndlessAddTime"].get<std::string>()) - before).TotalSeconds();
  EXPECT_NEAR(ahead, 86400, 5);
}

TEST_F(MergeTutorial, AMergeStepWithoutAPairLetsTheQuickBuyBuyTheMissingGun) {
  StartTutorial(BackFromBattle(0));
  TapBuy();  // too few coins: nothing bought, and still the next step
  Step(2);
  ASSERT_EQ(Controller().NowStep, 3);
  ASSERT_EQ(SpaceList()[1], -1);
  EXPECT_EQ(Order(TutorialPanel::kBuyButton), TutorialPanel::kRaisedOrder) << "no pair: the quick buy is raised";
  EXPECT_TRUE(Input(TutorialPanel::kBuyButton));

  // The step is still 3, so this purchase supplies the missing gun instead of moving the tutorial
  // on.
  Drive("set CoinsNum 20000");
  TapBuy();
  Step(2);
  const std::map<int, std::string> board = Board();
  ASSERT_EQ(board.size(), 2u);
  // The map is sorted by space and the first gun stands on space 0, so with two entries the last
  // one is the bought gun: keys 0 and 7 would give 7.
  const int bought = std::prev(board.end())->first;  // on a random free space
  EXPECT_EQ(Order(TutorialPanel::kBuyButton), TutorialPanel::kNormalOrder) << "a pair again: lowered";
  EXPECT_EQ(GunOrder(bought), TutorialPanel::kRaisedOrder) << "the bought gun is raised with the other";
  DragSpaces(bought, 0);
  EXPECT_EQ(Controller().NowStep, 4);
}

TEST_F(MergeTutorial, AMergeThatOpensNoUnlockPopupMovesOnOnceTheMergeIsOver) {
  SaveDataCom r = BackFromBattle();
  r.MaxGunLevel = 2;  // level 2 is known already: its merge unlocks nothing
  // The pair is on the board from the start because the purchase is needed only to leave step 2;
  // the drag then merges these two guns.
  r.SpaceUseList = std::vector<int>{0, 0, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
  StartTutorial(r);
  TapBuy();
  Step(2);
  ASSERT_EQ(Controller().NowStep, 3);
  DragSpaces(1, 0);
  ASSERT_EQ(Controller().NowStep, 4);
  // Nothing is tapped here: with no popup to collect from, the passing of time alone has to bring
  // step 4 to step 5.
  StepSeconds(1.5);
  EXPECT_FALSE(PanelManager::Instance()->IsOpen(PanelManager::Instance()->GetUI(ComPanelType::UnlockPanel)));
  EXPECT_EQ(Controller().NowStep, 5);
  EXPECT_TRUE(Panel()->Step5Obj->shownSelf());
}

TEST_F(MergeTutorial, TheSpaceKeyStepsOnlyWithTheDeveloperSettingAndTheFinishClosesOnlyItsPanel) {
  qm::Settings::Set("developer", false);
  Start(BackFromBattle());
  Drive("key down Space");
  Drive("key up Space");
  EXPECT_EQ(Controller().NowStep, 2);

  qm::Settings::Set("developer", true);
  Drive("key down Space");
  Drive("key up Space");
  EXPECT_EQ(Controller().NowStep, 3);
  // Stops at step 5 so that the finishing press is left for later. The limit of three presses
  // keeps a stuck step from looping forever, and the assertion after the loop reports it.
  for (int i = 0; i < 3 && Controller().NowStep < 5; ++i) {
    Drive("key down Space");
    Drive("key up Space");
    Step(2);
  }
  ASSERT_EQ(Controller().NowStep, 5);
  // Puts another popup on top of the tutorial before the last press. A finish that simply popped
  // the top of the stack would take this one and leave the tutorial open.
  PanelManager::Instance()->PushPanel(ComPanelType::SettingPanel);
  PanelBase* settings = Top();
  Drive("key down Space");
  Drive("key up Space");
  Step(2);
  EXPECT_TRUE(Save().HaveComputeEnterGame);
  EXPECT_FALSE(TutorialOpen());
  EXPECT_EQ(Top(), settings) << "the popup above the tutorial stays open";
}

// The file after a quit in the step reached by `buys` quick buys (one: step 3; two with
// the merge and the collect between them: step 5).
class MergeTutorialQuit : public MergeTutorial, public ::testing::WithParamInterface<bool> {};

TEST_P(MergeTutorialQuit, KeepsTheFinishOnlyInTheLastStep) {
  // False quits at step 3, true goes on through the merge and the collect and quits at step 5.
  const bool lastStep = GetParam();
  StartTutorial(BackFromBattle());
  TapBuy();
  Step(2);
  ASSERT_EQ(Controller().NowStep, 3);
  if (lastStep) {
    DragSpaces(1, 0);
    CollectUnlock();
    ASSERT_EQ(Controller().NowStep, 5);
  }
  Drive("quit");
  const nlohmann::json file = Query("file");
  if (lastStep) {
    // Fatal on purpose: the lookups below need an object and must not run on a null file.
    ASSERT_TRUE(file.is_object()) << "the quit at step 5 finishes the tutorial and saves";
    EXPECT_EQ(file["HaveComputeEnterGame"], true);
    EXPECT_EQ(file["XinShouLevel"], 1);
  } else {
    EXPECT_TRUE(file.is_null()) << "the quit before the end deletes the file: " << file;
  }
}

// The generator turns the parameter into the test name, so the two runs end in AtStep3 and AtStep5
// instead of a bare index.
INSTANTIATE_TEST_SUITE_P(Steps, MergeTutorialQuit, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? std::string("AtStep5") : std::string("AtStep3"); });
