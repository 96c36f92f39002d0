/*
 * Plays the game by sending text commands to the driver and reading its JSON answers. Do runs a
 * command and Ask also parses the answer; the queries built on Ask turn answers into paths, texts
 * and yes-or-no checks. FightToResult combines them to fire at bandits until the result panel
 * shows, and the popup methods find and close panels on the canvas.
 */
#include "scenes/ScriptedPlay.h"

#include <algorithm>

namespace game {

namespace {
constexpr const char* kPopups = "Canvas/PopUpWindows";
constexpr const char* kResult = "SettleMentPanel(Clone)";
// Frames of fire at one bandit before the next one gets its turn (it may be behind cover).
constexpr int kBurstFrames = 45;
// Long enough for a popup's closing animation.
constexpr int kClosingFrames = 120;
// The screen centre in canvas units, where the crosshair sits.
constexpr const char* kCentre = " 540 960";

bool EndsWith(const std::string& s, const std::string& end) {
  // The size test comes first because the unsigned subtraction would wrap for a shorter string.
  return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}
}  // namespace

// An unclosed '<' swallows the rest of the string, while a '>' outside a tag is kept.
std::string PlainText(const std::string& rich) {
  std::string out;
  bool inTag = false;
  for (char c : rich) {
    if (c == '<') inTag = true;
    else if (c == '>' && inTag) inTag = false;
    else if (!inTag) out += c;
  }
  return out;
}

ScriptedPlay::ScriptedPlay(qm::Engine& engine) : driver_(engine, out_) {}

std::string ScriptedPlay::Quoted(const std::string& path) {
  std::string q = "\"";
  for (char c : path) {
    if (c == '"' || c == '\\') q += '\\';
    q += c;
  }
  return q + "\"";
}

void ScriptedPlay::Do(const std::string& line) {
  // Clears the last answer, so Ask reads only what this command prints.
  out_.str("");
  driver_.Execute(line);
}

nlohmann::json ScriptedPlay::Ask(const std::string& line) {
  Do(line);
  const std::string answer = out_.str();
  // Parsed without exceptions: empty or malformed output gives a discarded value, which becomes a
  // DriverError that OnScreen and the fight loop can catch.
  nlohmann::json j = nlohmann::json::parse(answer.substr(0, answer.find('\n')), nullptr, false);
  if (j.is_discarded() || !j.is_object()) throw qm::DriverError("no answer to " + line);
  return j;
}

std::string ScriptedPlay::Scene() { return Ask("scene").value("scene", ""); }

std::string ScriptedPlay::Text(const std::string& path) { return Ask("get " + Quoted(path)).value("text", ""); }

std::vector<std::string> ScriptedPlay::Shown(const std::string& name) {
  std::vector<std::string> paths;
  const nlohmann::json found = Ask("find " + Quoted(name));
  for (const nlohmann::json& f : found["find"])
    if (f["active"] == true) paths.push_back(f["path"]);
  return paths;
}

bool ScriptedPlay::OnScreen(const std::string& path) {
  nlohmann::json j;
  try {
    j = Ask("get " + Quoted(path));
  } catch (const qm::DriverError&) {
    return false;  // gone
  }
  // A closing popup can stay active while it shrinks, so zero scale also counts as gone.
  return j["active"] == true && j["scale"][0].get<double>() > 0;
}

// Cuts "A/Bip001/Canvas" to "A/Bip001", to which the fight appends the head or the canvas.
std::vector<std::string> ScriptedPlay::LiveBandits() {
  static const std::string kBar = "/Bip001/Canvas";
  std::vector<std::string> out;
  for (const std::string& p : Shown("Canvas"))
    if (EndsWith(p, kBar)) out.push_back(p.substr(0, p.size() - std::string("/Canvas").size()));
  return out;
}

bool ScriptedPlay::ResultShows() {
  for (const std::string& p : Shown(kResult))
    if (OnScreen(p)) return true;
  return false;
}

bool ScriptedPlay::FightToResult(double seconds, const std::function<void(const std::string&)>& onTally) {
  size_t turn = 0;
  std::string tally;
  for (int frames = 0; frames < seconds * 60;) {
    // The tally starts empty, so an empty first reading is not reported; after that only changes
    // are.
    if (onTally && Tally() != tally) onTally(tally = Tally());
    if (ResultShows()) return true;
    const std::vector<std::string> live = LiveBandits();
    if (live.empty()) {
      Do("frames 10");
      frames += 10;
      continue;
    }
    const std::string bandit = live[turn % live.size()];
    Do(std::string("touch 0 Began") + kCentre);
    bool down = false;
    for (int i = 0; i < kBurstFrames && !down; ++i, ++frames) {
      try {
        Do("aim " + Quoted(bandit + "/Bip001 Head"));
      } catch (const qm::DriverError&) {
        break;  // a bandit beside it left the field: the paths moved up
      }
      Do(std::string("touch 0 Stationary") + kCentre);
      down = !OnScreen(bandit + "/Canvas");
    }
    Do(std::string("touch 0 Ended") + kCentre);
    // Charged even when the first aim fails, so the loop still uses up its budget of 60 frames per
    // second.
    frames += 2;
    // A fallen bandit leaves the list, so the same index then names the next one: when index 1 of
    // three falls, the former third moves to 1. Only a survivor needs the step.
    if (!down) ++turn;
  }
  return ResultShows();
}

std::string ScriptedPlay::Tally() {
  const std::vector<std::string> at = Shown("CorpseMessage");
  if (at.empty()) return "";
  std::string t = PlainText(Text(at.front() + "/number"));
  // Leaves the bare count: "(3 / 10)" becomes "3/10".
  t.erase(std::remove_if(t.begin(), t.end(), [](char c) { return c == '(' || c == ')' || c == ' '; }), t.end());
  return t;
}

std::string ScriptedPlay::CollectButton() {
  for (const char* name : {"GetButton", "GetButton1"})
    for (const std::string& p : Shown(name)) {
      if (p.find(kResult) == std::string::npos || !OnScreen(p)) continue;
      // The button fades in late: a player taps it once it is plain to see.
      const nlohmann::json j = Ask("get " + Quoted(p));
      // A button without an alpha value counts as fully visible.
      if (!j.contains("alpha") || j["alpha"].get<double>() >= 1) return p;
    }
  return "";
}

std::vector<std::string> ScriptedPlay::OpenPopups() {
  std::vector<std::string> open;
  const nlohmann::json popups = Ask(std::string("tree ") + kPopups);
  for (const nlohmann::json& c : popups["children"])
    if (c["active"] == true && OnScreen(c["path"])) open.push_back(c["path"]);
  return open;
}

std::vector<std::string> ScriptedPlay::CloseOpenPopups() {
  std::vector<std::string> closed;
  const std::vector<std::string> closes = Shown("btn_Close");
  // The added slash stops "Shop" from matching "Shop2/btn_Close". A popup with no visible close
  // button stays open and is not returned.
  for (const std::string& popup : OpenPopups())
    for (const std::string& close : closes)
      if (close.rfind(popup + "/", 0) == 0 && OnScreen(close)) {
        Do("tap " + Quoted(close));
        // It shrinks away, and takes touches until it is gone.
        for (int frame = 0; frame < kClosingFrames && OnScreen(popup); ++frame) Do("frames 1");
        closed.push_back(popup);
        break;
      }
  return closed;
}

std::vector<std::string> ScriptedPlay::TextsUnder(const std::string& path) {
  std::vector<std::string> texts;
  // A std::function, since the lambda calls itself. An inactive node hides its whole subtree, and
  // a parent's text comes before its children's.
  std::function<void(const nlohmann::json&)> visit = [&](const nlohmann::json& node) {
    if (node["active"] != true) return;
    const nlohmann::json j = Ask("get " + Quoted(node["path"]));
    if (j.contains("text"))
      if (std::string t = PlainText(j["text"]); !t.empty()) texts.push_back(t);
    for (const nlohmann::json& child : node["children"]) visit(child);
  };
  visit(Ask("tree " + Quoted(path)));
  return texts;
}

}  // namespace game
