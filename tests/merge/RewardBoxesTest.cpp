// Reward boxes on the merge board: the delivery queues, the boxes and their opening, the
// super box and the air-drop countdown, played through the driver.
#include <gtest/gtest.h>

#include <algorithm>

#include "framework/ComEventCenter.h"
#include "merge/BoxScript.h"
#include "merge/MergeHudFixture.h"

using qmtest::MergeHudTest;

namespace {

class RewardTest : public MergeHudTest {
 protected:
  // A four-space board (player level 1) with a best gun of level 3: no free gifts, and
  // the reward tables give level-1 guns.
  SaveDataCom SmallBoard(std::vector<int> spaces) {
    SaveDataCom r = Record(Spaces({}));
    for (size_t i = 0; i < spaces.size(); ++i) (*r.SpaceUseList)[i] = spaces[i];
    r.PlayerLevel = 1;
    r.MaxGunLevel = 3;
    return r;
  }
  std::vector<BoxScript*> BoxScripts() {
    std::vector<BoxScript*> out;
    for (qm::Transform* child : qm::Entity::Find(kBows)->transform()->children())
      if (auto* box = child->entity()->Get<BoxScript>(); box && !child->entity()->destroyPending())
        out.push_back(box);
    return out;
  }
  // The box kinds on the board, sorted by space.
  std::map<int, int> BoxKinds() {
    std::map<int, int> out;
    for (BoxScript* box : BoxScripts())
      if (box->gettargetSpace) out[std::stoi(box->gettargetSpace->name)] = box->box;
    return out;
  }
  bool AirDropShown() { return Object("btn_Airdrop")->shownInTree(); }
};

TEST_F(RewardTest, AFourGunRewardDeliversItsBoxesAsSpacesFreeUp) {
  SaveDataCom r = SmallBoard({2, 2});
  r.NeedSendGunNum = 4;
  Start(r);
  // Two free spaces: two boxes, one pass of 0.06 s apart.
  std::vector<int> arrivals;
  for (int frame = 0; frame < 30; ++frame) {
    const size_t before = BoxScripts().size();
    Step();
    if (BoxScripts().size() > before) arrivals.push_back(frame);
  }
  ASSERT_EQ(arrivals.size(), 2u);
  EXPECT_GE(arrivals[1] - arrivals[0], 3);
  EXPECT_LE(arrivals[1] - arrivals[0], 5);
  EXPECT_EQ(BoxKinds(), (std::map<int, int>{{2, 3}, {3, 3}}));
  EXPECT_EQ(Save().NeedSendGunNum, 2);
  // They open by themselves; the board is full and the rest waits.
  StepSeconds(8.5);
  EXPECT_EQ(Board(), (std::map<int, std::string>{{0, "2"}, {1, "2"}, {2, "0"}, {3, "0"}}));
  EXPECT_TRUE(BoxScripts().empty());
  EXPECT_EQ(SavedFile()["NeedSendGunNum"], 2);
  // A recycled gun frees a space: the next box comes.
  DragTo(0, "RecycleButton");
  StepSeconds(0.2);
  EXPECT_EQ(BoxKinds(), (std::map<int, int>{{0, 3}}));
  EXPECT_EQ(Save().NeedSendGunNum, 1);
  // So does a merge.
  DragSpaces(3, 2);
  StepSeconds(0.6);
  EXPECT_EQ(BoxKinds(), (std::map<int, int>{{0, 3}, {3, 3}}));
  EXPECT_EQ(Save().NeedSendGunNum, 0);
  EXPECT_FALSE(Controller().gun4);
  EXPECT_EQ(SavedFile()["NeedSendGunNum"], 0);
}

TEST_F(RewardTest, GoldenGunsComeBeforeFreeGifts) {
  SaveDataCom r = SmallBoard({0, 0});
  r.NeedSendGoldenGunNum = 3;
  r.SuperRewardGunLevel = 6;
  Start(r);
  Game().freeNum = 1;
  Controller().AddFreeGuns();
  StepSeconds(0.5);
  EXPECT_EQ(BoxKinds(), (std::map<int, int>{{2, 5}, {3, 5}}));
  StepSeconds(8);  // open: a full board
  DragTo(0, "RecycleButton");
  StepSeconds(0.3);
  EXPECT_EQ(BoxKinds(), (std::map<int, int>{{0, 5}}));  // the last golden gun, not the gift
  EXPECT_EQ(Save().NeedSendGoldenGunNum, 0);
  DragTo(1, "RecycleButton");
  StepSeconds(0.3);
  EXPECT_EQ(BoxKinds(), (std::map<int, int>{{0, 5}, {1, 2}}));
  EXPECT_EQ(Game().freeNum, 0);
  StepSeconds(8.5);
  EXPECT_EQ(Board(), (std::map<int, std::string>{{0, "6"}, {1, "0"}, {2, "6"}, {3, "6"}}));
}

// The file holds the reward whole at every moment: the guns its boxes put on the board and
// the count still pending add up to what was granted, so a game killed at any frame pays it
// exactly once.
struct QueueCase {
  const char* name;
  int kind;
  void (*grant)(SaveDataCom& record, int guns);
  int (*pending)(const nlohmann::json& file);
  friend void PrintTo(const QueueCase& c, std::ostream* os) { *os << c.name; }
};

class RewardKillTest : public RewardTest, public ::testing::WithParamInterface<QueueCase> {};

TEST_P(RewardKillTest, AKillAtAnyFramePaysTheRewardOnce) {
  const QueueCase& c = GetParam();
  SaveDataCom r = SmallBoard({2, 2});
  c.grant(r, 4);
  Start(r);
  int delivered = 0;
  for (int frame = 0; frame < 40; ++frame) {
    Step();
    const nlohmann::json file = Query("file");
    int guns = 0;
    for (int space : {2, 3}) guns += file["SpaceUseList"][space].get<int>() >= 0;
    EXPECT_EQ(guns + c.pending(file), 4) << c.name << ", frame " << frame;
    delivered = guns;
  }
  EXPECT_EQ(delivered, 2);
  EXPECT_EQ(BoxKinds(), (std::map<int, int>{{2, c.kind}, {3, c.kind}}));
}

INSTANTIATE_TEST_SUITE_P(
    Queues, RewardKillTest,
    ::testing::Values(QueueCase{"FourGuns", 3, [](SaveDataCom& r, int n) { r.NeedSendGunNum = n; },
                                [](const nlohmann::json& f) { return f["NeedSendGunNum"].get<int>(); }},
                      QueueCase{"GoldenGuns", 5,
                                [](SaveDataCom& r, int n) {
                                  r.NeedSendGoldenGunNum = n;
                                  r.SuperRewardGunLevel = 6;
                                },
                                [](const nlohmann::json& f) { return f["NeedSendGoldenGunNum"].get<int>(); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RewardTest, AnUnopenedBoxEarnsNothingUntilItOpens) {
  Start(SmallBoard({2, 2}));
  const double before = Controller().TotalMoney;
  ASSERT_GT(before, 0);
  const std::string readOut = Text("text_GoldSecond");
  ComEventCenter::Broadcast(ComEventTypeEnum::AddItem, 20, 2);
  ASSERT_EQ(BoxScripts().size(), 1u);
  StepSeconds(7.5);
  EXPECT_DOUBLE_EQ(Controller().TotalMoney, before);
  EXPECT_DOUBLE_EQ(Controller().FreshRevenue(), before);
  EXPECT_EQ(Text("text_GoldSecond"), readOut);
  StepSeconds(1);  // it opens by itself
  ASSERT_TRUE(BoxScripts().empty());
  EXPECT_GT(Controller().TotalMoney, 10 * before) << "a level-21 gun earns far more than two level-3 guns";
  EXPECT_NE(Text("text_GoldSecond"), readOut);
}

struct BoxCase {
  int kind;
  float tapAt;    // seconds after the box was set
  bool tapOpens;  // a gift box takes no tap while it shrinks into place
};

class BoxOpenTest : public RewardTest, public ::testing::WithParamInterface<BoxCase> {};

TEST_P(BoxOpenTest, ABoxOpensOnATapOrByItselfAfterEightSeconds) {
  const BoxCase& c = GetParam();
  SaveDataCom r = Record(Spaces({0}));
  r.MaxGunLevel = 5;  // a bought box is never a level-up offer
  StartHud(r);
  TakeSounds();
  ComEventCenter::Broadcast(ComEventTypeEnum::AddItem, 4, c.kind);
  ASSERT_EQ(BoxScripts().size(), 1u);
  BoxScript* box = BoxScripts().front();
  const int space = std::stoi(box->gettargetSpace->name);
  // The gun is the board's from now on, in memory and in the file.
  EXPECT_EQ(SpaceList()[static_cast<size_t>(space)], 4);
  EXPECT_EQ(Query("file")["SpaceUseList"][space], 4);
  EXPECT_TRUE(Occupied(space));

  StepSeconds(c.tapAt);
  const std::string image = std::string(kBows) + "/Box" + std::to_string(c.kind) + "(Clone)/Image";
  Drive("tap " + image);
  Step();
  EXPECT_EQ(BoxScripts().empty(), c.tapOpens) << "kind " << c.kind;
  if (!c.tapOpens) {
    StepSeconds(7.5 - c.tapAt);
    EXPECT_EQ(BoxScripts().size(), 1u) << "kind " << c.kind;
    StepSeconds(0.6);
  }
  EXPECT_TRUE(BoxScripts().empty());
  EXPECT_EQ(Board()[space], "4");
  EXPECT_EQ(SpaceList()[static_cast<size_t>(space)], 4);
  std::vector<std::string> sounds = TakeSounds();
  EXPECT_NE(std::find(sounds.begin(), sounds.end(), "Box"), sounds.end());
}

INSTANTIATE_TEST_SUITE_P(Kinds, BoxOpenTest,
                         ::testing::Values(BoxCase{1, 0.3f, true}, BoxCase{3, 0.3f, true}, BoxCase{5, 0.3f, true},
                                           BoxCase{2, 0.7f, true}, BoxCase{2, 0.2f, false}));

TEST_F(RewardTest, AGameKilledWithUnopenedBoxesShowsTheirGunsNextTime) {
  Start(Record(Spaces({0})));
  for (int id : {5, 6, 7}) ComEventCenter::Broadcast(ComEventTypeEnum::AddItem, id, 2);
  std::map<int, int> expected;
  for (BoxScript* box : BoxScripts()) expected[std::stoi(box->gettargetSpace->name)] = box->getid;
  ASSERT_EQ(expected.size(), 3u);
  // Killed now: only the file is left.
  nlohmann::json file = Query("file");
  for (auto& [space, id] : expected) EXPECT_EQ(file["SpaceUseList"][space], id);
  SaveDataCom::Unload();
  StartOnFile();
  std::map<int, std::string> board = Board();
  for (auto& [space, id] : expected) EXPECT_EQ(board[space], std::to_string(id));
  EXPECT_TRUE(BoxScripts().empty());
}

TEST_F(RewardTest, BoxesFollowTheirSpacesWhenTheBoardGrows) {
  SaveDataCom r = Record(Spaces({0, 0, 0}));
  r.PlayerLevel = 6;  // 9 spaces in three columns
  r.MaxGunLevel = 5;
  Start(r);
  for (int kind : {1, 2}) ComEventCenter::Broadcast(ComEventTypeEnum::AddItem, 3, kind);
  StepSeconds(0.6);
  Save().PlayerLevel = 7;
  ComEventCenter::Broadcast(ComEventTypeEnum::AddSpace);  // ten spaces: four columns
  StepSeconds(0.3);
  ASSERT_EQ(BoxScripts().size(), 2u);
  for (BoxScript* box : BoxScripts()) {
    qm::Vec3 at = box->transform()->position();
    qm::Vec3 item = box->gettargetSpace->transform()->Find("Item")->position();
    EXPECT_NEAR(at.x, item.x, 0.01) << box->gettargetSpace->name;
    EXPECT_NEAR(at.y, item.y, 0.01) << box->gettargetSpace->name;
  }
  EXPECT_EQ(Board().size(), 3u);  // the guns stand on their spaces too
}

TEST_F(RewardTest, ADueSuperRewardFliesAWingedBoxUntilASpaceFrees) {
  SaveDataCom r = Record(std::vector<int>(12, 2));
  r.NeedSendGunNum = 1;
  r.MaxGunLevel = 3;
  StartHud(r);
  Game().SuperReward = true;
  StepSeconds(0.2);
  std::vector<BoxScript*> boxes = BoxScripts();
  ASSERT_EQ(boxes.size(), 1u);
  BoxScript* box = boxes.front();
  EXPECT_EQ(box->box, 4);
  EXPECT_FALSE(box->gettargetSpace);
  float lowest = 1e9f, highest = -1e9f;
  for (int frame = 0; frame < 400; ++frame) {
    Step();
    lowest = std::min(lowest, box->transform()->localPosition().x);
    highest = std::max(highest, box->transform()->localPosition().x);
  }
  EXPECT_NEAR(lowest, -437, 5);
  EXPECT_NEAR(highest, 437, 5);
  // A freed space: the box flies there; the pending four-gun box keeps waiting.
  DragTo(5, "RecycleButton");
  StepSeconds(0.7);
  ASSERT_TRUE(box->gettargetSpace);
  EXPECT_EQ(box->gettargetSpace->name, "5");
  EXPECT_NEAR(box->transform()->position().x, SpaceObject(5)->transform()->position().x, 0.5);
  EXPECT_EQ(BoxScripts().size(), 1u);
  EXPECT_EQ(Save().NeedSendGunNum, 1);
  // It does not open by itself; a tap asks for the super reward popup and frees the space.
  StepSeconds(9);
  ASSERT_EQ(BoxScripts().size(), 1u);
  Drive("tap " + std::string(kBows) + "/Box4(Clone)/Image");
  Step();
  EXPECT_EQ(TakePanels(), std::vector<std::string>{"SuperRewardPanel"});
  EXPECT_TRUE(BoxScripts().empty());
  EXPECT_FALSE(Occupied(5));
  StepSeconds(0.5);
  EXPECT_TRUE(BoxScripts().empty());  // still due: nothing is delivered
  Game().SuperReward = false;
  StepSeconds(0.3);
  EXPECT_EQ(BoxKinds(), (std::map<int, int>{{5, 3}}));
}

TEST_F(RewardTest, TheAirDropComesSixtySecondsAfterPlayerLevelFiveAndEveryMinuteAfter) {
  SaveDataCom r = Record(Spaces({0}));
  r.PlayerLevel = 5;
  r.MaxGunLevel = 3;
  StartHud(r);
  Game().canSuperReward = false;  // no super box, which would hold the air drop
  EXPECT_FALSE(AirDropShown());
  StepSeconds(59);
  EXPECT_FALSE(AirDropShown());
  StepSeconds(1.5);
  ASSERT_TRUE(AirDropShown());
  // It roams towards the far end and hides itself after 20 s.
  auto* button = Object("btn_Airdrop")->transform();
  const float start = button->localPosition().x;
  StepSeconds(1.5);
  EXPECT_GT(button->localPosition().x, start + 100);
  StepSeconds(18.6);
  EXPECT_FALSE(AirDropShown());
  // The next one a minute later.
  StepSeconds(58);
  EXPECT_FALSE(AirDropShown());
  StepSeconds(3);
  EXPECT_TRUE(AirDropShown());
}

TEST_F(RewardTest, RestartingTheAirDropCountdownKeepsOneTimer) {
  SaveDataCom r = Record(Spaces({0}));
  r.PlayerLevel = 5;
  r.MaxGunLevel = 3;
  StartHud(r);
  StepSeconds(30);
  Controller().FreshAirDropTime = 60;
  Controller().OutWaitToAirDrop();
  Controller().OutWaitToAirDrop();
  StepSeconds(45);
  EXPECT_FALSE(AirDropShown());
  EXPECT_NEAR(Controller().FreshAirDropTime, 60 - 2 - 45, 1);  // each start takes its first second at once
  StepSeconds(16);
  EXPECT_TRUE(AirDropShown());
}

TEST_F(RewardTest, BelowPlayerLevelFiveTheCountdownWaits) {
  SaveDataCom r = Record(Spaces({0}));
  r.PlayerLevel = 4;
  r.MaxGunLevel = 3;
  StartHud(r);
  Game().canSuperReward = false;  // no super box, which would hold the air drop
  StepSeconds(70);
  EXPECT_FALSE(AirDropShown());
  EXPECT_FLOAT_EQ(Controller().FreshAirDropTime, 60);
  Save().PlayerLevel = 5;
  StepSeconds(59);
  EXPECT_FALSE(AirDropShown());
  StepSeconds(2);
  EXPECT_TRUE(AirDropShown());
}

}  // namespace
