// Plays the game through the automation driver as a script writer would: commands in, the
// answers they print read back, objects named by their paths. The headless demo plays this
// way, and so does the test of the whole game.
#pragma once

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/driver/Driver.h"

namespace qm {
class Engine;
}

namespace game {

class ScriptedPlay {
 public:
  explicit ScriptedPlay(qm::Engine& engine);

  /* COMMANDS */
  // Runs one command line; throws qm::DriverError.
  void Do(const std::string& line);
  // Runs a query and returns the one JSON object it printed.
  [[nodiscard]] nlohmann::json Ask(const std::string& line);
  // The name of the scene on screen.
  [[nodiscard]] std::string Scene();
  // The text of the object at `path`.
  [[nodiscard]] std::string Text(const std::string& path);
  // The own paths of the active objects of a name, in hierarchy order.
  [[nodiscard]] std::vector<std::string> Shown(const std::string& name);
  // True when the object at `path` is active and not shrunk away (closed popups stay at
  // scale 0).
  [[nodiscard]] bool OnScreen(const std::string& path);
  // A path as one driver argument.
  [[nodiscard]] static std::string Quoted(const std::string& path);

  /* BATTLE */
  // The paths of the live bandits' "Bip001" nodes: a bandit's bar canvas shows while it lives.
  [[nodiscard]] std::vector<std::string> LiveBandits();
  // Aims at live bandits' heads and fires until the result screen opens, at most `seconds`
  // of game time; false when it did not open. `onTally` hears each new reading of the tally.
  bool FightToResult(double seconds = 300, const std::function<void(const std::string&)>& onTally = {});
  // True while the result screen is open.
  [[nodiscard]] bool ResultShows();
  // The battle HUD's kill tally as the player reads it ("3/5").
  [[nodiscard]] std::string Tally();
  // The path of the result screen's collect button that shows (empty: none yet).
  [[nodiscard]] std::string CollectButton();

  /* MERGE SCREEN */
  // The own paths of the popups open on the screen (the tutorial included).
  [[nodiscard]] std::vector<std::string> OpenPopups();
  // Taps the close button of every open popup that has one; the paths of those closed.
  std::vector<std::string> CloseOpenPopups();
  // The texts the player reads below `path`: every active object's text, tags left out,
  // in hierarchy order.
  [[nodiscard]] std::vector<std::string> TextsUnder(const std::string& path);

 private:
  std::ostringstream out_;
  qm::Driver driver_;
};

// Plain words for a text that may carry rich-text tags: the tags left out.
[[nodiscard]] std::string PlainText(const std::string& rich);

}  // namespace game
