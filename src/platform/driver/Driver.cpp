#include "platform/driver/Driver.h"

#include <istream>
#include <ostream>

#include "platform/Automation.h"
#include "platform/EngineCore.h"
#include "platform/UI.h"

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

std::string Driver::PathOf(const Entity* go) {
  std::string p = go->name;
  for (Transform* t = go->transform()->parent(); t; t = t->parent()) p = t->entity()->name + "/" + p;
  return p;
}

namespace {
// The first object down `path` from `t`, trying every child of a shared name (spawn points
// and bandits share theirs), depth first.
Transform* FindThroughAll(Transform* t, std::string_view path) {
  while (!path.empty() && path.front() == '/') path.remove_prefix(1);
  if (path.empty()) return t;
  size_t slash = path.find('/');
  std::string_view part = path.substr(0, slash);
  std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  for (Transform* c : t->children())
    if (c->entity()->name == part)
      if (Transform* found = FindThroughAll(c, rest)) return found;
  return nullptr;
}
}  // namespace

Entity* Driver::Resolve(const std::string& path) const {
  if (path.empty()) throw DriverError("empty path");
  std::vector<Entity*> hits;
  if (path.find('/') != std::string::npos) {
    std::string p = path[0] == '/' ? path.substr(1) : path;
    size_t slash = p.find('/');
    std::string rootName = p.substr(0, slash);
    std::string rest = slash == std::string::npos ? "" : p.substr(slash + 1);
    for (Scene* s : engine_.loadedScenes())
      for (Entity* root : s->GetRootGameObjects()) {
        if (root->name != rootName) continue;
        Transform* t = FindThroughAll(root->transform(), rest);
        if (t) hits.push_back(t->entity());
      }
    if (hits.empty()) throw DriverError("no object at path " + path);
    return hits.front();
  }
  engine_.ForEachObject(true, [&](Entity* g) {
    if (g->name == path) hits.push_back(g);
    return true;
  });
  if (hits.empty()) throw DriverError("no object named " + path);
  if (hits.size() > 1) {
    std::string msg = "the name " + path + " is ambiguous:";
    for (Entity* g : hits) {
      msg += ' ';
      msg += PathOf(g);
    }
    throw DriverError(msg);
  }
  return hits.front();
}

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
  if (engine_.quitRequested()) quit_ = true;
}

void Driver::Frames(int n) {
  for (int i = 0; i < n && !quit_; ++i) {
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
