// Choosing the gun for battle: the grid opened from the HUD (locked guns, the gun in use,
// "Use", the opening scroll, a reopening after a gun was chosen elsewhere) and the carousel
// (its snap and its take button).
#include <gtest/gtest.h>

#include "framework/ComEventCenter.h"
#include "panels/PopupFixture.h"
#include "panels/guns/SelectPanel.h"

using qmtest::PopupTest;

namespace {

// Covers two ways to choose the battle gun, both ending in SelectGun in the save and a Set3DItem
// broadcast with the gun's level. The grid is opened from the HUD button, the carousel is pushed
// by the test. A test that counts broadcasts calls ListenShowcase after StartHud, and shown_ then
// holds the levels in order. Grid rows and carousel pages count from 0, gun levels from 1.
class GunSelectTest : public PopupTest {
 protected:
  static constexpr const char* kGrid = "New3DSelectPanel";
  static constexpr const char* kChange = "Canvas/Compose/UI/btn_Change";

  // shown_ is static and outlives each test object, so levels recorded by an earlier test have to
  // go.
  void SetUp() override {
    PopupTest::SetUp();
    shown_.clear();
  }
  // A listener left in place would go on recording in later tests; the flag limits the removal to
  // tests that added one.
  void TearDown() override {
    if (listening_) ComEventCenter::RemoveListener(ComEventTypeEnum::Set3DItem, EventCallBack<int>(&Record3D));
    listening_ = false;
    PopupTest::TearDown();
  }
  void ListenShowcase() {
    ComEventCenter::AddListener(ComEventTypeEnum::Set3DItem, EventCallBack<int>(&Record3D));
    listening_ = true;
  }
  // Static because the listener is built from a plain function pointer, which is also why shown_
  // is static.
  static void Record3D(int level) { shown_.push_back(level); }
  static std::string Item(int i, const std::string& part) {
    return InPopup(kGrid, "scroll/Content/" + std::to_string(i) + "/" + part);
  }
  // A failed ASSERT leaves this helper only; the calling test runs on.
  void OpenGrid() {
    Drive(std::string("tap ") + kChange);
    StepSeconds(0.3);
    ASSERT_EQ(Stack(), std::vector<std::string>{kGrid});
  }

  static inline std::vector<int> shown_;
  bool listening_ = false;
};

TEST_F(GunSelectTest, TheGridMarksTheGunInUseLocksTheRestAndUseTakesAnother) {
  SaveDataCom r = Record(Spaces({4, 2}));
  r.MaxGunLevel = 5;
  r.SelectGun = 3;
  StartHud(r);
  ListenShowcase();
  OpenGrid();
  EXPECT_EQ(Text(InPopup(kGrid, "Current/colletText")), "5/50");
  EXPECT_EQ(Text(InPopup(kGrid, "Current/currentGunId")), "3");
  EXPECT_FLOAT_EQ(Object(InPopup(kGrid, "scroll/Content"))->transform()->localPosition().y, 294);
  // Best gun 5 unlocks rows 0 to 4; row 2 is gun 3, the one in use, and is checked apart.
  for (int i : {0, 1, 3, 4}) {
    EXPECT_TRUE(Active(Item(i, "Use"))) << i;
    EXPECT_FALSE(Active(Item(i, "Used"))) << i;
    EXPECT_EQ(Text(Item(i, "Name")), Controller().bowsPool->allBows[static_cast<size_t>(i)].name);
  }
  EXPECT_FALSE(Active(Item(2, "Use")));
  EXPECT_TRUE(Active(Item(2, "Used")));
  for (int i : {5, 49}) {
    EXPECT_EQ(Text(Item(i, "Name")), "???") << i;
    EXPECT_TRUE(Active(Item(i, "Lock"))) << i;
    EXPECT_FALSE(Active(Item(i, "Use"))) << i;
    EXPECT_EQ(Object(Item(i, "m_Icon"))->Get<qm::Image>()->color, qm::Color::black()) << i;
  }

  Drive("tap " + Item(4, "Use"));
  EXPECT_EQ(Save().SelectGun, 5);
  EXPECT_EQ(shown_, std::vector<int>{5});
  EXPECT_EQ(Stack(), std::vector<std::string>{kGrid});
  EXPECT_TRUE(Active(Item(4, "Used")));
  EXPECT_TRUE(Active(Item(2, "Use")));
  EXPECT_EQ(Text(InPopup(kGrid, "Current/currentGunId")), "5");
  EXPECT_EQ(SavedFile()["SelectGun"], 5);
}

TEST_F(GunSelectTest, AReopenedGridShowsAGunUnlockedAndChosenElsewhere) {
  SaveDataCom r = Record(Spaces({4, 2}));
  r.MaxGunLevel = 5;
  r.SelectGun = 5;
  StartHud(r);
  OpenGrid();
  Drive("tap " + InPopup(kGrid, "btn_Close"));
  StepSeconds(0.5);
  Save().MaxGunLevel = 6;  // as the unlock popup does
  Save().SelectGun = 6;
  // Row 5 was locked at the first opening, so this one has to draw its rows from the save again.
  OpenGrid();
  EXPECT_EQ(Text(Item(5, "Name")), Controller().bowsPool->allBows[5].name);
  EXPECT_FALSE(Active(Item(5, "Lock")));
  EXPECT_TRUE(Active(Item(5, "Used")));
  EXPECT_TRUE(Active(Item(4, "Use")));
  EXPECT_EQ(Text(InPopup(kGrid, "Current/currentGunId")), "6");
  EXPECT_EQ(Text(InPopup(kGrid, "Current/colletText")), "6/50");
  EXPECT_EQ(Text(Item(6, "Name")), "???");
}

// Nothing in the game opens the carousel; pushed, it snaps to the nearest gun in either
// direction and lets every gun up to 50 be taken.
TEST_F(GunSelectTest, TheCarouselSnapsToTheNearestGunAndTakesAnyUnlockedOne) {
  SaveDataCom r = Record(Spaces({4, 2}));
  r.MaxGunLevel = 50;
  r.SelectGun = 1;
  StartHud(r);
  ListenShowcase();
  PanelManager::Instance()->PushPanel(ComPanelType::SelectPanel);
  StepSeconds(0.3);
  auto* carousel = Panel<SelectPanel>(ComPanelType::SelectPanel);
  ASSERT_TRUE(carousel);
  // Pages lie 500 apart: -1240 is 2.48 pages and goes back to 2, -1250 is exactly 2.5 and goes on
  // to 3. Past the ends the page is held: 300 gives 0, and -30000 would be page 60 but gives 49.
  struct Case {
    float x;
    int gun;  // index snapped to
  } cases[] = {{-1240, 2}, {-1250, 3}, {300, 0}, {-24000, 48}, {-30000, 49}};
  for (const Case& c : cases) {
    carousel->SetPos(c.x, 0);
    EXPECT_FLOAT_EQ(carousel->Content->localPosition().x, -500.0f * static_cast<float>(c.gun)) << c.x;
    EXPECT_EQ(carousel->num_Select, c.gun) << c.x;
    EXPECT_EQ(Text(InPopup("SelectPanel", "text_Level")),
              "Lv." + std::to_string(Controller().bowsPool->allBows[static_cast<size_t>(c.gun)].level));
  }
  // The last case above left the carousel on page 49, so this takes gun 50.
  Drive("tap " + InPopup("SelectPanel", "btn_Select"));
  EXPECT_EQ(Save().SelectGun, 50);
  EXPECT_EQ(shown_, std::vector<int>{50});
  Drive("tap " + InPopup("SelectPanel", "btn_Select"));  // the gun in use: nothing
  EXPECT_EQ(shown_, std::vector<int>{50});
  // A drag to the right ends on the gun it stops nearest to.
  carousel->SetPos(-1000, 0);
  // The drag starts on page 2. While the finger's x falls by 400, the content has to pass -1250,
  // halfway to page 3, for the snap to end there.
  Drive("touch 0 Began 700 1060");
  for (int x = 690; x >= 300; x -= 30) Drive("touch 0 Moved " + std::to_string(x) + " 1060");
  Drive("touch 0 Ended 300 1060");
  StepSeconds(0.5);
  EXPECT_EQ(carousel->getIndex, 3);
  EXPECT_FLOAT_EQ(carousel->Content->localPosition().x, -1500);
}

}  // namespace
