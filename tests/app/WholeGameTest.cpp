// The whole game played through the driver as a script writer would, from an empty data
// folder: the merge tutorial by its hands, the battle tutorial, buying and merging, the
// campaign levels 1 to 5 (one lost and revived by video), each result collected and paid on
// the merge screen; then a quit and a restart of the game on the same folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "framework/LoadSceneManager.h"
#include "merge/ComposeGameController.h"
#include "platform/io/DateTime.h"
#include "platform/core/Random.h"
#include "scenes/ScriptedPlay.h"
#include "support/DrivenTest.h"
#include "support/GameProcess.h"

namespace {

using game::ScriptedPlay;

constexpr const char* kBoard = "Canvas/Compose/Board/Bows";
constexpr const char* kTop = "Canvas/Compose/UI/Top/";
constexpr const char* kStart = "Canvas/Compose/UI/StartButton";
constexpr const char* kBuy = "Canvas/Compose/UI/BottomButtonBar/AddButton";
constexpr const char* kWholeGameResult = "Canvas/PopUpWindows/SettleMentPanel(Clone)";

bool Holds(const std::vector<std::string>& texts, const std::string& text) {
  return std::find(texts.begin(), texts.end(), text) != texts.end();
}

class WholeGame : public qmtest::DrivenTest {
 protected:
  void SetUp() override {
    DrivenTest::SetUp();
    play = std::make_unique<ScriptedPlay>(*engine);
  }

  nlohmann::json Record() { return play->Ask("save"); }
  std::string Hud(const char* name) { return play->Text(std::string(kTop) + name); }
  int Diamonds() { return std::stoi(Hud("text_Diamond")); }
  void Tap(const std::string& path) { play->Do("tap " + ScriptedPlay::Quoted(path)); }
  void UntilMergeScreen() {
    play->Do(std::string("until ") + kBoard + " 30");
    play->Do("frames 3");
    ASSERT_EQ(play->Scene(), "demo");
  }
  // The tutorial's step shows its group and its hand.
  void ExpectTutorialStep(int step) {
    const std::string n = std::to_string(step);
    for (const std::string& name : {"Step" + n + "Obj", "Finger" + n}) {
      const std::vector<std::string> shown = play->Shown(name);
      ASSERT_EQ(shown.size(), 1u) << name;
      EXPECT_EQ(shown[0].rfind("Canvas/PopUpWindows/TutorialPanel(Clone)/", 0), 0u) << shown[0];
    }
  }
  // Waits for the result screen's collect button to show, taps it and waits for the merge
  // screen.
  void Collect() {
    std::string collect;
    for (int i = 0; i < 20 && (collect = play->CollectButton()).empty(); ++i) play->Do("wait 0.5");
    ASSERT_FALSE(collect.empty()) << "no collect button on the result screen";
    Tap(collect);
    UntilMergeScreen();
  }
  // The popups that greet the player on the merge screen, closed as a player would.
  void CloseGifts() {
    play->Do("wait 1");
    play->CloseOpenPopups();
  }
  // Two spaces that hold guns of one level, or {-1, -1}.
  static std::pair<int, int> EqualGuns(const nlohmann::json& spaces) {
    for (size_t a = 0; a < spaces.size(); ++a)
      for (size_t b = a + 1; b < spaces.size(); ++b)
        if (spaces[a] >= 0 && spaces[a] == spaces[b]) return {static_cast<int>(a), static_cast<int>(b)};
    return {-1, -1};
  }
  // Fights a campaign battle to its end, checks the result screen's face and returns the
  // bandits of the level.
  int WinBattle(int level) {
    EXPECT_TRUE(play->FightToResult(300)) << "level " << level;
    const std::vector<std::string> texts = play->TextsUnder(kWholeGameResult);
    EXPECT_TRUE(Holds(texts, "WIN")) << testing::PrintToString(texts);
    const auto [down, all] = Tally();
    EXPECT_EQ(down, all) << "every bandit down";
    return all;
  }
  // The battle HUD's tally: bandits down and bandits of the level.
  std::pair<int, int> Tally() {
    const std::string tally = play->Tally();
    const size_t slash = tally.find('/');
    if (slash == std::string::npos) {
      ADD_FAILURE() << "no tally: " << tally;
      return {-1, -1};
    }
    return {std::stoi(tally.substr(0, slash)), std::stoi(tally.substr(slash + 1))};
  }
  // Lets the bandits win, then revives by video from the revive face.
  void LoseAndRevive() {
    play->Do("ad ready on");
    for (int s = 0; s < 300 && !play->ResultShows(); ++s) play->Do("wait 1");
    ASSERT_TRUE(play->ResultShows()) << "the bandits never won";
    const std::vector<std::string> texts = play->TextsUnder(kWholeGameResult);
    EXPECT_TRUE(Holds(texts, "TRY AGAIN")) << testing::PrintToString(texts);
    const std::vector<std::string> revive = play->Shown("movieButton");
    ASSERT_EQ(revive.size(), 1u);
    Tap(revive[0]);
    play->Do("ad finish");
    play->Do("frames 2");
    EXPECT_FALSE(play->ResultShows()) << "the battle goes on";
    EXPECT_EQ(play->Text(play->Shown("PlayerBloodText").at(0)), "300");
  }

  std::unique_ptr<ScriptedPlay> play;
};

TEST_F(WholeGame, FromAnEmptyFolderThroughTheTutorialsAndFiveLevelsToARestart) {
  qm::Random::Seed(20261227);
  play->Do("clock 2026-12-27T09:00:00");
  engine->LoadSceneNow(game::FirstScene());

  // The merge tutorial sends the new player into the battle tutorial.
  UntilMergeScreen();
  ExpectTutorialStep(1);
  Tap(kStart);
  play->Do("until Canvas/TutorialPanelForZhanDou 5");
  ASSERT_EQ(play->Scene(), "Level0");
  ASSERT_TRUE(play->FightToResult(120));
  EXPECT_TRUE(Holds(play->TextsUnder(kWholeGameResult), "WIN"));
  int kills = Tally().first;
  EXPECT_EQ(Tally(), std::make_pair(3, 3)) << "the three targets";
  EXPECT_EQ(Record()["XinShouLevel"], 1);
  Collect();

  // Steps 2 to 5: buy, merge, collect the new gun, buy again.
  ExpectTutorialStep(2);
  Tap(kBuy);
  ExpectTutorialStep(3);
  play->Do("drag Canvas/Compose/Board/Spaces/1 Canvas/Compose/Board/Spaces/0");
  play->Do("until Canvas/PopUpWindows/UnlockPanel(Clone) 5");
  play->Do("frames 2");
  Tap("Canvas/PopUpWindows/UnlockPanel(Clone)/Back/Content/btn_Get1");
  ExpectTutorialStep(5);
  Tap(kBuy);
  play->Do("wait 1");
  EXPECT_EQ(Record()["HaveComputeEnterGame"], true);
  for (const std::string& popup : play->OpenPopups())
    EXPECT_EQ(popup.find("TutorialPanel"), std::string::npos) << "the tutorial closed";

  // Buying and merging on the board: the income per second rises with each level.
  CloseGifts();
  const double coinsBefore = Record()["CoinsNum"];
  Tap(kBuy);
  Tap(kBuy);
  play->Do("wait 9");  // bought boxes open by themselves
  EXPECT_LT(Record()["CoinsNum"].get<double>(), coinsBefore);
  const nlohmann::json spaces = Record()["SpaceUseList"];
  const auto [from, onto] = EqualGuns(spaces);
  ASSERT_GE(from, 0) << spaces.dump();
  const std::string rateBefore = Hud("text_GoldSecond");
  play->Do("drag Canvas/Compose/Board/Spaces/" + std::to_string(from) + " Canvas/Compose/Board/Spaces/" +
           std::to_string(onto));
  play->Do("wait 1");
  const nlohmann::json merged = Record()["SpaceUseList"];
  EXPECT_EQ(merged[from], -1);
  EXPECT_EQ(merged[onto], spaces[onto].get<int>() + 1);
  EXPECT_NE(Hud("text_GoldSecond"), rateBefore);

  // The campaign: each battle is won at the bandits' heads, paid on the merge screen.
  for (int level = 1; level <= 5; ++level) {
    SCOPED_TRACE("level " + std::to_string(level));
    CloseGifts();
    const nlohmann::json before = Record();
    const int diamonds = Diamonds();
    ASSERT_EQ(before["NowLevel"], level);
    Tap(kStart);
    play->Do("until Canvas/GamePause 5");
    ASSERT_EQ(play->Scene(), LoadSceneManager::GameScene(level));
    if (level == 3) LoseAndRevive();
    kills += WinBattle(level);
    Collect();
    // The seconds of the battle earn the board's income.
    const nlohmann::json back = Record();
    const qm::DateTime launched = *qm::DateTime::ParseIso(back["StartLevelTime"].get<std::string>());
    const double seconds = (qm::DateTime::Now() - launched).TotalSeconds();
    const double rate = before["IncomeForSecond"];
    const double earned = back["CoinsNum"].get<double>() - before["CoinsNum"].get<double>();
    EXPECT_GT(seconds, 3);
    EXPECT_NEAR(earned, rate * seconds, 2 * rate) << seconds << " s at " << rate << "/s";
    EXPECT_EQ(Hud("text_Gold"), ComposeGameController::GetString(back["CoinsNum"]));
    play->Do("wait 4");  // the battle's diamond flies in
    EXPECT_EQ(Diamonds(), diamonds + 1);
    EXPECT_EQ(Record()["NowLevel"], level + 1);
  }

  // Quit, and start the game again on the same folder.
  CloseGifts();
  const nlohmann::json atQuit = Record();
  const int diamonds = Diamonds();
  play->Do("quit");
  const nlohmann::json saved = play->Ask("file");
  ASSERT_TRUE(saved.is_object());
  EXPECT_EQ(saved["HaveComputeEnterGame"], true);
  EXPECT_EQ(saved["XinShouLevel"], 1);
  EXPECT_EQ(saved["NowLevel"], 6);
  EXPECT_EQ(saved["DiamondNum"], diamonds);
  EXPECT_EQ(saved["KillZombieNum"], kills);
  EXPECT_EQ(saved["SpaceUseList"], atQuit["SpaceUseList"]);
  EXPECT_EQ(saved["MaxGunLevel"], atQuit["MaxGunLevel"]);
  EXPECT_DOUBLE_EQ(saved["CoinsNum"].get<double>(), atQuit["CoinsNum"].get<double>());

  qmtest::TempDir scripts;
  const std::string script = scripts.path() + "/restart.txt";
  std::ofstream(script) << "save\n"
                        << "until " << kBoard << " 30\n"
                        << "frames 3\n"
                        << "get " << kTop << "text_Diamond\n"
                        << "get " << kStart << "/Labels/text_NowGameLevel\n";
  const qmtest::GameRun run =
      qmtest::RunGame({"--headless", "--data-dir", data.path(), "--lang", "English", "--script", script});
  ASSERT_EQ(run.code, 0) << run.err;
  std::istringstream lines(run.out);
  std::string line;
  std::vector<nlohmann::json> answers;
  while (std::getline(lines, line)) answers.push_back(nlohmann::json::parse(line));
  ASSERT_EQ(answers.size(), 3u) << run.out;
  // The record the second start reads is the one the first left, member by member.
  const nlohmann::json& restarted = answers[0];
  for (const auto& [member, value] : saved.items()) EXPECT_EQ(restarted[member], value) << member;
  EXPECT_EQ(answers[1]["text"], std::to_string(diamonds));
  EXPECT_EQ(answers[2]["text"], "0006");
}

}  // namespace
