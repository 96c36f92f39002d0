// The free-upgrade offer of a quick buy with a level-7 best gun: every answer (keep,
// diamonds, video, the backdrop) puts exactly one gun on the kept space, on the board and
// in the saved space list, and pays or charges once.
#include <gtest/gtest.h>

#include "framework/ComEventCenter.h"
#include "panels/PopupFixture.h"
#include "panels/progress/LevelUpPanel.h"

using qmtest::PopupTest;

namespace {

class FreeUpgradeTest : public PopupTest {
 protected:
  static constexpr const char* kKind = "LevelUpPanel";
  static constexpr int kDiamonds = 10;

  // A quick buy whose free level-up roll succeeds; returns the kept space.
  int BuyWithOffer() {
    SaveDataCom r = Record(Spaces({6, 6, 5, 5}));  // best gun 7
    r.MaxGunLevel = 7;
    r.DiamondNum = kDiamonds;
    r.CoinsNum = 1e9;
    StartHud(r);
    const int bought = Save().NowRandomGun;
    const auto& quick = Controller().QuickBuyPool->quickBuyPools[6].coinsBuy;
    const auto& row = Controller().FreeLevelUpPool->freeLevelUpDatas[static_cast<size_t>(quick.front() - bought - 1)];
    qm::Random::Seed(SeedForRoll(static_cast<int>(Controller().FreeSpaces().size()), row.levelupchance));
    Drive(std::string("tap ") + kBuy);
    EXPECT_EQ(Stack(), std::vector<std::string>{kKind});
    EXPECT_EQ(Controller().LeftId, bought);
    EXPECT_EQ(Controller().RightId, bought + row.pluslevel);
    return std::stoi(Controller().occuedSpace->name);
  }
};

TEST_F(FreeUpgradeTest, EveryAnswerPutsOneGunOnTheKeptSpace) {
  enum Answer { kKeep, kDiamondsTwice, kVideo, kBackdrop };
  for (Answer answer : {kKeep, kDiamondsTwice, kVideo, kBackdrop}) {
    const int space = BuyWithOffer();
    const int left = Controller().LeftId, right = Controller().RightId;
    EXPECT_EQ(Board().count(space), 0u) << answer;
    EXPECT_EQ(Text(InPopup(kKind, "Left/LevelBg/Level")), std::to_string(left + 1));
    EXPECT_EQ(Text(InPopup(kKind, "Right/LevelBg/Level")), std::to_string(right + 1));
    EXPECT_EQ(Text(InPopup(kKind, "Right/Name")), Controller().bowsPool->allBows[static_cast<size_t>(right)].name);
    int gun = left, diamonds = kDiamonds;
    switch (answer) {
      case kKeep:
        Drive("tap " + InPopup(kKind, "btn_Close"));
        break;
      case kDiamondsTwice:  // the second press comes during the closing animation
        Drive("tap " + InPopup(kKind, "btn_Get"));
        Drive("tap " + InPopup(kKind, "btn_Get"));
        gun = right;
        diamonds -= 3;
        break;
      case kVideo:
        Drive("tap " + InPopup(kKind, "btn_Free"));
        FinishVideo();
        ComEventCenter::Broadcast(ComEventTypeEnum::BuyFreeLevelUpAdCallBack);  // a second answer
        gun = right;
        break;
      case kBackdrop:
        Drive("tap " + Backdrop(kKind));
        break;
    }
    StepSeconds(0.5);
    EXPECT_TRUE(Stack().empty()) << answer;
    EXPECT_EQ(Board()[space], std::to_string(gun)) << answer;
    EXPECT_EQ(Board().size(), 5u) << answer;
    EXPECT_EQ(SpaceList()[static_cast<size_t>(space)], gun) << answer;
    EXPECT_EQ(Save().DiamondNum, diamonds) << answer;
    EXPECT_FALSE(Controller().occuedSpace) << answer;
    const nlohmann::json file = SavedFile();
    EXPECT_EQ(file["SpaceUseList"][static_cast<size_t>(space)], gun) << answer;
    EXPECT_EQ(file["DiamondNum"], diamonds) << answer;
    SaveDataCom::Unload();
  }
}

TEST_F(FreeUpgradeTest, TwoDiamondsBuyNoUpgradeAndTheOfferStaysOpen) {
  const int space = BuyWithOffer();
  Save().DiamondNum = 2;
  Drive("tap " + InPopup(kKind, "btn_Get"));
  StepSeconds(0.5);
  EXPECT_EQ(Stack(), std::vector<std::string>{kKind});
  EXPECT_EQ(Save().DiamondNum, 2);
  EXPECT_EQ(Board().count(space), 0u);
  // A video that is not watched to its end pays nothing either.
  Drive("tap " + InPopup(kKind, "btn_Free"));
  Drive("ad skip");
  StepSeconds(0.5);
  EXPECT_EQ(Stack(), std::vector<std::string>{kKind});
  EXPECT_EQ(Board().count(space), 0u);
}

// A shop purchase kept: the bought gun comes in a bought box on the kept space.
TEST_F(FreeUpgradeTest, AKeptShopGunComesInABox) {
  SaveDataCom r = Record(Spaces({6, 6, 5, 5}));
  r.MaxGunLevel = 7;
  StartHud(r);
  const auto& row = Controller().FreeLevelUpPool->freeLevelUpDatas[0];
  qm::Random::Seed(SeedForRoll(static_cast<int>(Controller().FreeSpaces().size()), row.levelupchance));
  ComEventCenter::Broadcast(ComEventTypeEnum::AddItem, 3, 1);
  ASSERT_EQ(Stack(), std::vector<std::string>{kKind});
  const int space = std::stoi(Controller().occuedSpace->name);
  Drive("tap " + InPopup(kKind, "btn_Close"));
  StepSeconds(0.5);
  EXPECT_EQ(Boxes(), std::vector<std::string>{"Box1(Clone)"});
  StepSeconds(8.5);
  EXPECT_EQ(Board()[space], "3");
}

}  // namespace
