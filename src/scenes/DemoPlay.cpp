/*
 * Plays a fixed opening session on a running engine by sending text commands through ScriptedPlay
 * and printing what the screen and the save record show after each stage. PlayDemo runs one Demo,
 * which seeds the record, waits for the board, buys and merges guns, fights a battle and comes
 * back to the board. Each stage starts from the screen the one before it left, so the steps can't
 * be reordered. An exception ends the run early and becomes return code 1.
 */
#include "scenes/DemoPlay.h"

#include <ostream>
#include <string>
#include <vector>

#include "scenes/ScriptedPlay.h"

namespace game {

namespace {

constexpr const char* kBoard = "Canvas/Compose/Board/Bows";
constexpr const char* kBuy = "Canvas/Compose/UI/BottomButtonBar/AddButton";
constexpr const char* kStart = "Canvas/Compose/UI/StartButton";
constexpr const char* kTop = "Canvas/Compose/UI/Top/";
constexpr const char* kUnlock = "Canvas/PopUpWindows/UnlockPanel(Clone)";

// The separator goes in only once the result holds text, so one part comes back unchanged and an
// empty list gives an empty string.
std::string Joined(const std::vector<std::string>& parts, const char* between) {
  std::string s;
  for (const std::string& p : parts) s += (s.empty() ? "" : between) + p;
  return s;
}

// Two level-1 guns on the board, past the tutorials, at campaign level 1; two quick buys,
// a merge into a level-2 gun with its unlock popup, then the first campaign battle won by
// aiming at the bandits' heads, its result collected, and the merge screen again.
class Demo {
 public:
  Demo(qm::Engine& engine, std::ostream& out) : play_(engine), out_(out) {}

  void Run() {
    // In SpaceUseList, 0 is a level-1 gun and -1 a free space, so the board starts with guns in
    // spaces 0 and 1 and ten spaces free.
    for (const char* line : {"set HaveComputeEnterGame true", "set XinShouLevel 1", "set NowLevel 1",
                             "set SpaceUseList [0,0,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1]"})
      play_.Do(line);
    play_.Do(std::string("until ") + kBoard + " 30");
    play_.Do("wait 2");
    CloseGifts();
    SayScene();
    SayCoins();
    SayBoard();
    BuyAndMerge();
    Battle();
  }

 private:
  void BuyAndMerge() {
    out_ << "Quick buy: " << play_.Text(std::string(kBuy) + "/Text") << " coins" << std::endl;
    play_.Do(std::string("tap ") + kBuy);
    play_.Do(std::string("tap ") + kBuy);
    play_.Do("wait 1");
    out_ << "Bought two guns." << std::endl;
    SayCoins();
    SayBoard();
    // Spaces 0 and 1 hold the two seeded level-1 guns, so this merge doesn't depend on where the
    // bought ones landed.
    play_.Do("drag Canvas/Compose/Board/Spaces/1 Canvas/Compose/Board/Spaces/0");
    play_.Do(std::string("until ") + kUnlock + " 5");
    play_.Do("wait 0.5");
    out_ << "Merged two level-1 guns: new gun \"" << play_.Text(std::string(kUnlock) + "/Back/Content/text_Name")
         << "\" unlocked." << std::endl;
    play_.Do(std::string("tap ") + kUnlock + "/Back/Content/btn_Close");
    play_.Do("wait 1");
    SayBoard();
    SayCoins();
    out_ << "Player level: " << play_.Text(std::string(kTop) + "LevelIcon/text_Level") << std::endl;
  }
  void SayScene() { out_ << "Scene: " << play_.Scene() << std::endl; }
  void SayCoins() {
    const std::string top = kTop;
    out_ << "Coins: " << play_.Text(top + "text_Gold") << ", earning " << play_.Text(top + "text_GoldSecond")
         << "; diamonds: " << play_.Text(top + "text_Diamond") << std::endl;
  }
  // The guns by level, space by space, as the record holds them.
  void SayBoard() {
    // The record counts levels from zero and marks a free space with a negative number. The seeded
    // list therefore prints "level 1, level 1 (10 spaces free)".
    std::vector<std::string> spaces;
    int free = 0;
    const nlohmann::json record = play_.Ask("save");
    for (int id : record["SpaceUseList"]) {
      if (id < 0) ++free;
      else spaces.push_back("level " + std::to_string(id + 1));
    }
    out_ << "Board: " << (spaces.empty() ? "no guns" : Joined(spaces, ", ")) << " (" << free << " spaces free)"
         << std::endl;
  }
  // The gift popups that greet a returning player.
  void CloseGifts() {
    for (const std::string& popup : play_.CloseOpenPopups())
      out_ << "Closed the popup " << PopupName(popup) << "." << std::endl;
  }
  static std::string PopupName(const std::string& path) {
    // Without a slash, rfind gives npos, and adding 1 wraps to 0, so the whole path is kept.
    // "Canvas/PopUpWindows/UnlockPanel(Clone)" becomes "UnlockPanel".
    std::string name = path.substr(path.rfind('/') + 1);
    return name.substr(0, name.find("(Clone)"));
  }
  void Battle() {
    CloseGifts();
    play_.Do(std::string("tap ") + kStart);
    play_.Do("until Canvas/GamePause 5");
    SayScene();
    const bool over = play_.FightToResult(300, [this](const std::string& tally) {
      out_ << "Bandits down: " << tally << std::endl;
    });
    if (!over) throw qm::DriverError("the battle did not end");
    play_.Do("wait 1");
    out_ << "Result: " << Joined(play_.TextsUnder("Canvas/PopUpWindows/SettleMentPanel(Clone)"), " | ") << std::endl;
    std::string collect;
    // Asks up to ten times with a wait after each empty answer. The assignment inside the
    // condition keeps the path found, and an empty one after the loop means the button never came.
    for (int i = 0; i < 10 && (collect = play_.CollectButton()).empty(); ++i) play_.Do("wait 0.5");
    if (collect.empty()) throw qm::DriverError("the result screen shows no collect button");
    play_.Do("tap " + ScriptedPlay::Quoted(collect));
    play_.Do(std::string("until ") + kBoard + " 30");
    out_ << "Collected." << std::endl;
    SayScene();
    play_.Do("wait 4");  // the battle's diamonds fly in
    CloseGifts();
    SayCoins();
  }

  ScriptedPlay play_;
  std::ostream& out_;
};

}  // namespace

int PlayDemo(qm::Engine& engine, std::ostream& out, std::ostream& err) {
  try {
    // Lines already written to `out` stay there when a later step throws.
    Demo(engine, out).Run();
  } catch (const std::exception& e) {
    err << "the demo stopped: " << e.what() << std::endl;
    return 1;
  }
  return 0;
}

}  // namespace game
