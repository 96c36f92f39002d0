// The super reward from its box to its payment: the box comes after 100 s of play, its
// offer is paid by a rewarded video of its own, closing dismisses it, and the diamonds owed
// after the coin fly-in are paid even when the scene changes first.
#include <gtest/gtest.h>

#include "framework/ComEventCenter.h"
#include "panels/PopupFixture.h"
#include "panels/rewards/SuperRewardPanel.h"
#include "services/AppLogManager.h"

using qmtest::PopupTest;

namespace {

class SuperRewardTest : public PopupTest {
 protected:
  static constexpr const char* kKind = "SuperRewardPanel";
  static constexpr const char* kBox = "Canvas/Compose/Board/Bows/Box4(Clone)/Image";

  // An empty board: no income, no free gifts (best gun 3), no air drop (player level 4).
  void StartEmpty() {
    SaveDataCom r = Record(Spaces({}));
    r.MaxGunLevel = 3;
    r.PlayerLevel = 4;
    StartHud(r);
  }
  SuperRewardPanel& Offer() { return *qm::Ensure(Panel<SuperRewardPanel>(ComPanelType::SuperRewardPanel), "no offer"); }
  int Count(const std::string& box) {
    int n = 0;
    for (const std::string& name : Boxes()) n += name == box;
    return n;
  }
  // The offer opened from a due super box, its video watched.
  void TakeOffer() {
    Game().SuperReward = true;
    StepSeconds(0.5);  // the box lands
    Drive(std::string("tap ") + kBox);
    StepSeconds(0.3);
    ASSERT_EQ(Stack(), std::vector<std::string>{kKind});
    Drive("tap " + InPopup(kKind, "btn_Get"));
    FinishVideo();
  }
};

TEST_F(SuperRewardTest, TheBoxComesAfterAHundredSecondsAndItsVideoPaysCoinsGoldenGunsAndDiamonds) {
  StartEmpty();
  StepSeconds(99);
  EXPECT_TRUE(Boxes().empty());
  StepSeconds(2);
  ASSERT_EQ(Boxes(), std::vector<std::string>{"Box4(Clone)"});
  Drive(std::string("tap ") + kBox);
  StepSeconds(0.3);
  ASSERT_EQ(Stack(), std::vector<std::string>{kKind});
  const SuperRewardPanel& offer = Offer();
  EXPECT_EQ(Save().SuperRewardGunLevel, offer.Gun);
  EXPECT_DOUBLE_EQ(offer.Coins, Controller().GunCoinPrice(offer.Gun));
  EXPECT_EQ(offer.Diamonds, Controller().bowsPool->allBows[static_cast<size_t>(offer.Gun)].diamondPrice);
  EXPECT_EQ(Text(InPopup(kKind, "Coins/CoinNum")), ComposeGameController::GetString(offer.Coins));
  EXPECT_EQ(Text(InPopup(kKind, "Diamonds/DiamondNum")), std::to_string(offer.Diamonds));
  EXPECT_EQ(Text(InPopup(kKind, "Gun/LevelBg/GunLevelText")), std::to_string(offer.Gun + 1));
  EXPECT_TRUE(Active(InPopup(kKind, "btn_Get")));
  EXPECT_FALSE(Active(InPopup(kKind, "btn_Get2")));

  const double coins = Save().CoinsNum;
  const int diamonds = Save().DiamondNum;
  Drive("tap " + InPopup(kKind, "btn_Get"));
  FinishVideo();
  ComEventCenter::Broadcast(ComEventTypeEnum::SuperRewardCallBack);  // a second answer pays nothing
  EXPECT_DOUBLE_EQ(Save().CoinsNum, coins + offer.Coins);
  EXPECT_FALSE(Game().SuperReward);
  EXPECT_EQ(Save().DiamondNum, diamonds);  // after the coin fly-in
  StepSeconds(4);
  EXPECT_EQ(Save().DiamondNum, diamonds + offer.Diamonds);
  EXPECT_EQ(Count("Box4(Clone)"), 0);
  EXPECT_EQ(Count("Box5(Clone)") + static_cast<int>(Board().size()), 4);  // four golden guns
  EXPECT_EQ(Save().NeedSendGoldenGunNum, 0);
  StepSeconds(9);
  for (const auto& [space, gun] : Board()) EXPECT_EQ(gun, std::to_string(offer.Gun)) << space;
  EXPECT_EQ(Board().size(), 4u);
}

TEST_F(SuperRewardTest, ClosingDismissesTheOfferAndTheNextBoxComesAfterTheCooldown) {
  StartEmpty();
  AppLogManager::Instance()->GunAbcVersion = "A";
  Game().SuperReward = true;
  StepSeconds(0.5);  // the box lands
  Drive(std::string("tap ") + kBox);
  StepSeconds(0.3);
  EXPECT_TRUE(Active(InPopup(kKind, "btn_Get2")));
  EXPECT_FALSE(Active(InPopup(kKind, "btn_Get")));
  Drive("tap " + InPopup(kKind, "btn_Close"));
  Drive("tap " + InPopup(kKind, "btn_Get2"));  // during the closing animation
  EXPECT_FALSE(qm::AdSdk::showing());
  StepSeconds(0.5);
  EXPECT_TRUE(Stack().empty());
  EXPECT_TRUE(Boxes().empty());
  EXPECT_FALSE(Game().SuperReward);
  EXPECT_EQ(Save().NeedSendGoldenGunNum, 0);
  StepSeconds(99);
  EXPECT_TRUE(Boxes().empty());
  StepSeconds(2);
  EXPECT_EQ(Boxes(), std::vector<std::string>{"Box4(Clone)"});
}

TEST_F(SuperRewardTest, DiamondsOwedWhenTheSceneChangesArePaid) {
  StartEmpty();
  const int diamonds = Save().DiamondNum;
  TakeOffer();
  const int owed = Offer().Diamonds;
  ASSERT_GT(owed, 0);
  EXPECT_EQ(Save().DiamondNum, diamonds);
  engine->LoadSceneNow("demo");
  Step(2);
  EXPECT_EQ(Save().DiamondNum, diamonds + owed);
  EXPECT_EQ(Query("file")["DiamondNum"], diamonds + owed);
}

}  // namespace
