// The 3D showcase above the board, played through the driver: where the holder stands by
// screen shape, the model that follows the selected gun, turning it with a finger (and a
// still press that leaves nothing behind), the showcase gun's burst by level and the
// decorative spin.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "framework/ComEventCenter.h"
#include "merge/DisplayManager.h"
#include "merge/GunBehaviourToShow.h"
#include "merge/MergeHudFixture.h"
#include "merge/Rotate.h"
#include "platform/world/Camera.h"

using qmtest::MergeHudTest;

namespace {

class ShowcaseTest : public MergeHudTest {
 protected:
  static constexpr const char* kHolder = "Showcase/Show";
  static constexpr const char* kModels = "Showcase/Show/Stand/";

  void TearDown() override {
    MergeHudTest::TearDown();
    qm::ScreenPixels::Reset();
  }

  DisplayManager& Showcase() { return *qm::Ensure(DisplayManager::Instance(), "no showcase"); }
  // The levels whose models are shown.
  std::vector<int> ShownModels() {
    std::vector<int> out;
    for (int level = 1; level <= 50; ++level)
      if (Object(kModels + std::to_string(level))->shownInTree()) out.push_back(level);
    return out;
  }
  // Its own switch: it stands on the level-7 model.
  bool LeftHandShown() { return Object("Showcase/Show/Stand/7/LeftHand7Gun")->shownSelf(); }
  // The holder's turn about the up axis, in (-180, 180].
  float Yaw() {
    const qm::Vec3 f = Object(kHolder)->transform()->forward();
    return std::atan2(f.x, f.z) * 180.0f / 3.14159265f;
  }
  // One frame with the primary finger in `phase` at (x, y).
  void Finger(const char* phase, float x, float y) {
    Drive(std::string("touch 0 ") + phase + " " + std::to_string(x) + " " + std::to_string(y));
  }
  // Shots of the shown model `level` over `seconds`, counted by its muzzle flash starting.
  int ShotsOver(int level, double seconds) {
    qm::Entity* model = Object(kModels + std::to_string(level));
    auto* gun = model->Get<GunBehaviourToShow>();
    int shots = 0;
    bool wasPlaying = false;
    float lastTime = 0;
    for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
      Step();
      auto* flash = gun->KaiHuoEffect ? gun->KaiHuoEffect->Get<qm::Particles>() : nullptr;
      if (!flash) continue;
      if (flash->isPlaying() && (!wasPlaying || flash->time() < lastTime)) ++shots;
      wasPlaying = flash->isPlaying();
      lastTime = flash->time();
    }
    return shots;
  }
};

TEST_F(ShowcaseTest, TheHolderStandsByTheScreenShape) {
  struct Case {
    int width, height;
    float t;  // 0 at the first position, 1 at the second
  } cases[] = {{1080, 2340, 1}, {1080, 1920, 0}, {1080, 2052, 0.5f}, {1080, 2160, 1}, {1080, 1600, 0}};
  for (const Case& c : cases) {
    qm::ScreenPixels::Set(c.width, c.height);
    Start(Record(Spaces({0})));
    const DisplayManager& show = Showcase();
    const qm::Vec3 want = show.ModelPos1 + (show.ModelPos2 - show.ModelPos1) * c.t;
    const qm::Vec3 at = Object(kHolder)->transform()->localPosition();
    EXPECT_NEAR(at.y, want.y, 1e-4) << c.width << "x" << c.height;
    EXPECT_NEAR(at.z, want.z, 1e-4) << c.width << "x" << c.height;
    SaveDataCom::Unload();
  }
  EXPECT_NE(Showcase().ModelPos1, Showcase().ModelPos2);
}

TEST_F(ShowcaseTest, TheModelFollowsTheSelectedGun) {
  SaveDataCom r = Record(Spaces({6, 8}));
  r.SelectGun = 3;
  Start(r);
  EXPECT_EQ(ShownModels(), std::vector<int>{3});
  EXPECT_FALSE(LeftHandShown());

  DragTo(0, "CarBg");  // the level-7 gun: the twin pistols, the second one in the left hand
  EXPECT_EQ(Save().SelectGun, 7);
  EXPECT_EQ(ShownModels(), std::vector<int>{7});
  EXPECT_TRUE(LeftHandShown());

  DragTo(1, "CarBg");
  EXPECT_EQ(ShownModels(), std::vector<int>{9});
  EXPECT_FALSE(LeftHandShown());

  // "Use" on the gun grid.
  Drive("tap Canvas/Compose/UI/btn_Change");
  StepSeconds(0.3);
  Drive("tap Canvas/PopUpWindows/New3DSelectPanel(Clone)/Back/Content/scroll/Content/9/Use");
  EXPECT_EQ(Save().SelectGun, 10);
  EXPECT_EQ(ShownModels(), std::vector<int>{10});

  for (int none : {0, 51}) {
    ComEventCenter::Broadcast(ComEventTypeEnum::Set3DItem, none);
    EXPECT_TRUE(ShownModels().empty()) << none;
    EXPECT_FALSE(LeftHandShown()) << none;
  }
}

TEST_F(ShowcaseTest, AFingerDraggedFromTheShowcaseTurnsTheModel) {
  Start(Record(Spaces({0, 0})));
  const qm::Vec2 from = Object("CarBg")->uiTransform()->worldRect().center();
  constexpr float kStep = 12;
  constexpr int kMoves = 10;
  Finger("Began", from.x, from.y);
  for (int i = 1; i <= kMoves; ++i) Finger("Moved", from.x + kStep * i, from.y);
  Finger("Ended", from.x + kStep * kMoves, from.y);
  // The first move starts the drag and the second takes its place: the rest turn the model.
  const float want = -kStep * DisplayManager::kTurnFactor / 60.0f * (kMoves - 2);
  EXPECT_NEAR(Yaw(), want, 0.05f);
  EXPECT_FALSE(Showcase().isPointDown);

  // Back the other way.
  Finger("Began", from.x, from.y);
  for (int i = 1; i <= kMoves; ++i) Finger("Moved", from.x - kStep * i, from.y);
  Finger("Ended", from.x - kStep * kMoves, from.y);
  EXPECT_NEAR(Yaw(), 0, 0.05f);
}

TEST_F(ShowcaseTest, AStillPressOnTheShowcaseDoesNotLetALaterDragTurnIt) {
  Start(Record(Spaces({0, 0})));
  Drive("tap CarBg");
  EXPECT_FALSE(Showcase().isPointDown);
  EXPECT_FALSE(Showcase().bInTouch);
  DragSpaces(0, 1);  // a merge on the board
  StepSeconds(0.5);
  EXPECT_EQ(Board(), (std::map<int, std::string>{{1, "1"}}));
  EXPECT_NEAR(Yaw(), 0, 1e-4);
  const qm::Vec2 from = Object("Canvas/Compose/Board/Spaces/1")->uiTransform()->worldRect().center();
  Finger("Began", from.x, from.y);
  for (int i = 1; i <= 10; ++i) Finger("Moved", from.x + 10 * i, from.y);
  Finger("Ended", from.x + 100, from.y);
  EXPECT_NEAR(Yaw(), 0, 1e-4);
}

TEST_F(ShowcaseTest, TheShowcaseGunFiresItsBurstByLevel) {
  struct Case {
    int level, maxLevel;
    int fewest, most;  // shots
  } cases[] = {
      {3, 10, 1, 1},   // slow single shot
      {28, 30, 1, 1},  // fast single shot
      {7, 30, 1, 1},
      {29, 30, 5, 7},  // a 0.3 s burst, a shot every 3 or 4 frames
      {6, 30, 5, 7},
      {29, 28, 0, 0},  // not unlocked yet
  };
  for (const Case& c : cases) {
    SaveDataCom r = Record(Spaces({0}));
    r.MaxGunLevel = c.maxLevel;
    r.SelectGun = c.level;
    Start(r);
    Object(kModels + std::to_string(c.level))->Get<GunBehaviourToShow>()->Fire(c.level);
    const int shots = ShotsOver(c.level, 1);
    EXPECT_GE(shots, c.fewest) << "level " << c.level << " of " << c.maxLevel;
    EXPECT_LE(shots, c.most) << "level " << c.level << " of " << c.maxLevel;
    SaveDataCom::Unload();
  }
}

TEST_F(ShowcaseTest, TheShownGunFiresOnItsOwnWhileIdle) {
  SaveDataCom r = Record(Spaces({0}));
  r.MaxGunLevel = 30;
  r.SelectGun = 29;
  Start(r);
  EXPECT_EQ(ShotsOver(29, 4.5), 0);
  EXPECT_GE(ShotsOver(29, 1.5), 4) << "a burst after five idle seconds";
}

TEST_F(ShowcaseTest, TheSpinningMoverKeepsItsAngleUnder360) {
  Start(Record(Spaces({0})));
  auto* spin = Object("Showcase/Star")->Get<Rotate>();
  StepSeconds(10);  // 1000 degrees
  EXPECT_GE(spin->angle.y, 0);
  EXPECT_LT(spin->angle.y, 360);
  EXPECT_NEAR(spin->angle.y, 280, 5);
}

}  // namespace
