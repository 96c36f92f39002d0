// The automation driver: runs a script of commands against the running game, one command
// per line (blank lines and lines starting with # are skipped; an argument with spaces is
// written in double quotes). Queries print one JSON object per line.
//
//   frames N | wait SECONDS | until PATH [SECONDS]
//   tap PATH | down PATH | up PATH | drag PATH1 PATH2
//   touch ID PHASE X Y [ID PHASE X Y ...]      (one frame with that touch list)
//   key down NAME | key up NAME                (one frame each)
//   focus lost | focus gained | quit
//   clock ISO-LOCAL-TIME | clock +SECONDS | clock -SECONDS
//   scene | get PATH | tree [PATH] | find NAME | log | expect PATH FIELD VALUE | shot FILE.png
//   net on|off                                 (the device's network reachability)
//   load SCENE                                 (as the game loads it; one frame runs)
//   aim PATH                                   (the view's centre onto the object)
//   plus the commands registered through Automation (platform/automation/Automation.h)
//
// PATH is a path from a root object ("Canvas/Compose/UI/BottomButtonBar/AddButton") or the
// name of exactly one object of the loaded scenes; "name#k" picks one of the siblings that
// share a name (platform/driver/ObjectPaths.h has the rules).
#pragma once

#include <functional>
#include <iosfwd>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/Backend.h"
#include "platform/core/Input.h"
#include "platform/core/Math.h"

namespace qm {

class Engine;
class Entity;

struct DriverError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class Driver {
 public:
  Driver(Engine& engine, std::ostream& out);

  // Runs every line; returns 0 when the script ran through (or quit), 1 on the first failing
  // command, whose reason goes to `err`.
  int Run(std::istream& script, std::ostream& err);
  // One command line; throws DriverError.
  void Execute(const std::string& line);
  bool quit() const { return quit_; }

  static std::vector<std::string> Split(const std::string& line);
  // The object a PATH names; throws DriverError when none or several.
  [[nodiscard]] Entity* Resolve(const std::string& path) const;
  // The object's own path: the one that leads back to it alone.
  [[nodiscard]] static std::string PathOf(const Entity* go);
  // What `get` prints for the object.
  [[nodiscard]] nlohmann::json Describe(Entity* go) const;

 private:
  using Args = std::vector<std::string>;  // the words after the command name
  using Command = std::function<void(const Args&)>;

  // The built-in commands, by concern (one file each).
  void AddTimeCommands();     // frames, wait, until
  void AddPointerCommands();  // tap, down, up, drag, touch, key
  void AddDeviceCommands();   // focus, quit, clock, net
  void AddQueryCommands();    // scene, get, tree, find, log, expect, shot
  void AddWorldCommands();    // load, aim
  void Add(const std::string& name, Command run) { commands_[name] = std::move(run); }

  void Frames(int n);
  void Frame(const std::vector<Touch>& touches);
  void StepWith(FrameInput in);  // one frame with that input
  Vec2 CentreOf(Entity* go) const;
  nlohmann::json Tree(Entity* go, const std::string& path) const;

  Engine& engine_;
  std::ostream& out_;
  std::map<std::string, Command> commands_;
  std::optional<Vec2> held_;  // touch 0 held down by `down`
  bool quit_ = false;
};

}  // namespace qm
