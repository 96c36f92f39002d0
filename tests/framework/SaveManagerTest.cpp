/*
 * Runs the save manager inside the test engine and checks when the record in memory reaches the
 * file and when the file is removed. Tests change SaveDataCom::Instance(), cause an event such as
 * passing game time, a quit, a focus change or a driver command, and then compare the record on
 * disk with the one in memory. Launch has to come before anything that uses the manager. The
 * record in memory is shared by the whole process, so it must be unloaded before a new launch can
 * show what the file holds.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "framework/GameManager.h"
#include "framework/GetConst.h"
#include "framework/IOHelper.h"
#include "framework/SaveCommands.h"
#include "framework/SaveDataCom.h"
#include "framework/SaveManagerCom.h"
#include "platform/device/AttributionSdk.h"
#include "platform/automation/Automation.h"
#include "platform/Engine.h"
#include "platform/io/Settings.h"
#include "platform/device/SocialSdk.h"
#include "services/LogServerManager.h"
#include "support/EngineFixture.h"

using namespace qm;

namespace {

namespace fs = std::filesystem;

// A run of the game with the save manager (and the game manager) on a surviving object.
class SaveManagerTest : public qmtest::EngineTest {
 protected:
  // The last Step gives the new components a frame before the test looks at them. Every launch
  // replaces the three pointers, so a copy taken before a Relaunch must not be used after it.
  void Launch() {
    host = Entity::Create("Managers");
    KeepAcrossScenes(host);
    saver = host->Add<SaveManagerCom>();
    game = host->Add<GameManager>();
    host->Add<LogServerManager>();
    Step();
  }
  // A new launch: the record is read again from the file.
  void Relaunch() {
    Destroy(host);
    Step();
    // Without this the old record would stay in memory and hide what is in the file.
    SaveDataCom::Unload();
    Launch();
  }
  std::string File() const { return GetConst::SAVEDATA_FILENAME(); }
  // Attribution events of the last tutorial step ("guide_step" with id "10").
  static int TutorialCompletions() {
    int n = 0;
    for (const auto& e : AttributionSdk::tracked())
      for (const auto& [key, value] : e.params)
        if (e.name == "guide_step" && key == "id" && value == "10") ++n;
    return n;
  }
  // Empty when the file is missing or cannot be read. The read waits for saves already handed to
  // the writer, so it can directly follow a Save.
  std::optional<SaveDataCom> FileRecord() const { return IOHelper::GetData(File()); }

  Entity* host = nullptr;
  SaveManagerCom* saver = nullptr;
  GameManager* game = nullptr;
};

TEST_F(SaveManagerTest, FirstLaunchWritesTheFirstRunFile) {
  // Nothing is there beforehand, so the launch itself must make both the directory and the file.
  EXPECT_FALSE(fs::exists(GetConst::SAVEDATA_DIRECTORY()));
  Launch();
  EXPECT_EQ(GetConst::SAVEDATA_DIRECTORY(), data.path() + "/ComData");
  auto rec = FileRecord();
  ASSERT_TRUE(rec);
  EXPECT_EQ(*rec, SaveDataCom::GetDefaultSaveData());
  EXPECT_EQ(SaveDataCom::Instance().CoinsNum, 20000.0);
  // An existing file is neither changed nor read at creation.
  SaveDataCom changed = SaveDataCom::GetDefaultSaveData();
  changed.DiamondNum = 77;
  IOHelper::SetData(File(), changed);
  Relaunch();
  EXPECT_EQ(FileRecord()->DiamondNum, 77);
  EXPECT_EQ(SaveDataCom::Instance().DiamondNum, 77);
}

TEST_F(SaveManagerTest, AnUnreadableFileIsSetAsideAndTheRunStartsFresh) {
  // An ofstream does not create directories, so without this the garbage would not be written.
  IOHelper::CreateDirectory(GetConst::SAVEDATA_DIRECTORY());
  { std::ofstream(File()) << "garbage"; }
  Launch();
  EXPECT_EQ(SaveDataCom::Instance(), SaveDataCom::GetDefaultSaveData());
  int aside = 0;
  for (auto& e : fs::directory_iterator(GetConst::SAVEDATA_DIRECTORY()))
    aside += e.path().filename().string().rfind("ComSave.unreadable-", 0) == 0;
  EXPECT_EQ(aside, 1);
  SaveManagerCom::Save();
  EXPECT_TRUE(FileRecord());
}

TEST_F(SaveManagerTest, AutosaveEvery120SecondsOfGameTime) {
  Launch();
  SaveDataCom::Instance().CoinsNum = 123.5;
  // 60 seconds, then 120 that do not count, then 59 make 119 of game time, one short of a save.
  // The 1.1 seconds after that reach 120.1 and set it off.
  StepSeconds(60);
  Time::SetScale(0);  // a video: game time stands still
  StepSeconds(120);
  Time::SetScale(1);
  StepSeconds(59);
  EXPECT_EQ(FileRecord()->CoinsNum, 20000.0);
  StepSeconds(1.1);
  EXPECT_EQ(FileRecord()->CoinsNum, 123.5);
  // The timer begins again after the save; otherwise it would stand above 120.
  EXPECT_LT(saver->timer, 1.0f);
}

TEST_F(SaveManagerTest, QuitAndFocusRules) {
  enum class Act { Quit, FocusLost, FocusGained };
  // The step is what the tutorialStep hook reports, and fileKept says whether the save file is
  // still there after the event.
  struct Row {
    const char* name;
    bool tutorialDone;
    int step;
    Act act;
    bool fileKept;
  };
  // Launch has written a file, so a missing one was deleted by the event. With the tutorial
  // unfinished these events remove it, except for a quit at step 5, which counts as finishing it.
  const Row rows[] = {
      {"tutorial unfinished, quit", false, 2, Act::Quit, false},
      {"tutorial unfinished, focus lost", false, 2, Act::FocusLost, false},
      {"tutorial unfinished, focus gained", false, 5, Act::FocusGained, false},
      {"tutorial at its last step, quit", false, 5, Act::Quit, true},
      {"tutorial done, quit", true, 0, Act::Quit, true},
      {"tutorial done, focus lost", true, 0, Act::FocusLost, true},
      {"tutorial done, focus gained", true, 0, Act::FocusGained, true},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    fs::remove_all(GetConst::SAVEDATA_DIRECTORY());
    SaveDataCom::Unload();
    SaveManagerCom::tutorialStep = [&] { return r.step; };
    Launch();
    // Comes after the launch, so that just the events sent by the quit or focus change are
    // counted.
    AttributionSdk::Reset();
    game->isLoaded = true;
    SaveDataCom::Instance().HaveComputeEnterGame = r.tutorialDone;
    SaveDataCom::Instance().DiamondNum = 9;
    const DateTime before = DateTime::Now();
    if (r.act == Act::Quit) engine->SendQuit();
    if (r.act == Act::FocusLost) engine->SendFocus(false);
    if (r.act == Act::FocusGained) engine->SendFocus(true);

    ASSERT_EQ(fs::exists(File()), r.fileKept);
    EXPECT_EQ(SaveDataCom::Instance().DiamondNum, 9) << "the record in memory stays";
    if (r.fileKept) {
      auto rec = FileRecord();
      ASSERT_TRUE(rec);
      EXPECT_EQ(rec->DiamondNum, 9);
      EXPECT_TRUE(rec->HaveComputeEnterGame);
      if (r.act != Act::FocusGained) {
        EXPECT_GE(rec->LastOpenGameTime, before);
      }
      if (!r.tutorialDone) {
        EXPECT_EQ(TutorialCompletions(), 1) << "the tutorial-completed step is reported once";
        // Finishing the tutorial by quitting sets EndlessAddTime one day, 86400 seconds, after the
        // leaving time. The tolerance covers clock readings taken a moment apart.
        const double ahead = (rec->EndlessAddTime - rec->LastOpenGameTime).TotalSeconds();
        EXPECT_NEAR(ahead, 86400.0, 1.0);
      }
    } else {
      // The next launch starts from the first-run record.
      Relaunch();
      EXPECT_EQ(SaveDataCom::Instance(), SaveDataCom::GetDefaultSaveData());
    }
    // Takes this row's manager away, so it cannot answer the events of the next row.
    Destroy(host);
    Step();
  }
}

// Saves are written off the main thread; the quit returns only once the last is on disk.
TEST_F(SaveManagerTest, AQuitWaitsForTheLastWrite) {
  Launch();
  SaveDataCom::Instance().HaveComputeEnterGame = true;
  for (int i = 1; i <= 20; ++i) {
    SaveDataCom::Instance().DiamondNum = i;
    SaveManagerCom::Save();
  }
  // This value is not passed to Save, so only the quit can bring it to disk.
  SaveDataCom::Instance().DiamondNum = 41;
  engine->SendQuit();
  std::ifstream in(File(), std::ios::binary);  // the bytes as they are, without waiting
  std::stringstream bytes;
  bytes << in.rdbuf();
  EXPECT_EQ(IOHelper::DecodeSaveText(bytes.str(), *IOHelper::SaveKey()).DiamondNum, 41);
}

TEST_F(SaveManagerTest, FocusLossBeforeTheMergeHudKeepsTheLeavingTime) {
  Launch();
  // Marks the tutorial as done, since a focus loss before that would delete the file.
  SaveDataCom::Instance().HaveComputeEnterGame = true;
  engine->SendFocus(false);
  // isLoaded is still false, so the time keeps its first-run value. Once it is true, the same
  // event stamps the current time and saves it.
  EXPECT_EQ(SaveDataCom::Instance().LastOpenGameTime, DateTime(2019, 1, 1));
  game->isLoaded = true;
  engine->SendFocus(false);
  EXPECT_GT(SaveDataCom::Instance().LastOpenGameTime, DateTime(2020, 1, 1));
  EXPECT_EQ(FileRecord()->LastOpenGameTime, SaveDataCom::Instance().LastOpenGameTime);
}

TEST_F(SaveManagerTest, DeleteSaveSwitchesTheQuitSaveOffAndOn) {
  Launch();
  // With the tutorial done a quit would normally save, so a missing file below really comes from
  // DeleteSave.
  SaveDataCom::Instance().HaveComputeEnterGame = true;
  SaveManagerCom::DeleteSave();
  EXPECT_FALSE(fs::exists(File()));
  engine->SendQuit();
  EXPECT_FALSE(fs::exists(File())) << "saving is off after one DeleteSave";
  // Every call flips the switch: the first turned the quit save off, this one turns it on, and the
  // third turns it off again.
  SaveManagerCom::DeleteSave();
  engine->SendQuit();
  EXPECT_TRUE(FileRecord());
  // While off, the autosave still writes.
  SaveManagerCom::DeleteSave();
  StepSeconds(121);
  EXPECT_TRUE(FileRecord());
}

TEST_F(SaveManagerTest, DriverCommandsReadAndSetTheRecord) {
  Launch();
  // The handlers as the driver calls them (registering them here would change the
  // process-wide command table for other tests).
  auto run = [](const std::string& name, const std::vector<std::string>& args) {
    if (name == "save") return SaveCommand(args);
    if (name == "file") return FileCommand(args);
    return SetCommand(args);
  };
  EXPECT_EQ(run("save", {}), IOHelper::SerializeObject(SaveDataCom::Instance()));
  EXPECT_EQ(run("file", {}), IOHelper::SerializeObject(SaveDataCom::GetDefaultSaveData()));

  EXPECT_EQ(run("set", {"CoinsNum", "5.5"}), "");
  // A value split over several arguments is put together again: "[1," and "-1]" give the list 1,
  // -1.
  EXPECT_EQ(run("set", {"SpaceUseList", "[1,", "-1]"}), "");
  EXPECT_EQ(run("set", {"LastSignInDay", "\"2026-12-27T09:30:00\""}), "");
  EXPECT_EQ(SaveDataCom::Instance().CoinsNum, 5.5);
  EXPECT_EQ(SaveDataCom::Instance().SpaceUseList, (std::vector<int>{1, -1}));
  EXPECT_EQ(SaveDataCom::Instance().LastSignInDay, DateTime(2026, 12, 27, 9, 30, 0));
  EXPECT_NE(run("save", {}).find("\"CoinsNum\":5.5,"), std::string::npos);
  EXPECT_EQ(FileRecord()->CoinsNum, 20000.0) << "set changes the record in memory only";

  // In order: no value, an unknown member, text that is not JSON, a string where a number belongs,
  // and an array that is not closed.
  for (const std::vector<std::string>& bad : std::vector<std::vector<std::string>>{
           {"CoinsNum"}, {"NoSuchMember", "1"}, {"CoinsNum", "lots"}, {"PlayerLevel", "\"7\""},
           {"SpaceUseList", "[1,"}}) {
    EXPECT_THROW(run("set", bad), AutomationError) << bad[0];
  }
  EXPECT_EQ(SaveDataCom::Instance().CoinsNum, 5.5) << "a refused set changes nothing";
  EXPECT_THROW(run("save", {"extra"}), AutomationError);

  SaveManagerCom::DeleteSave();
  // The file command answers "null" for a deleted file and, below, for an unreadable one; neither
  // throws.
  EXPECT_EQ(run("file", {}), "null");
  { std::ofstream(File()) << "garbage"; }
  EXPECT_EQ(run("file", {}), "null");
}

}  // namespace
