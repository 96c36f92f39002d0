// The game as a player starts it: the save file across a whole run (an unusable key, a
// folder that takes no save, a second copy), the headless demo and the command line.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/IOHelper.h"
#include "framework/SaveDataCom.h"
#include "platform/io/DataFolderLock.h"
#include "support/GameProcess.h"

namespace {

namespace fs = std::filesystem;
using qmtest::GameRun;
using qmtest::RunGame;

constexpr const char* kTip = "Canvas/PopUpWindows/TipsPanel(Clone)/Back/Content/text_Tips";

// A data folder holding the save of a player past the tutorial, with the levels 1,2,3,4,1,1
// on the board.
class PlayerFolder {
 public:
  PlayerFolder() {
    qmtest::UseShippedSettings();
    SaveDataCom r = SaveDataCom::GetDefaultSaveData();
    r.HaveComputeEnterGame = true;
    r.CoinsNum = 4321;
    r.SpaceUseList = std::vector<int>{0, 1, 2, 3, 0, 0, -1, -1, -1, -1, -1, -1};
    fs::create_directories(path() + "/ComData");
    if (!IOHelper::SetData(save(), r)) throw std::runtime_error("cannot write the test's save file");
  }
  std::string path() const { return dir_.path(); }
  std::string save() const { return path() + "/ComData/ComSave"; }
  std::string script(const std::string& text) const {
    const std::string file = scripts_.path() + "/play.txt";
    std::ofstream(file) << text;
    return file;
  }

 private:
  qmtest::TempDir dir_, scripts_;
};

// Play that reaches every save point: the merge board (which switches the console logger
// off), the autosave, focus changes and the quit.
const char* kPlay =
    "until Canvas/Compose/Board/Bows 30\n"
    "set CoinsNum 99\n"
    "focus lost\n"
    "focus gained\n"
    "wait 121\n"
    "quit\n";

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

struct KeyCase {
  const char* name;
  std::vector<std::string> env;
  const char* settings;  // JSON for --settings, or nullptr
  const char* why;
  friend void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }
};

class BadKeyTest : public ::testing::TestWithParam<KeyCase> {};

TEST_P(BadKeyTest, TheSaveFileIsLeftAloneForTheWholeRun) {
  const KeyCase& c = GetParam();
  PlayerFolder folder;
  std::vector<std::string> args = {"--headless", "--data-dir", folder.path(), "--script", folder.script(kPlay)};
  qmtest::TempDir etc;
  if (c.settings) {
    std::ofstream(etc.path() + "/settings.json") << c.settings;
    args.insert(args.end(), {"--settings", etc.path() + "/settings.json"});
  }
  const auto before = qmtest::FolderContents(folder.path() + "/ComData");
  GameRun run = RunGame(args, c.env);
  EXPECT_EQ(run.code, 0) << run.err;
  EXPECT_EQ(qmtest::FolderContents(folder.path() + "/ComData"), before) << "kept byte for byte, nothing beside it";
  // Said once, at the start, on stderr.
  ASSERT_FALSE(run.ErrLines().empty());
  EXPECT_TRUE(Has(run.ErrLines().front(), c.why)) << run.err;
  EXPECT_TRUE(Has(run.ErrLines().front(), folder.save() + " is left alone")) << run.err;
  EXPECT_EQ(run.ErrLines().size(), 1u) << run.err;
}

INSTANTIATE_TEST_SUITE_P(
    Keys, BadKeyTest,
    ::testing::Values(KeyCase{"TooShort", {"QUELLMARK_SAVE_KEY=tooshort"}, nullptr, "not 32 characters long"},
                      KeyCase{"TooLong", {}, R"({"save_key": "OjCWWGyRYhdd4exGwnBPFGAzcF0Z6dl6x"})",
                              "not 32 characters long"},
                      KeyCase{"NotAText", {}, R"({"save_key": 12345})", "not a text"},
                      KeyCase{"Missing", {}, R"({"save_key": null})", "is missing"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BadKeyTest, NoFileIsMadeWhereThereWasNone) {
  qmtest::TempDir data;
  PlayerFolder scripts;
  GameRun run = RunGame({"--headless", "--data-dir", data.path(), "--script", scripts.script(kPlay)},
                        {"QUELLMARK_SAVE_KEY=tooshort"});
  EXPECT_EQ(run.code, 0) << run.err;
  EXPECT_FALSE(fs::exists(data.path() + "/ComData/ComSave"));
}

// A data folder that takes no save: the reason reaches stderr although the merge board has
// switched the logger off, and the player is told on the screen.
struct BrokenCase {
  const char* name;
  void (*breakIt)(const std::string& comData);
  const char* why;
  friend void PrintTo(const BrokenCase& c, std::ostream* os) { *os << c.name; }
};

class SaveFailureTest : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(SaveFailureTest, IsReportedOnStderrAndAsATip) {
  const BrokenCase& c = GetParam();
  PlayerFolder folder;
  c.breakIt(folder.path() + "/ComData");
  GameRun run = RunGame({"--headless", "--data-dir", folder.path(), "--script",
                         folder.script("until Canvas/Compose/Board/Bows 30\n"
                                       "set HaveComputeEnterGame true\n"
                                       "focus lost\n"
                                       "file\n"  // waits for the save writer
                                       "frames 2\n"
                                       "get " + std::string(kTip) + "\n")});
  EXPECT_TRUE(Has(run.err, "Save not written to " + folder.save())) << run.err;
  EXPECT_TRUE(Has(run.err, c.why)) << run.err;
  ASSERT_EQ(run.code, 0) << run.err;
  const std::string tip = run.out.substr(run.out.rfind('\n', run.out.size() - 2) + 1);
  EXPECT_EQ(nlohmann::json::parse(tip)["text"], "Progress is not being saved") << run.out;
}

INSTANTIATE_TEST_SUITE_P(
    Folders, SaveFailureTest,
    ::testing::Values(
        // The temporary file of every write is a folder: no save can be written.
        BrokenCase{"NoWritePossible", [](const std::string& d) { fs::create_directories(d + "/ComSave.tmp"); },
                   "Is a directory"},
        // A full disk: the write of the save fails.
        BrokenCase{"DiskFull", [](const std::string& d) { fs::create_symlink("/dev/full", d + "/ComSave.tmp"); },
                   "No space left on device"},
        // The save folder cannot be made: a file stands in its place.
        BrokenCase{"NoFolder",
                   [](const std::string& d) {
                     fs::remove_all(d);
                     std::ofstream(d) << "not a folder";
                   },
                   "Cannot create the folder"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DemoTest, PlaysOnAScratchFolderAndLeavesTheGivenOneUntouched) {
  PlayerFolder folder;
  const auto before = qmtest::FolderContents(folder.path());
  GameRun run = RunGame({"--headless", "--data-dir", folder.path()});
  ASSERT_EQ(run.code, 0) << run.err;
  // In plain words, from the board through a won battle and back.
  for (const char* line : {"Scene: demo\nCoins: ", "\nBoard: level 1, level 1 (10 spaces free)\n",
                           "\nScene: Level1\nBandits down: 0/", "\nResult: WIN | VICTORY", "level001\nCollected.", "\nCollected.\nScene: demo\n"})
    EXPECT_TRUE(Has(run.out, line)) << line << " in:\n" << run.out;
  EXPECT_FALSE(Has(run.out, "{")) << "no raw query answers: " << run.out;
  EXPECT_EQ(qmtest::FolderContents(folder.path()), before);
}

TEST(DataFolderLockTest, ASecondCopyOnTheFolderIsRefused) {
  PlayerFolder folder;
  qm::DataFolderLock first;
  std::string error;
  ASSERT_TRUE(first.Acquire(folder.path(), &error)) << error;
  const std::string bytes = qmtest::ReadWhole(folder.save());
  GameRun run = RunGame({"--headless", "--data-dir", folder.path(), "--script", folder.script(kPlay)});
  EXPECT_NE(run.code, 0);
  EXPECT_TRUE(Has(run.err, "another copy of the game is running on the data folder " + folder.path())) << run.err;
  EXPECT_EQ(qmtest::ReadWhole(folder.save()), bytes);
}

struct LineCase {
  const char* name;
  std::vector<std::string> args;
  std::vector<std::string> says;  // parts of the first line on stderr
  bool usage;                     // the usage text follows: the command line itself was wrong
  friend void PrintTo(const LineCase& c, std::ostream* os) { *os << c.name; }
};

class CommandLineErrorTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(CommandLineErrorTest, StopsAtOnceWithOneClearLine) {
  const LineCase& c = GetParam();
  qmtest::TempDir data;
  std::vector<std::string> args = {"--data-dir", data.path()};
  args.insert(args.end(), c.args.begin(), c.args.end());
  GameRun run = RunGame(args);
  EXPECT_NE(run.code, 0);
  ASSERT_FALSE(run.ErrLines().empty());
  for (const std::string& part : c.says) EXPECT_TRUE(Has(run.ErrLines().front(), part)) << run.err;
  if (c.usage)
    EXPECT_TRUE(Has(run.err, "usage: quellmark")) << run.err;
  else
    EXPECT_EQ(run.ErrLines().size(), 1u) << run.err;
  EXPECT_FALSE(Has(run.err, "exception")) << run.err;
  EXPECT_TRUE(run.out.empty()) << run.out;
  EXPECT_FALSE(fs::exists(data.path() + "/ComData")) << "the game did not start";
}

INSTANTIATE_TEST_SUITE_P(
    Lines, CommandLineErrorTest,
    ::testing::Values(
        LineCase{"UnknownLanguage", {"--headless", "--lang", "Klingon"},
                 {"unknown language Klingon", "ChineseSimplified", "English", "zh_CN"}, true},
        LineCase{"WindowWithoutDisplay", {"--window"}, {"cannot open a window"}, false},
        LineCase{"AssetsWithoutTables", {"--headless", "--assets", "/"},
                 {"the assets folder / does not hold the game's tables"}, false},
        LineCase{"ClockOutOfRange", {"--headless", "--clock", "10000-01-01T00:00:00"}, {"--clock"}, true},
        LineCase{"YearZero", {"--headless", "--clock", "0000-12-31T00:00:00"}, {"--clock"}, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
