// The idle merge hint, played through the driver: after 3 s without a press the hand moves
// between the two guns of the highest pair, or the buy hint shows early in the game when
// the quick buy is affordable; a press takes the hint away, and one try waits for the next
// press.
#include <gtest/gtest.h>

#include <string>

#include "merge/MergeHudFixture.h"

using qmtest::MergeHudTest;

namespace {

class IdleHintTest : public MergeHudTest {
 protected:
  static constexpr const char* kHand = "Canvas/Compose/Board/Shou";
  static constexpr const char* kBuyHint = "Canvas/Compose/UI/BottomButtonBar/AddButton/ZhiyinBuy";
  static constexpr double kFrame = 1.0 / 60;

  // A board whose guns cost a thousand times their table price, so that a few seconds of
  // income never pay for the quick buy.
  static SaveDataCom Dear(std::vector<int> board) {
    SaveDataCom r = Record(std::move(board));
    r.BeiList = std::vector<double>(50, 1000.0);
    r.CoinsNum = 0;
    return r;
  }
  bool Shown(const char* path) { return Object(path)->shownInTree(); }
  qm::Vec3 HandAt() { return Object(kHand)->transform()->position(); }
  qm::Vec3 GunAt(int space) { return SpaceObject(space)->transform()->position(); }
  // A press and release away from every button.
  void PressAside() {
    Drive("touch 0 Began 540 1100");
    Drive("touch 0 Ended 540 1100");
  }
  double QuickBuyPrice() { return Controller().GunCoinPrice(Save().NowRandomGun); }
  // Seconds stepped until `path` shows (at most `limit`), or -1.
  double SecondsUntilShown(const char* path, double limit = 4) {
    for (int frame = 1; frame <= static_cast<int>(limit * 60); ++frame) {
      Step();
      if (Shown(path)) return frame * kFrame;
    }
    return -1;
  }
};

TEST_F(IdleHintTest, TheHandMovesBetweenTheGunsOfTheHighestPairAfterThreeIdleSeconds) {
  Start(Dear(Spaces({8, 11, -1, 8, 11})));  // two level-9 and two level-12 guns
  EXPECT_NEAR(SecondsUntilShown(kHand), 3, 2.5 * kFrame);
  EXPECT_FALSE(Shown(kBuyHint));
  const qm::Vec3 a = GunAt(1), b = GunAt(4);
  const float span = qm::Vec3::Distance(a, b);
  const qm::Vec3 start = HandAt();
  const bool fromA = qm::Vec3::Distance(start, a) < span * 0.1f;
  ASSERT_TRUE(fromA || qm::Vec3::Distance(start, b) < span * 0.1f) << "the hand starts on a level-12 gun";
  const qm::Vec3 end = fromA ? b : a;
  StepSeconds(1.45);
  EXPECT_LT(qm::Vec3::Distance(HandAt(), end), span * 0.05f);
  StepSeconds(0.1);  // it starts over from the first gun
  EXPECT_LT(qm::Vec3::Distance(HandAt(), start), span / 2);

  PressAside();
  EXPECT_FALSE(Shown(kHand));
  EXPECT_NEAR(SecondsUntilShown(kHand), 3, 2.5 * kFrame) << "the next try after a press";
}

TEST_F(IdleHintTest, WithoutAPairTheBuyHintShowsEarlyInTheGame) {
  struct Case {
    const char* what;
    std::vector<int> board;
    int maxLevel;
    int playerLevel;  // 1: a board of four spaces
    bool rich;
    bool hint;
  } cases[] = {
      {"best gun 6, a free space, coins enough", Spaces({5, 2}), 6, 9, true, true},
      {"best gun 7", Spaces({6, 2}), 7, 9, true, false},
      {"coins short", Spaces({5, 2}), 6, 9, false, false},
      {"board full", Spaces({0, 1, 2, 5}), 6, 1, true, false},
  };
  for (const Case& c : cases) {
    SaveDataCom r = Dear(c.board);
    r.MaxGunLevel = c.maxLevel;
    r.PlayerLevel = c.playerLevel;
    Start(r);
    if (c.rich) Save().CoinsNum = QuickBuyPrice();
    const double shown = SecondsUntilShown(kBuyHint);
    if (c.hint)
      EXPECT_NEAR(shown, 3, 2.5 * kFrame) << c.what;
    else
      EXPECT_EQ(shown, -1) << c.what;
    EXPECT_FALSE(Shown(kHand)) << c.what;
    SaveDataCom::Unload();
  }
}

TEST_F(IdleHintTest, ATryWithNothingToShowWaitsForTheNextPress) {
  SaveDataCom r = Dear(Spaces({5, 2}));
  r.MaxGunLevel = 6;
  Start(r);
  StepSeconds(3.1);
  EXPECT_FALSE(Shown(kBuyHint));
  Save().CoinsNum = QuickBuyPrice() * 2;
  EXPECT_EQ(SecondsUntilShown(kBuyHint, 6), -1) << "no second try without a press";

  PressAside();
  StepSeconds(2.5);
  EXPECT_FALSE(Shown(kBuyHint));
  PressAside();  // a press starts the idle time again
  EXPECT_NEAR(SecondsUntilShown(kBuyHint), 3, 2.5 * kFrame);
  PressAside();
  EXPECT_FALSE(Shown(kBuyHint));
}

TEST_F(IdleHintTest, NoHintBeforeTheTutorialIsDone) {
  SaveDataCom r = Dear(Spaces({3, 3}));
  r.HaveComputeEnterGame = false;
  Start(r);
  StepSeconds(5);
  EXPECT_FALSE(Shown(kHand));
  EXPECT_FALSE(Shown(kBuyHint));
}

}  // namespace
