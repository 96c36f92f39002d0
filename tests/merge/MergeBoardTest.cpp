// The merge board played through the automation driver: start-up from the save file,
// drag and drop (move, merge, swap, recycle, showcase), the factory events and the coin
// tick.
#include <gtest/gtest.h>

#include <cmath>

#include "framework/ComEventCenter.h"
#include "framework/PanelManager.h"
#include "framework/SaveManagerCom.h"
#include "merge/BowsManager.h"
#include "merge/SpacesManager.h"
#include "merge/MergeSceneFixture.h"
#include "platform/core/Random.h"

using qmtest::MergeSceneTest;
using CompoundInterface::Draggable;

namespace {

// Builds a full space list of 12 entries from its first few. An entry is the gun's level minus
// one, and -1 is an empty space: Spaces({2, 2, 0}) holds two level-3 guns, a level-1 gun and nine
// empty spaces.
std::vector<int> Spaces(std::initializer_list<int> head) {
  std::vector<int> list(head);
  list.resize(12, -1);
  return list;
}

TEST_F(MergeSceneTest, FirstRunShowsOneGunOnAFourSpaceBoard) {
  StartOnFile();  // no save file: the first-run record
  EXPECT_EQ(SpaceList(), Spaces({0}));
  EXPECT_EQ(Board(), (std::map<int, std::string>{{0, "0"}}));
  auto* spaces = qm::Entity::Find("Canvas/Compose/Board/Spaces");
  ASSERT_EQ(spaces->transform()->childCount(), 4);
  // A space is named after its index in the list, in child order; other tests turn the name back
  // into the index.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(spaces->transform()->GetChild(i)->entity()->name, std::to_string(i));
  EXPECT_FLOAT_EQ(spaces->uiTransform()->rect().width, 650);
  EXPECT_TRUE(Occupied(0));
  EXPECT_FALSE(Occupied(1));
  nlohmann::json label = Query("get " + std::string(kBows) + "/0/Income");
  EXPECT_EQ(label["text"], "+$2.00");
  EXPECT_EQ(Query("get " + std::string(kBows) + "/0/LevelBg/Text")["text"], "1");
}

TEST_F(MergeSceneTest, SpacesFollowThePlayerLevel) {
  // The spaces are the player level plus 3, at most 12, so level 15 gives the same 12 as level 9.
  // The width goes in steps: 650 up to 6 spaces, 750 up to 9 and 1150 beyond. The rows sit on both
  // sides of each step.
  struct Case {
    int playerLevel, spaces;
    float width;
  } cases[] = {{1, 4, 650}, {3, 6, 650}, {4, 7, 750}, {6, 9, 750}, {7, 10, 1150}, {9, 12, 1150}, {15, 12, 1150}};
  for (const Case& c : cases) {
    SaveDataCom r = Record(Spaces({1}));
    r.PlayerLevel = c.playerLevel;
    Start(r);
    auto* spaces = qm::Entity::Find("Canvas/Compose/Board/Spaces");
    EXPECT_EQ(spaces->transform()->childCount(), c.spaces) << "level " << c.playerLevel;
    EXPECT_FLOAT_EQ(spaces->uiTransform()->rect().width, c.width) << "level " << c.playerLevel;
    // The next round must start from its own record, not from the one still loaded.
    SaveDataCom::Unload();
  }
}

TEST_F(MergeSceneTest, AddSpaceGrowsTheBoardUpToPlayerLevelNine) {
  SaveDataCom r = Record(Spaces({0}));
  r.PlayerLevel = 6;  // 9 spaces
  Start(r);
  auto* spaces = qm::Entity::Find("Canvas/Compose/Board/Spaces");
  // The event carries no number, so the level must be raised before the broadcast: 7 + 3 gives the
  // tenth space.
  Save().PlayerLevel = 7;
  ComEventCenter::Broadcast(ComEventTypeEnum::AddSpace);
  Step(2);
  EXPECT_EQ(spaces->transform()->childCount(), 10);
  EXPECT_EQ(spaces->transform()->GetChild(9)->entity()->name, "9");
  EXPECT_EQ(spaces->transform()->GetChild(9)->entity()->tag, "Space");
  EXPECT_FLOAT_EQ(spaces->uiTransform()->rect().width, 1150);
  // The guns are put back on their spaces after the resize.
  StepSeconds(0.2);
  EXPECT_EQ(Board(), (std::map<int, std::string>{{0, "0"}}));
  // Past level nine the event adds nothing, even though this board has only 10 spaces and a fresh
  // start at this level would build 12.
  Save().PlayerLevel = 10;
  ComEventCenter::Broadcast(ComEventTypeEnum::AddSpace);
  Step();
  EXPECT_EQ(spaces->transform()->childCount(), 10);
}

TEST_F(MergeSceneTest, StartRepairsTheListsAndSkipsMissingSpaces) {
  SaveDataCom r = Record({4, -1, 2, -1, 7});
  r.PlayerLevel = 1;  // four spaces: the gun of entry 4 has no space yet
  r.AchievementNumList = std::vector<int>(40, 1);
  r.BeiList = std::vector<double>{1.5};
  r.AchievementGetList.reset();
  Start(r);
  // The list is filled up to 12, and the 7 is kept although the four-space board cannot show it;
  // dropping it would lose the player's gun.
  EXPECT_EQ(SpaceList(), (std::vector<int>{4, -1, 2, -1, 7, -1, -1, -1, -1, -1, -1, -1}));
  EXPECT_EQ(Board(), (std::map<int, std::string>{{0, "4"}, {2, "2"}}));
  const size_t achievements = Controller().AchievementPool->achievementDatas.size();
  ASSERT_GE(achievements, 46u);
  // A tally per gun the table has, whatever the number of achievement rows.
  ASSERT_EQ(Save().AchievementNumList->size(), Controller().bowsPool->allBows.size());
  // Entry 39 is the last one from the save and 40 the first one added, so old tallies survive and
  // new ones begin at 0.
  EXPECT_EQ((*Save().AchievementNumList)[39], 1);
  EXPECT_EQ((*Save().AchievementNumList)[40], 0);
  EXPECT_EQ(Save().AchievementGetList->size(), achievements);
  ASSERT_EQ(Save().BeiList->size(), 50u);
  EXPECT_EQ((*Save().BeiList)[0], 1.5);
  // Added multipliers are 1.0, which leaves the price as it is; a 0 would make those guns free.
  EXPECT_EQ((*Save().BeiList)[49], 1.0);
  EXPECT_EQ(Save().RankRewardGetList->size(), Controller().RankRewardPool->rankRewardDatas.size());
}

// Both fields are levels counted from 1, unlike the board entries, which count from 0.
struct MergeCase {
  int maxGunLevel;
  int expectedMax;
};

class MergeTest : public MergeSceneTest, public ::testing::WithParamInterface<MergeCase> {};

TEST_P(MergeTest, TwoEqualGunsMakeTheNextLevel) {
  SaveDataCom r = Record(Spaces({2, 2, 0}));
  r.MaxGunLevel = GetParam().maxGunLevel;
  r.PlayerExp = 1;
  r.MergeTimes = 2;
  Start(r);
  // The experience comes from the row of the two guns that merge, not from the row of the gun they
  // make.
  const int mergeExp = Controller().bowsPool->allBows[2].mergeExp;
  // Space 1 is dragged onto space 0, so the new gun must appear on the target and the source must
  // end up empty.
  DragSpaces(1, 0);
  // Within the merge wait the target is still there and the dragged gun is off the board.
  EXPECT_EQ(Board(), (std::map<int, std::string>{{0, "2"}, {2, "0"}}));
  StepSeconds(0.5);
  EXPECT_EQ(Board(), (std::map<int, std::string>{{0, "3"}, {2, "0"}}));
  EXPECT_TRUE(Occupied(0));
  EXPECT_FALSE(Occupied(1));
  // Read from the file and not from memory, so the merge must have saved by itself.
  nlohmann::json file = SavedFile();
  EXPECT_EQ(file["SpaceUseList"], nlohmann::json(Spaces({3, -1, 0})));
  EXPECT_EQ(file["PlayerExp"], 1 + mergeExp);
  EXPECT_EQ(file["MergeTimes"], 3);
  // The tally is kept under the gun that was made: two entries of 2 give a 3, so index 3 goes up.
  EXPECT_EQ(file["AchievementNumList"][3], 1);
  EXPECT_EQ(file["MaxGunLevel"], GetParam().expectedMax);
  // The gun object is named by its entry, 3, while its label shows the level, 4.
  EXPECT_EQ(Query("get " + std::string(kBows) + "/3/LevelBg/Text")["text"], "4");
}

// A level-4 gun is a new best for a best of 3 only.
INSTANTIATE_TEST_SUITE_P(Best, MergeTest, ::testing::Values(MergeCase{3, 4}, MergeCase{4, 4}, MergeCase{10, 10}));

TEST_F(MergeSceneTest, MergeExperienceRaisesThePlayerLevelOnceUpToForty) {
  struct Case {
    int level, exp, newLevel, newExp;
  } cases[] = {
      {1, 3, 1, 4},    // level 1 needs 5: a level-1 merge gives 1
      {1, 4, 2, 0},    // reaches 5: level 2, the rest carried
      {40, 7, 40, 8},  // the top level: experience keeps growing
  };
  for (const Case& c : cases) {
    SaveDataCom r = Record(Spaces({0, 0}));
    r.PlayerLevel = c.level;
    r.PlayerExp = c.exp;
    Start(r);
    // The rows above hold only while this merge gives exactly 1: 4 + 1 = 5 reaches the limit and
    // leaves 0, while 3 + 1 = 4 does not.
    ASSERT_EQ(Controller().bowsPool->allBows[0].mergeExp, 1);
    DragSpaces(1, 0);
    StepSeconds(0.5);
    EXPECT_EQ(Save().PlayerLevel, c.newLevel) << "level " << c.level << " exp " << c.exp;
    EXPECT_EQ(Save().PlayerExp, c.newExp) << "level " << c.level << " exp " << c.exp;
    SaveDataCom::Unload();
  }
}

TEST_F(MergeSceneTest, MergeTallyStopsAtFive) {
  SaveDataCom r = Record(Spaces({0, 0}));
  r.MergeTimes = 5;
  Start(r);
  DragSpaces(1, 0);
  StepSeconds(0.5);
  EXPECT_EQ(Save().MergeTimes, 5);
  EXPECT_EQ(Board(), (std::map<int, std::string>{{0, "1"}}));
}

TEST_F(MergeSceneTest, AThirdGunDroppedDuringTheMergeWaitStaysWhereItWas) {
  Start(Record(Spaces({1, 1, 1})));
  DragSpaces(1, 0);
  DragSpaces(2, 0);  // the drop comes 0.2 s into the 0.3 s wait
  StepSeconds(1);
  EXPECT_EQ(Board(), (std::map<int, std::string>{{0, "2"}, {2, "1"}}));
  EXPECT_EQ(SpaceList(), Spaces({2, -1, 1}));
  // The refused drop must not count as a merge, in this tally or in the one for the new gun.
  EXPECT_EQ(Save().MergeTimes, 1);
  EXPECT_EQ((*Save().AchievementNumList)[2], 1);
  EXPECT_TRUE(Occupied(2));
}

TEST_F(MergeSceneTest, TwoLevelFiftyGunsAreRefusedWithATip) {
  // Entry 49 is level 50, the last one, so there is no next gun to make and both must stay.
  Start(Record(Spaces({49, 49})));
  DragSpaces(1, 0);
  StepSeconds(0.5);
  EXPECT_EQ(Board(), (std::map<int, std::string>{{0, "49"}, {1, "49"}}));
  EXPECT_EQ(SpaceList(), Spaces({49, 49}));
  EXPECT_EQ(Query("get Canvas/PopUpWindows/TipsPanel(Clone)/Back/Content/text_Tips")["text"], "Has Reached Max Level");
}

TEST_F(MergeSceneTest, DropOnAnotherGunSwapsAndOnAnEmptySpaceMoves) {
  Start(Record(Spaces({0, 4})));
  DragSpaces(0, 1);
  EXPECT_EQ(Board(), (std::map<int, std::string>{{0, "4"}, {1, "0"}}));
  EXPECT_EQ(SpaceList(), Spaces({4, 0}));
  // After the swap the gun of entry 0 stands on space 1, so this moves that same gun on to space
  // 5.
  DragSpaces(1, 5);
  EXPECT_EQ(Board(), (std::map<int, std::string>{{0, "4"}, {5, "0"}}));
  EXPECT_EQ(SpaceList(), Spaces({4, -1, -1, -1, -1, 0}));
  EXPECT_FALSE(Occupied(1));
  EXPECT_TRUE(Occupied(5));
  // A drop on the gun itself or on the background changes nothing.
  DragSpaces(5, 5);
  Drive("drag " + Space(0) + " Canvas/Compose/Background");
  EXPECT_EQ(Board(), (std::map<int, std::string>{{0, "4"}, {5, "0"}}));
  EXPECT_EQ(SavedFile()["SpaceUseList"], nlohmann::json(Spaces({4, -1, -1, -1, -1, 0})));
}

TEST_F(MergeSceneTest, RecyclePaysHalfTheBaseTablePrice) {
  SaveDataCom r = Record(Spaces({0, 3}));
  r.CoinsNum = 1000;
  r.Card2Level = 9;  // a discount card
  // The multiplier and the discount card change what a purchase costs and must not touch the
  // refund: 1.30K is 1300 and half of it is 650, while a tripled price would pay 1950.
  r.BeiList = std::vector<double>(50, 3.0);
  Start(r);
  ASSERT_EQ(Controller().bowsPool->allBows[3].planePrice, "1.30K");
  DragTo(1, "RecycleButton");
  Step(2);
  // Compared exactly, so the drag and the two frames must be over before a coin tick adds income.
  EXPECT_EQ(Save().CoinsNum, 1000 + 650);
  EXPECT_EQ(Board(), (std::map<int, std::string>{{0, "0"}}));
  EXPECT_EQ(SpaceList(), Spaces({0}));
  EXPECT_FALSE(Occupied(1));
  EXPECT_EQ(SavedFile()["CoinsNum"], 1650.0);
}

TEST_F(MergeSceneTest, DropOnTheShowcaseSelectsTheGun) {
  SaveDataCom r = Record(Spaces({-1, 6}));
  r.SelectGun = 1;
  Start(r);
  int shown = 0;
  // The listener takes a plain function pointer, so the lambda cannot capture and reaches the
  // local counter through this static pointer.
  static int* sink = nullptr;
  sink = &shown;
  EventCallBack<int> listener(+[](int level) { *sink = level; });
  ComEventCenter::AddListener(ComEventTypeEnum::Set3DItem, listener);
  DragTo(1, "CarBg");
  // The event center outlives this test, and a later event would write through the pointer to a
  // local that is gone.
  ComEventCenter::RemoveListener(ComEventTypeEnum::Set3DItem, listener);
  // The event and the saved selection count from 1, so entry 6 is reported as 7, and the gun
  // itself stays on its space.
  EXPECT_EQ(shown, 7);
  EXPECT_EQ(Save().SelectGun, 7);
  EXPECT_EQ(Board(), (std::map<int, std::string>{{1, "6"}}));
  EXPECT_EQ(SavedFile()["SelectGun"], 7);
}

TEST_F(MergeSceneTest, EqualGunsTwinkleWhileOneIsDragged) {
  Start(Record(Spaces({2, 2, 5, 2})));
  // Finds a gun by the space it occupies, so the order of the children does not matter. A missing
  // gun is recorded with ADD_FAILURE, because the ASSERT macros cannot be used in a function that
  // returns a value.
  auto effect = [&](int space) {
    for (qm::Transform* child : qm::Entity::Find(kBows)->transform()->children()) {
      auto* gun = child->entity()->Get<Draggable>();
      if (gun && gun->currentOccupiedSpace.get() == SpaceObject(space)) return gun->effectImage->shownSelf();
    }
    ADD_FAILURE() << "no gun on space " << space;
    return false;
  };
  nlohmann::json from = Query("get " + Space(0));
  const float x = from["position"][0], y = from["position"][1];
  Drive("touch 0 Began " + std::to_string(x) + " " + std::to_string(y));
  Drive("touch 0 Moved " + std::to_string(x + 40) + " " + std::to_string(y + 40));
  // The dragged gun does not twinkle itself, nor does the unequal one on space 2; only the
  // possible merge targets do.
  EXPECT_FALSE(effect(0));
  EXPECT_TRUE(effect(1));
  EXPECT_FALSE(effect(2));
  EXPECT_TRUE(effect(3));
  EXPECT_TRUE(Query("get Canvas/Compose/Image_Drag")["active"]);
  Drive("touch 0 Ended " + std::to_string(x + 40) + " " + std::to_string(y + 40));
  // Letting go must clear every effect even though nothing merged.
  for (int i = 0; i < 4; ++i) EXPECT_FALSE(effect(i)) << i;
  EXPECT_FALSE(Query("get Canvas/Compose/Image_Drag")["active"]);
  EXPECT_EQ(Board(), (std::map<int, std::string>{{0, "2"}, {1, "2"}, {2, "5"}, {3, "2"}}));
}

TEST_F(MergeSceneTest, OnlyOneGunIsDraggedAtATime) {
  Start(Record(Spaces({0, 4})));
  auto at = [&](int space) {
    nlohmann::json j = Query("get " + Space(space));
    return std::to_string(static_cast<float>(j["position"][0])) + " " +
           std::to_string(static_cast<float>(j["position"][1]));
  };
  // The positions are read before any touch, so a gun already moving cannot shift the targets.
  const std::string a = at(0), b = at(1), toA = at(6), toB = at(7);
  Drive("touch 0 Began " + a);
  // The second finger goes down on the other gun while the first still holds its own, within one
  // frame line; its drag must be refused from the start.
  Drive("touch 0 Moved " + a + " 1 Began " + b);
  Drive("touch 0 Moved " + toA + " 1 Moved " + toB);
  Drive("touch 0 Ended " + toA + " 1 Ended " + toB);
  Step();
  EXPECT_EQ(Board(), (std::map<int, std::string>{{1, "4"}, {6, "0"}}));
  EXPECT_EQ(SpaceList(), Spaces({-1, 4, -1, -1, -1, -1, 0}));
  // The refused finger left nothing behind: the next drag works.
  DragSpaces(1, 7);
  EXPECT_EQ(Board(), (std::map<int, std::string>{{6, "0"}, {7, "4"}}));
}

TEST_F(MergeSceneTest, TutorialStepsLimitTheDrops) {
  SaveDataCom r = Record(Spaces({0, 0, 3}));
  r.HaveComputeEnterGame = false;
  Start(r);
  Controller().NowStep = 2;  // no gun can be dragged
  DragSpaces(1, 0);
  StepSeconds(0.5);
  EXPECT_EQ(Board(), (std::map<int, std::string>{{0, "0"}, {1, "0"}, {2, "3"}}));
  Controller().NowStep = 3;  // moves, swaps, recycling and the showcase are refused; merging works
  // All four refused drops start from space 2, so each one also depends on the gun having come
  // back after the one before.
  DragSpaces(2, 5);
  DragSpaces(2, 1);
  DragTo(2, "RecycleButton");
  DragTo(2, "CarBg");
  EXPECT_EQ(Board(), (std::map<int, std::string>{{0, "0"}, {1, "0"}, {2, "3"}}));
  DragSpaces(1, 0);
  EXPECT_EQ(Controller().NowStep, 4) << "the merge begins";
  // The step is saved as soon as the merge begins, before the new gun exists.
  EXPECT_EQ(SaveManagerCom::tutorialStep(), 4);
  StepSeconds(0.5);
  EXPECT_EQ(Board(), (std::map<int, std::string>{{0, "1"}, {2, "3"}}));
  // Level 2 was known: no unlock popup to wait for, the tutorial moves on by itself.
  EXPECT_EQ(Controller().NowStep, 5);
}

TEST_F(MergeSceneTest, AddItemDropsABoxOnAFreeSpaceAndAFullBoardRefusesIt) {
  // Eleven guns leave space 11 as the only free one, so the place of the box is known in advance.
  SaveDataCom r = Record(Spaces({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
  r.MaxGunLevel = 5;  // no free level-up offer
  Start(r);
  ComEventCenter::Broadcast(ComEventTypeEnum::AddItem, 2, 1);
  Step();
  EXPECT_TRUE(Occupied(11));
  EXPECT_EQ(Boxes(), std::vector<std::string>{"Box1(Clone)"});
  // Taken after the first box, so the comparison shows only what the refused request changed.
  const std::vector<int> before = SpaceList();
  ComEventCenter::Broadcast(ComEventTypeEnum::AddItem, 2, 3);
  Step();
  EXPECT_EQ(Boxes(), std::vector<std::string>{"Box1(Clone)"});
  EXPECT_EQ(SpaceList(), before);
  Controller().bowsManager->AddBow(2, true);  // the quick buy on a full board
  Step();
  // Only guns count here; the box still standing on space 11 is not one.
  EXPECT_EQ(Board().size(), 11u);
}

TEST_F(MergeSceneTest, AnOfferedLevelUpKeepsTheBoughtGunInTheSpaceList) {
  SaveDataCom r = Record(Spaces({9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9}));
  r.MaxGunLevel = 6;  // coin levels 3, 2, 1: a level-3 gun rolls against row 0
  Start(r);
  const float chance = Controller().FreeLevelUpPool->freeLevelUpDatas[0].levelupchance;
  // The seed is searched for so that the roll brings the offer. The first argument matches the
  // number of free spaces on the board, here 12 - 11 = 1; the quick-buy test leaves 2 and passes
  // 2. A changed board needs a changed argument.
  qm::Random::Seed(SeedForRoll(1, chance));
  ComEventCenter::Broadcast(ComEventTypeEnum::AddItem, 2, 1);
  Step();
  EXPECT_EQ(Controller().LeftId, 2);
  EXPECT_EQ(Controller().RightId, 2 + Controller().FreeLevelUpPool->freeLevelUpDatas[0].pluslevel);
  // Tells the two ways of buying apart: true after an AddItem event, false after the quick buy.
  EXPECT_TRUE(Controller().isStoreBuy);
  EXPECT_EQ(Controller().occuedSpace.get(), SpaceObject(11));
  EXPECT_TRUE(Occupied(11));
  EXPECT_TRUE(Boxes().empty());
  // The bought gun is written to the list while the offer is still open, and the offered one does
  // not replace it yet.
  EXPECT_EQ(SpaceList()[11], 2);
  // A game killed now keeps what was paid for: the next start shows the bought gun.
  EXPECT_EQ(SavedFile()["SpaceUseList"][11], 2);
  // Without this the restart could use the record in memory and prove nothing about the file.
  SaveDataCom::Unload();
  StartOnFile();
  EXPECT_EQ(Board()[11], "2");
}

TEST_F(MergeSceneTest, TheQuickBuyOfferReservesItsSpaceToo) {
  SaveDataCom r = Record(Spaces({9, 9, 9, 9, 9, 9, 9, 9, 9, 9}));
  r.MaxGunLevel = 6;
  Start(r);
  const float chance = Controller().FreeLevelUpPool->freeLevelUpDatas[0].levelupchance;
  qm::Random::Seed(SeedForRoll(2, chance));
  Controller().bowsManager->AddBow(2, true);
  Step();
  ASSERT_TRUE(Controller().occuedSpace);
  // Two spaces are free and either may be taken, so the index is read from the name of the
  // reserved space.
  const int space = std::stoi(Controller().occuedSpace->name);
  EXPECT_FALSE(Controller().isStoreBuy);
  EXPECT_TRUE(Occupied(space));
  EXPECT_EQ(SpaceList()[static_cast<size_t>(space)], 2);
  EXPECT_EQ(Board().count(space), 0u);  // the popup's answer makes the gun
  // Accepting delivers the offered gun on the reserved space.
  Controller().bowsManager->AddBow(Controller().RightId, Controller().occuedSpace.get(), false);
  EXPECT_EQ(Board()[space], std::to_string(Controller().RightId));
  // The accepted gun replaces the 2 that held the space; adding it elsewhere would leave the
  // player with both.
  EXPECT_EQ(SpaceList()[static_cast<size_t>(space)], Controller().RightId);
}

TEST_F(MergeSceneTest, BelowTheOfferLevelsAPurchaseIsAlwaysABox) {
  SaveDataCom r = Record(Spaces({9}));
  r.MaxGunLevel = 6;
  Start(r);
  // The roll is seeded for a very small chance, yet the result is a box: entry 5 is level 6, above
  // the coin levels 3, 2 and 1, so the level decides and not luck.
  qm::Random::Seed(SeedForRoll(11, 0.01f));
  ComEventCenter::Broadcast(ComEventTypeEnum::AddItem, 5, 1);  // above the coin levels: k < 0
  Step();
  EXPECT_EQ(Boxes(), std::vector<std::string>{"Box1(Clone)"});
}

class CoinTickTest : public MergeSceneTest {
 protected:
  void TearDown() override {
    MergeSceneTest::TearDown();
  }
};

TEST_F(CoinTickTest, OneMinutePaysSixtyTimesTheRateShown) {
  for (float speed : {1.0f, 2.0f}) {
    SaveDataCom r = Record(Spaces({0}));
    r.CoinsNum = 0;
    r.speed = speed;
    r.LastSpeedTime = speed > 1 ? 600 : 0;  // a speed-up that lasts the minute
    r.MaxGunLevel = 3;  // no free gifts: the rate stays what the test set
    Start(r);
    // Set after the start, which works out its own rate from the guns on the board.
    Controller().TotalMoney = 2.5;
    const double before = Save().CoinsNum;
    Step(3600);
    // The speed shortens the tick and leaves the payment alone: 60 ticks of 2.5 make 150 at speed
    // 1, and 120 ticks make 300 at speed 2.
    EXPECT_DOUBLE_EQ(Save().CoinsNum - before, 2.5 * 60 * speed) << "speed " << speed;
    SaveDataCom::Unload();
  }
}

TEST_F(CoinTickTest, FramesThatDoNotDivideThePeriodLoseNothing) {
  SaveDataCom r = Record(Spaces({0}));
  r.CoinsNum = 0;
  r.speed = 2;
  r.LastSpeedTime = 600;
  r.MaxGunLevel = 3;  // no free gifts: the rate stays what the test set
  Start(r);
  Controller().TotalMoney = 1;
  qm::Time::SetScale(0.9f);  // 0.015 s of game time per frame: 33.3 frames per tick
  const double before = Save().CoinsNum;
  double gameTime = 0;
  // Sums the same frame times the game sees, about 4000 frames of 0.015 s.
  while (gameTime < 60) {
    Step();
    gameTime += qm::Time::Delta();
  }
  // Each half second of game time pays 1. A timer set back to 0 at each tick would need 34 whole
  // frames, or 0.51 s, and pay only 117 times in the minute, so the remainder must be carried
  // over.
  EXPECT_DOUBLE_EQ(Save().CoinsNum - before, std::floor(gameTime * 2));
  // The summed frame times carry rounding error, so the last tick may fall just outside the loop;
  // 119 allows for that one.
  EXPECT_GE(Save().CoinsNum - before, 119);
}

TEST_F(MergeSceneTest, TheSignInRedPointComesOnANewDayOnly) {
  static int raised = 0;
  // The static keeps its value when the test runs again in the same process.
  raised = 0;
  EventCallBack<bool> listener(+[](bool on) { raised += on ? 1 : 0; });
  ComEventCenter::AddListener(ComEventTypeEnum::setRedPoint, listener);
  SaveDataCom r = Record(Spaces({0}));
  // A last sign-in that lies in the future is a different day but not a new one, so the days must
  // be compared by order and not just for being unequal.
  r.LastSignInDay = qm::DateTime::Now().AddDays(1);  // the clock was set back
  Start(r);
  StepSeconds(31);
  EXPECT_EQ(raised, 0);
  SaveDataCom::Unload();
  r.LastSignInDay = qm::DateTime::Now().AddDays(-1);
  Start(r);
  StepSeconds(31);
  ComEventCenter::RemoveListener(ComEventTypeEnum::setRedPoint, listener);
  // Exactly one in 31 s, so the red point is not raised again while the day stays the same.
  EXPECT_EQ(raised, 1);
}

}  // namespace
