// The prize banner: the prize's text and icon (the turning gauge for the speed-up), its
// closing by itself after 1.8 s, and that it closes only itself.
#include <gtest/gtest.h>

#include "panels/PopupFixture.h"
#include "panels/rewards/RewardTipsPanel.h"

using qmtest::PopupTest;

namespace {

// Sets a prize on the controller, pushes the banner and steps through its lifetime, checking
// sound, text, icon and the moment it closes. The controller's lastReward and isReward are the
// shared state: Show fills them before the push, and isReward is false again once the banner has
// closed.
class PrizeBannerTest : public PopupTest {
 protected:
  static constexpr const char* kBanner = "Canvas/PopUpWindows/RewardTipsPanel(Clone)/Banner/";
  void Show(int prize) {
    Controller().lastReward = prize;
    Controller().isReward = true;
    PanelManager::Instance()->PushPanel(ComPanelType::RewardTipsPanel);
  }
};

TEST_F(PrizeBannerTest, ItShowsThePrizeAndClosesItselfAfterItsTime) {
  StartHud(Record(Spaces({0})));
  const auto& rows = Controller().LuckyWheelPool->luckyWheelDatas;
  // Drops the sounds of the start, so each round sees just its own.
  TakeSounds();
  for (int prize = 0; prize < 6; ++prize) {
    Show(prize);
    EXPECT_EQ(TakeSounds(), std::vector<std::string>{"LevelUp"});
    EXPECT_EQ(Text(std::string(kBanner) + "rewardText"), rows[static_cast<size_t>(prize)].prize);
    const bool speed = prize == RewardTipsPanel::kSpeedPrize;
    EXPECT_EQ(Active(std::string(kBanner) + "SpeedObj"), speed) << prize;
    EXPECT_EQ(Active(std::string(kBanner) + "rewardImage"), !speed) << prize;
    qm::Entity* icon = Object(std::string(kBanner) + (speed ? "SpeedObj" : "rewardImage"));
    if (!speed) {
      EXPECT_EQ(Query(std::string("get ") + kBanner + "rewardImage")["sprite"],
                Controller().RewardIconList[static_cast<size_t>(prize)].name);
      // The drawn height is size times scale: a sprite 150 high would need a scale of 2.
      EXPECT_FLOAT_EQ(icon->uiTransform()->size().y * icon->transform()->localScale().y, 300);
    }
    StepSeconds(1.2);
    EXPECT_NEAR(icon->uiTransform()->anchorOffset().x, 4, 1) << prize;
    if (speed) {  // the needle turned from 156 by -226 and swings between -70 and -80
      float z = Object(std::string(kBanner) + "SpeedObj/Needle")->transform()->localEulerAngles().z;
      // For example 285 becomes -75, inside the range checked below.
      if (z > 180) z -= 360;  // read back in 0..360
      EXPECT_LE(z, -69.99f);
      EXPECT_GE(z, -80.01f);
    }
    // 1.2 + 0.55 = 1.75 s is just short of the 1.8 s lifetime; the next 0.1 s passes it.
    StepSeconds(0.55);
    EXPECT_EQ(Stack(), std::vector<std::string>{"RewardTipsPanel"});
    StepSeconds(0.1);
    EXPECT_TRUE(Stack().empty()) << prize;
    EXPECT_FALSE(Controller().isReward);
  }
}

TEST_F(PrizeBannerTest, ItClosesOnlyItself) {
  StartHud(Record(Spaces({0})));
  Show(2);
  PanelManager::Instance()->PushPanel(ComPanelType::SpeedPanel);
  // Longer than the banner's lifetime; closing whatever opened last would have removed the
  // SpeedPanel.
  StepSeconds(2);
  EXPECT_EQ(Stack(), std::vector<std::string>{"SpeedPanel"});
}

}  // namespace
