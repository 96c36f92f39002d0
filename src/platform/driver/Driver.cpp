/*
 * Turns script lines into calls on the engine. Run reads the lines, and Execute splits each one
 * and looks up its first word. The built-in frame and input commands end in StepWith, which
 * injects one frame's input and steps the engine once. An exception ends the script with 1, while
 * quit_ ends it early with 0.
 */
#include "platform/driver/Driver.h"

#include <istream>
#include <ostream>

#include "platform/automation/Automation.h"
#include "platform/core/EngineCore.h"
#include "platform/ui/UI.h"
#include "platform/driver/ObjectPaths.h"

namespace qm {

Driver::Driver(Engine& engine, std::ostream& out) : engine_(engine), out_(out) {
  AddTimeCommands();
  AddPointerCommands();
  AddDeviceCommands();
  AddQueryCommands();
  AddWorldCommands();
}

std::vector<std::string> Driver::Split(const std::string& line) {
  std::vector<std::string> out;
  std::string cur;
  // `have` separates an empty quoted argument from none at all: a "" b gives three words, the
  // second one empty.
  bool inQuote = false, have = false;
  for (size_t i = 0; i < line.size(); ++i) {
    char c = line[i];
    if (inQuote) {
      if (c == '\\' && i + 1 < line.size() && (line[i + 1] == '"' || line[i + 1] == '\\')) {
        cur += line[++i];
      } else if (c == '"') {
        inQuote = false;
      } else {
        cur += c;
      }
    } else if (c == '"') {
      inQuote = true;
      have = true;
    } else if (c == ' ' || c == '\t' || c == '\r') {
      if (have) out.push_back(std::move(cur));
      // A moved-from string has no specified content, so it is emptied before the next word.
      cur.clear();
      have = false;
    } else {
      cur += c;
      have = true;
    }
  }
  if (inQuote) throw DriverError("unterminated quote");
  if (have) out.push_back(std::move(cur));
  return out;
}

std::string Driver::PathOf(const Entity* go) { return ObjectPaths::OwnPath(go); }

Entity* Driver::Resolve(const std::string& path) const { return ObjectPaths(engine_).Resolve(path); }

Vec2 Driver::CentreOf(Entity* go) const {
  if (UiTransform* rt = go->uiTransform()) return rt->worldRect().center();
  Vec3 p = go->transform()->position();
  return {p.x, p.y};
}

void Driver::Frame(const std::vector<Touch>& touches) {
  FrameInput in;
  in.touches = touches;
  StepWith(std::move(in));
}

void Driver::StepWith(FrameInput in) {
  engine_.backend().Inject(std::move(in));
  engine_.Step();
  // Read after the step, so the frame in which the game asks to quit still completes.
  if (engine_.quitRequested()) quit_ = true;
}

void Driver::Frames(int n) {
  for (int i = 0; i < n && !quit_; ++i) {
    // The finger left by `down` is sent again in each frame, so it stays in the touch list until a
    // command resets held_.
    if (held_)
      Frame({Touch{0, *held_, {}, TouchPhase::Stationary}});
    else
      Frame({});
  }
}

void Driver::Execute(const std::string& line) {
  std::vector<std::string> a = Split(line);
  if (a.empty() || a[0][0] == '#') return;
  const std::string cmd = a[0];
  Args args(a.begin() + 1, a.end());
  // Built-in commands come first, so an Automation command of the same name is not reached.
  if (auto it = commands_.find(cmd); it != commands_.end()) {
    it->second(args);
  } else if (const Automation::Command* c = Automation::Find(cmd)) {
    try {
      std::string result = (*c)(args);
      if (!result.empty()) out_ << result << std::endl;
    } catch (const AutomationError& e) {
      throw DriverError(cmd + ": " + e.what());
    }
  } else {
    throw DriverError("unknown command " + cmd);
  }
}

int Driver::Run(std::istream& script, std::ostream& err) {
  std::string line;
  int number = 0;
  while (!quit_ && std::getline(script, line)) {
    ++number;
    try {
      Execute(line);
    } catch (const std::exception& e) {
      err << "script line " << number << ": " << e.what() << std::endl;
      return 1;
    }
  }
  return 0;
}

}  // namespace qm
