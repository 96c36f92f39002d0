// A won battle's diamonds across a kill: the game process plays a campaign level on a table
// copy with one bandit per level, is killed at a moment of the way back to the merge
// screen, and is started again. Whatever the moment, the player keeps the level and its
// diamonds together, or neither, and is paid once.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/IOHelper.h"
#include "framework/SaveDataCom.h"
#include "support/KilledGame.h"

namespace {

namespace fs = std::filesystem;

constexpr int kLevel = 3;
constexpr int kDiamonds = 10;
constexpr const char* kClock = "2026-06-15T10:00:00";
constexpr const char* kResult = "Canvas/PopUpWindows/SettleMentPanel(Clone)/Back/Content/Vectory/";

// The shipped assets with one pistol bandit of 1 hit point on every campaign level.
const std::string& OneBanditAssets() {
  static qmtest::TempDir dir;
  static const std::string root = [] {
    const std::string assets = dir.path() + "/assets";
    fs::copy(QM_ASSET_DIR, assets, fs::copy_options::recursive);
    const std::string table = assets + "/Data/gameLevelPool.csv";
    std::ifstream in(table);
    std::vector<std::vector<std::string>> rows;
    for (std::string line; std::getline(in, line);) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      std::vector<std::string> cells;
      std::stringstream split(line);
      for (std::string cell; std::getline(split, cell, ',');) cells.push_back(cell);
      rows.push_back(cells);
    }
    const std::vector<std::string>& head = rows.at(0);
    auto column = [&](const std::string& name) {
      for (size_t i = 0; i < head.size(); ++i)
        if (head[i] == name) return i;
      throw std::runtime_error("gameLevelPool has no column " + name);
    };
    std::ofstream out(table, std::ios::trunc);
    for (size_t r = 0; r < rows.size(); ++r) {
      std::vector<std::string>& row = rows[r];
      if (r > 0 && row.at(0) != "0") {
        for (const char* kind : {"KniefEnemy", "HandGunEnemy", "ShouLeiEnemy", "AKEnemy", "SniperEnemy", "RPGEnemy"})
          row.at(column(kind)) = "0";
        row.at(column("HandGunEnemy")) = "1";
        row.at(column("TotalCount")) = "1";
        row.at(column("EnemyBlood")) = "1";
      }
      for (size_t i = 0; i < row.size(); ++i) out << (i ? "," : "") << row[i];
      out << "\n";
    }
    return assets;
  }();
  return root;
}

// A player past both tutorials at campaign level 3, with the sniper rifle selected and
// today's drone gift seen.
void WritePlayer(const std::string& data) {
  qmtest::UseShippedSettings();
  SaveDataCom r = SaveDataCom::GetDefaultSaveData();
  r.HaveComputeEnterGame = true;
  r.XinShouLevel = 1;
  r.NowLevel = kLevel;
  r.SelectGun = 21;
  r.DiamondNum = kDiamonds;
  r.SpaceUseList = std::vector<int>{0, 1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
  r.LastSignWolfDay = *qm::DateTime::ParseIso(std::string(kClock));
  fs::create_directories(data + "/ComData");
  if (!IOHelper::SetData(data + "/ComData/ComSave", r)) throw std::runtime_error("cannot write the test's save");
}

// From the merge screen into the battle, the one bandit sniped, the result screen open.
const std::string kToResult =
    "until StartButton\n"
    "wait 1\n"
    "tap StartButton\n"
    "until GamePause\n"
    "wait 5\n"
    "aim \"Bip001 Head\"\n"
    "touch 0 Began 540 960\n"
    "wait 0.6\n"
    "aim \"Bip001 Head\"\n"
    "touch 0 Ended 540 960\n"
    "until SettleMentPanel(Clone) 5\n";
const std::string kFocusChange = "focus lost\nfocus gained\n";
const std::string kCollect = "wait 1.6\ntap " + std::string(kResult) + "GetButton\nuntil StartButton\n";
const std::string kDoubleVideo = "tap " + std::string(kResult) + "ThreeTimeButton\n";
// The video is watched to its end; the phone gives the focus back after its reward.
const std::string kVideoPaid = "focus lost\nad finish\nfocus gained\nuntil StartButton\n";
const std::string kFlyInUnderWay = "frames 10\n";
const std::string kFlyInLanded = "wait 3\n";

struct KillCase {
  const char* name;
  std::string play;  // after the result screen opened; the game is killed at its end
  int level;         // the level kept
  int reward;        // the diamonds kept with it
};

TEST(RewardAcrossKill, TheLevelAndItsDiamondsStayTogetherAndArePaidOnce) {
  const KillCase cases[] = {
      {"result shown", "", kLevel, 0},
      {"focus change on the result screen", kFocusChange, kLevel + 1, 1},
      {"fly-in under way", kFocusChange + kCollect + kFlyInUnderWay, kLevel + 1, 1},
      {"fly-in landed before the next save", kFocusChange + kCollect + kFlyInLanded, kLevel + 1, 1},
      {"double video's focus change", kDoubleVideo + kFocusChange, kLevel + 1, 1},
      {"doubled, fly-in under way", kDoubleVideo + kVideoPaid + kFlyInUnderWay, kLevel + 1, 2},
      {"doubled, fly-in landed before the next save", kDoubleVideo + kVideoPaid + kFlyInLanded, kLevel + 1, 2},
  };
  for (const KillCase& c : cases) {
    SCOPED_TRACE(c.name);
    qmtest::TempDir data;
    WritePlayer(data.path());
    // A fixed seed: the bandit takes the same cover in every run.
    std::vector<std::string> args = {"--headless", "--seed", "7", "--clock", kClock, "--data-dir", data.path()};
    args.insert(args.end(), {"--assets", OneBanditAssets()});
    const qmtest::KilledRun killed = qmtest::KillAfterScript(args, kToResult + c.play);
    ASSERT_TRUE(killed.killed) << killed.run.err;
    // What the kill left: the level with its diamonds, owed or already credited.
    const nlohmann::json left = nlohmann::json::parse(killed.file);
    EXPECT_EQ(left["NowLevel"], c.level);
    EXPECT_EQ(left["DiamondNum"].get<int>() + left["NeedSendDiamondNum"].get<int>(), kDiamonds + c.reward);

    // The next start pays what is owed, once, and the coins of the battle's seconds with it.
    args.insert(args.end(), {"--script", "-"});
    const qmtest::GameRun again = qmtest::RunGame(args, {}, "until StartButton\nwait 3\nquit\n");
    ASSERT_EQ(again.code, 0) << again.err;
    const auto saved = IOHelper::GetData(data.path() + "/ComData/ComSave");
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->NowLevel, c.level);
    EXPECT_EQ(saved->DiamondNum, kDiamonds + c.reward);
    EXPECT_EQ(saved->NeedSendDiamondNum, 0);
    EXPECT_FALSE(saved->IsFromLevel);
  }
}

}  // namespace
