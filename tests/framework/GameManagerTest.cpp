/*
 * Runs a GameManager through simulated frames and checks its effects on the save record, the time
 * scale, the event centre and the save file. The fixture builds one host entity that carries the
 * save manager and the game manager, then runs a frame so their start code is done before a test
 * body begins. Tests then write public fields or inject keys, advance time by frames or seconds,
 * and read the fields back. Much of the state is static (save record, settings, time scale,
 * needSave), so the order of steps inside a test matters.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "framework/ComEventCenter.h"
#include "framework/GameManager.h"
#include "framework/GetConst.h"
#include "framework/IOHelper.h"
#include "framework/SaveDataCom.h"
#include "framework/SaveManagerCom.h"
#include "platform/Engine.h"
#include "platform/io/Settings.h"
#include "platform/device/SocialSdk.h"
#include "support/EngineFixture.h"

using namespace qm;

namespace {

namespace fs = std::filesystem;

// Its address together with &Fresh identifies the listener, so the same pair is needed again to
// remove it.
struct HpProbe {
  int calls = 0;
  void Fresh() { ++calls; }
};

class GameManagerTest : public qmtest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    host = Entity::Create("Managers");
    KeepAcrossScenes(host);
    host->Add<SaveManagerCom>();
    game = host->Add<GameManager>();
    Step();
  }
  // Queues key changes for one frame and runs that frame. A key counts as held until a later
  // change with false arrives, so a press and its release need two calls.
  void Keys(std::vector<KeyEvent> keys) {
    FrameInput in;
    in.keys = std::move(keys);
    backend.Inject(std::move(in));
    Step();
  }
  // TakeNew drains the console, so each line is counted once and a second call sees just what was
  // logged in between.
  int ErrorLinesWith(const std::string& text) {
    int n = 0;
    for (auto& l : Console::TakeNew()) n += l.type == LineKind::Error && l.text == text;
    return n;
  }

  Entity* host = nullptr;
  GameManager* game = nullptr;
};

TEST_F(GameManagerTest, CreationAndStart) {
  EXPECT_EQ(GameManager::Instance.get(), game);
  EXPECT_EQ(App::frameRateCap, 60);
  // The SDK was started and the app activated once.
  EXPECT_TRUE(SocialSdk::IsInitialized());
  EXPECT_EQ(SocialSdk::activationCount(), 1);
  // Hiding the game through the SDK stops game time, and showing it starts time again.
  SocialSdk::SetGameShown(false);
  EXPECT_EQ(Time::Scale(), 0.0f);
  SocialSdk::SetGameShown(true);
  EXPECT_EQ(Time::Scale(), 1.0f);
}

TEST_F(GameManagerTest, ShowTipsListensWhileTheManagerLives) {
  std::vector<std::string> shown;
  GameManager::showTips = [&](const std::string& s) { shown.push_back(s); };
  ComEventCenter::Broadcast(ComEventTypeEnum::ShowTips, "金币不足");
  EXPECT_EQ(shown, std::vector<std::string>{"金币不足"});
  Destroy(host);
  // The destruction is given a frame to go through before the second broadcast, which must no
  // longer reach showTips.
  Step();
  ComEventCenter::Broadcast(ComEventTypeEnum::ShowTips, "gone");
  EXPECT_EQ(shown.size(), 1u);
  EXPECT_FALSE(GameManager::Instance);
  // A later manager (SDK already up) only activates the app.
  host = Entity::Create("Managers");
  host->Add<GameManager>();
  Step();
  // One activation came from the manager in SetUp and the second from this one.
  EXPECT_EQ(SocialSdk::activationCount(), 2);
}

// Health is held within 0 to 300: -5 is stored as 0 and 450 as 300. The row that writes 120.5 a
// second time shows that an unchanged value is broadcast too.
TEST_F(GameManagerTest, PlayerHpIsClampedAndEveryWriteBroadcast) {
  HpProbe probe;
  ComEventCenter::AddListener(ComEventTypeEnum::FreshPlayerHP, EventCallBack(&probe, &HpProbe::Fresh));
  struct Row {
    float write, stored;
  };
  const Row rows[] = {{-5, 0}, {450, 300}, {120.5f, 120.5f}, {120.5f, 120.5f}, {300, 300}, {0, 0}};
  int n = 0;
  for (const auto& r : rows) {
    game->SetPlayerHp(r.write);
    EXPECT_EQ(game->PlayerHp(), r.stored) << r.write;
    EXPECT_EQ(probe.calls, ++n);
  }
  // The probe lives on the stack, so its listener has to be gone before the test returns.
  ComEventCenter::RemoveListener(ComEventTypeEnum::FreshPlayerHP, EventCallBack(&probe, &HpProbe::Fresh));
}

// The rows build on each other because InteratitialLevel carries over. After slot 7, levels 8 and
// 9 are 1 and 2 levels on and not due, while 10 is 3 on, so it is due and becomes the new slot.
// Level 5 is refused although it is 5 past slot 0, which shows the level floor.
TEST_F(GameManagerTest, InterstitialSchedule) {
  struct Row {
    int level;
    bool due;
    int slot;
  };
  const Row rows[] = {{5, false, 0}, {7, true, 7}, {8, false, 7}, {9, false, 7},
                      {10, true, 10}, {11, false, 10}, {13, true, 13}};
  for (const auto& r : rows) {
    SaveDataCom::Instance().NowLevel = r.level;
    game->isInteratitial = false;  // the merge HUD clears it when it shows the ad
    game->CheckInteratitial();
    EXPECT_EQ(game->isInteratitial, r.due) << r.level;
    EXPECT_EQ(game->InteratitialLevel, r.slot) << r.level;
  }
  // A doubling video takes the slot without an interstitial, and has no level floor.
  game->InteratitialLevel = 0;
  game->isInteratitial = false;
  SaveDataCom::Instance().NowLevel = 5;
  game->CheckInteratitialAD();
  // The same gap of three applies here: 5 - 0 takes the slot, 7 - 5 = 2 leaves it at 5, and 8 - 5
  // = 3 moves it to 8.
  EXPECT_EQ(game->InteratitialLevel, 5);
  SaveDataCom::Instance().NowLevel = 7;
  game->CheckInteratitialAD();
  EXPECT_EQ(game->InteratitialLevel, 5);
  SaveDataCom::Instance().NowLevel = 8;
  game->CheckInteratitialAD();
  EXPECT_EQ(game->InteratitialLevel, 8);
  EXPECT_FALSE(game->isInteratitial);
}

TEST_F(GameManagerTest, FreeGiftsAndTaskWait) {
  SaveDataCom& save = SaveDataCom::Instance();
  save.MaxGunLevel = 3;
  // At gun level 3 the gift clock stands still, while the task clock passes 20 s, opens the check
  // and rests at 0 instead of counting the remaining 5 s.
  StepSeconds(25);
  EXPECT_EQ(game->FreeGiftTime, 0.0f);
  EXPECT_TRUE(game->isCanCheckTask) << "the task check opens after 20 s";
  EXPECT_EQ(game->TaskWaitTime, 0.0f);

  save.MaxGunLevel = 4;  // tutorial unfinished: the time runs, no gift is counted
  StepSeconds(10);
  EXPECT_NEAR(game->FreeGiftTime, 10.0f, 0.05f);
  // 10 + 10.5 s passes the 20 s gift period, so the clock wraps to about 0.5.
  StepSeconds(10.5);
  EXPECT_LT(game->FreeGiftTime, 1.0f);
  EXPECT_EQ(game->freeNum, 0);

  save.HaveComputeEnterGame = true;
  game->FreeGiftTime = 0;
  // 41 s hold two full periods of 20 s, hence two gifts.
  StepSeconds(41);
  EXPECT_EQ(game->freeNum, 2);
  // The gift clock follows game time, so 30 s at scale 0 add nothing.
  Time::SetScale(0);
  StepSeconds(30);
  EXPECT_EQ(game->freeNum, 2);
  Time::SetScale(1);
}

TEST_F(GameManagerTest, DeveloperKeys) {
  using K = KeyCode;
  Settings::Set("developer", true);
  const std::string file = GetConst::SAVEDATA_FILENAME();
  ASSERT_TRUE(fs::exists(file));
  // Drops what was logged so far, so that the count below covers the key press alone.
  Console::TakeNew();
  Keys({{K::LeftControl, true}, {K::LeftAlt, true}, {K::KeypadPlus, true}});
  Step(30);  // held for many frames: one deletion
  EXPECT_FALSE(fs::exists(file));
  EXPECT_FALSE(SaveManagerCom::needSave);
  EXPECT_EQ(ErrorLinesWith("清空存档"), 1);

  // An explicit Save writes the file even while needSave is false.
  SaveManagerCom::Save();
  Step(5);
  IOHelper::FinishWrites();
  EXPECT_TRUE(fs::exists(file)) << "still held: nothing more happens";

  // Release and press go into separate frames to make a fresh press. Control and Alt are still
  // down from the first call.
  Keys({{K::KeypadPlus, false}});
  Keys({{K::KeypadPlus, true}});
  EXPECT_FALSE(fs::exists(file));
  EXPECT_TRUE(SaveManagerCom::needSave) << "the second use switches saving back on";
  // Still 1 and not 2, because the earlier count drained the first message.
  EXPECT_EQ(ErrorLinesWith("清空存档"), 1);

  Keys({{K::KeypadPlus, false}});
  Keys({{K::KeypadMinus, true}});
  EXPECT_EQ(SaveDataCom::Instance().MaxGunLevel, 50);
}

TEST_F(GameManagerTest, ReleaseBuildsIgnoreTheDeveloperKeys) {
  using K = KeyCode;
  const std::string file = GetConst::SAVEDATA_FILENAME();
  // A null json value stands for the setting being absent.
  for (const nlohmann::json& setting : {nlohmann::json(false), nlohmann::json()}) {
    Settings::Set("developer", setting);  // off, or not set at all
    const int best = SaveDataCom::Instance().MaxGunLevel;
    Keys({{K::LeftControl, true}, {K::LeftAlt, true}, {K::KeypadPlus, true}});
    Step(5);
    Keys({{K::KeypadPlus, false}});
    Keys({{K::KeypadMinus, true}});
    // Letting go of all three keys makes the second pass start with real presses again.
    Keys({{K::KeypadMinus, false}, {K::LeftControl, false}, {K::LeftAlt, false}});
    EXPECT_TRUE(fs::exists(file)) << setting;
    EXPECT_TRUE(SaveManagerCom::needSave) << setting;
    EXPECT_EQ(SaveDataCom::Instance().MaxGunLevel, best) << setting;
  }
}

// The second SetCheckTime comes 50 s after the first. 60 s later the first start is 110 s old and
// the flag is still false, so the restart replaced it; at 101 s after the restart the flag is set.
TEST_F(GameManagerTest, SuperRewardCooldown) {
  game->canSuperReward = false;
  game->SetCheckTime();
  StepSeconds(50);
  game->SetCheckTime();  // restarts: one cooldown at a time
  StepSeconds(60);
  EXPECT_FALSE(game->canSuperReward);
  StepSeconds(41);
  EXPECT_TRUE(game->canSuperReward);

  game->canSuperReward = false;
  // The request waits across frames until canSuperReward turns true, then sets SuperReward and
  // uses the flag up.
  game->SetSuperReward();
  Step(3);
  EXPECT_FALSE(game->SuperReward);
  game->canSuperReward = true;
  Step(2);
  EXPECT_TRUE(game->SuperReward);
  EXPECT_FALSE(game->canSuperReward);
}

}  // namespace
