#include "platform/driver/Driver.h"

#include <charconv>
#include <cmath>
#include <istream>
#include <ostream>

#include "platform/App.h"
#include "platform/Automation.h"
#include "platform/DateTime.h"
#include "platform/Trace.h"
#include "platform/EngineCore.h"
#include "platform/UI.h"

namespace qm {

namespace {
double ParseNumber(const std::string& s, const char* what) {
  double v = 0;
  const char* b = s.data();
  const char* e = b + s.size();
  if (b != e && *b == '+') ++b;
  auto [p, ec] = std::from_chars(b, e, v);
  if (ec != std::errc() || p != e || !std::isfinite(v)) throw DriverError(std::string("not a number for ") + what + ": " + s);
  return v;
}

int ParseCount(const std::string& s, const char* what) {
  double v = ParseNumber(s, what);
  if (v < 0 || v != std::floor(v) || v > 1e8) throw DriverError(std::string("not a frame count for ") + what + ": " + s);
  return static_cast<int>(v);
}

int FramesFor(double seconds) {
  if (seconds < 0 || seconds > 1e7) throw DriverError("seconds out of range");
  return static_cast<int>(std::ceil(seconds * 60.0 - 1e-6));
}

void Need(const std::vector<std::string>& a, size_t n, const char* usage) {
  if (a.size() != n) throw DriverError(std::string("usage: ") + usage);
}

nlohmann::json Vec(Vec3 v) { return {v.x, v.y, v.z}; }

bool SameValue(const nlohmann::json& a, const nlohmann::json& b) {
  if (a.is_number() && b.is_number()) return std::fabs(a.get<double>() - b.get<double>()) <= 1e-3;
  if (a.is_array() && b.is_array()) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
      if (!SameValue(a[i], b[i])) return false;
    return true;
  }
  return a == b;
}

const char* TypeName(LogType t) {
  switch (t) {
    case LogType::Log: return "log";
    case LogType::Warning: return "warning";
    case LogType::Error: return "error";
    case LogType::Exception: return "exception";
  }
  return "log";
}
}  // namespace

Driver::Driver(Engine& engine, std::ostream& out) : engine_(engine), out_(out) {}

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
        Transform* t = rest.empty() ? root->transform() : root->transform()->Find(rest);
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

nlohmann::json Driver::Describe(Entity* go) const {
  nlohmann::json j = nlohmann::json::object();
  j["path"] = PathOf(go);
  j["active"] = go->activeInHierarchy();
  if (auto* t = go->GetComponent<Text>()) j["text"] = t->text;
  if (auto* img = go->GetComponent<Image>()) {
    j["sprite"] = img->sprite.name;
    if (img->type == Image::Type::Filled) j["fill"] = img->clampedFill();
  }
  if (auto* s = go->GetComponent<Slider>()) j["value"] = s->value();
  if (auto* tg = go->GetComponent<Toggle>()) j["value"] = tg->isOn();
  j["scale"] = Vec(go->transform()->localScale());
  if (auto* g = go->GetComponent<Graphic>())
    j["alpha"] = g->color.a;
  else if (auto* cg = go->GetComponent<AlphaGroup>())
    j["alpha"] = cg->alpha;
  Vec2 c = CentreOf(go);
  j["position"] = {c.x, c.y};
  return j;
}

nlohmann::json Driver::Tree(Entity* go) const {
  nlohmann::json j = {{"name", go->name}, {"path", PathOf(go)}, {"active", go->activeInHierarchy()}};
  nlohmann::json kids = nlohmann::json::array();
  for (Transform* c : go->transform()->children()) kids.push_back(Tree(c->entity()));
  j["children"] = std::move(kids);
  return j;
}

void Driver::Frame(const std::vector<Touch>& touches) {
  FrameInput in;
  in.touches = touches;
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
  std::vector<std::string> args(a.begin() + 1, a.end());

  if (cmd == "frames") {
    Need(args, 1, "frames N");
    Frames(ParseCount(args[0], "frames"));
  } else if (cmd == "wait") {
    Need(args, 1, "wait SECONDS");
    Frames(FramesFor(ParseNumber(args[0], "wait")));
  } else if (cmd == "until") {
    if (args.empty() || args.size() > 2) throw DriverError("usage: until PATH [SECONDS]");
    int limit = FramesFor(args.size() == 2 ? ParseNumber(args[1], "until") : 30.0);
    auto ready = [&] {
      try {
        return Resolve(args[0])->activeInHierarchy();
      } catch (const DriverError&) {
        return false;
      }
    };
    for (int i = 0; !ready(); ++i) {
      if (i >= limit || quit_) throw DriverError("until: " + args[0] + " did not appear in time");
      Frames(1);
    }
  } else if (cmd == "tap") {
    Need(args, 1, "tap PATH");
    Vec2 p = CentreOf(Resolve(args[0]));
    Frame({Touch{0, p, {}, TouchPhase::Began}});
    Frame({Touch{0, p, {}, TouchPhase::Ended}});
    held_.reset();
  } else if (cmd == "down") {
    Need(args, 1, "down PATH");
    Vec2 p = CentreOf(Resolve(args[0]));
    Frame({Touch{0, p, {}, TouchPhase::Began}});
    held_ = p;
  } else if (cmd == "up") {
    Need(args, 1, "up PATH");
    Vec2 p = CentreOf(Resolve(args[0]));
    if (held_ && !(*held_ == p)) Frame({Touch{0, p, p - *held_, TouchPhase::Moved}});
    Frame({Touch{0, p, {}, TouchPhase::Ended}});
    held_.reset();
  } else if (cmd == "drag") {
    Need(args, 2, "drag PATH1 PATH2");
    Vec2 from = CentreOf(Resolve(args[0]));
    Vec2 to = CentreOf(Resolve(args[1]));
    Frame({Touch{0, from, {}, TouchPhase::Began}});
    const int steps = 10;
    Vec2 last = from;
    for (int i = 1; i <= steps && !quit_; ++i) {
      Vec2 p = from + (to - from) * (static_cast<float>(i) / steps);
      Frame({Touch{0, p, p - last, TouchPhase::Moved}});
      last = p;
    }
    Frame({Touch{0, to, {}, TouchPhase::Ended}});
    held_.reset();
  } else if (cmd == "touch") {
    if (args.empty() || args.size() % 4 != 0) throw DriverError("usage: touch ID PHASE X Y [ID PHASE X Y ...]");
    std::vector<Touch> ts;
    for (size_t i = 0; i < args.size(); i += 4) {
      Touch t;
      t.fingerId = ParseCount(args[i], "touch id");
      bool ok = false;
      t.phase = TouchPhaseFromName(args[i + 1], &ok);
      if (!ok) throw DriverError("unknown touch phase " + args[i + 1] + " (Began, Moved, Stationary, Ended, Canceled)");
      t.position = {static_cast<float>(ParseNumber(args[i + 2], "x")), static_cast<float>(ParseNumber(args[i + 3], "y"))};
      ts.push_back(t);
    }
    Frame(ts);
    held_.reset();
  } else if (cmd == "key") {
    Need(args, 2, "key down|up NAME");
    if (args[0] != "down" && args[0] != "up") throw DriverError("usage: key down|up NAME");
    KeyCode k = KeyFromName(args[1]);
    if (k == KeyCode::None) throw DriverError("unknown key " + args[1]);
    FrameInput in;
    in.keys.push_back({k, args[0] == "down"});
    if (held_) in.touches.push_back(Touch{0, *held_, {}, TouchPhase::Stationary});
    engine_.backend().Inject(std::move(in));
    engine_.Step();
    if (engine_.quitRequested()) quit_ = true;
  } else if (cmd == "focus") {
    Need(args, 1, "focus lost|gained");
    if (args[0] != "lost" && args[0] != "gained") throw DriverError("usage: focus lost|gained");
    engine_.SendFocus(args[0] == "gained");
  } else if (cmd == "quit") {
    Need(args, 0, "quit");
    engine_.SendQuit();
    quit_ = true;
  } else if (cmd == "clock") {
    Need(args, 1, "clock ISO-LOCAL-TIME | clock +SECONDS");
    const std::string& v = args[0];
    if (!v.empty() && (v[0] == '+' || v[0] == '-')) {
      DeviceClock::Shift(ParseNumber(v[0] == '+' ? v.substr(1) : v, "clock"));
    } else {
      auto t = DateTime::ParseIso(v);
      if (!t) throw DriverError("not a date-time: " + v + " (e.g. 2026-12-27T09:30:00)");
      DeviceClock::SetLocal(*t);
    }
  } else if (cmd == "scene") {
    Need(args, 0, "scene");
    out_ << nlohmann::json{{"scene", engine_.activeScene()->name()}}.dump() << std::endl;
  } else if (cmd == "get") {
    Need(args, 1, "get PATH");
    out_ << Describe(Resolve(args[0])).dump() << std::endl;
  } else if (cmd == "tree") {
    if (args.size() > 1) throw DriverError("usage: tree [PATH]");
    if (args.size() == 1) {
      out_ << Tree(Resolve(args[0])).dump() << std::endl;
    } else {
      nlohmann::json roots = nlohmann::json::array();
      for (Scene* s : engine_.loadedScenes())
        for (Entity* g : s->GetRootGameObjects()) roots.push_back(Tree(g));
      out_ << nlohmann::json{{"scene", engine_.activeScene()->name()}, {"roots", roots}}.dump() << std::endl;
    }
  } else if (cmd == "log") {
    Need(args, 0, "log");
    nlohmann::json lines = nlohmann::json::array();
    for (const LogLine& l : Console::TakeNew()) lines.push_back({{"type", TypeName(l.type)}, {"text", l.text}});
    out_ << nlohmann::json{{"log", lines}}.dump() << std::endl;
  } else if (cmd == "expect") {
    Need(args, 3, "expect PATH FIELD VALUE");
    nlohmann::json d = Describe(Resolve(args[0]));
    if (!d.contains(args[1])) throw DriverError("expect: " + args[0] + " has no field " + args[1]);
    nlohmann::json want = nlohmann::json::parse(args[2], nullptr, false);
    if (want.is_discarded()) want = args[2];
    if (!SameValue(d[args[1]], want) && !(d[args[1]].is_string() && d[args[1]] == args[2]))
      throw DriverError("expect: " + args[0] + " " + args[1] + " is " + d[args[1]].dump() + ", not " + want.dump());
  } else if (cmd == "net") {
    Need(args, 1, "net on|off");
    if (args[0] != "on" && args[0] != "off") throw DriverError("usage: net on|off");
    App::SetReachable(args[0] == "on");
  } else if (cmd == "shot") {
    Need(args, 1, "shot FILE.png");
    std::string error;
    if (!engine_.backend().Screenshot(args[0], &error)) throw DriverError("shot: " + error);
  } else if (const Automation::Command* c = Automation::Find(cmd)) {
    try {
      std::string result = (*c)(args);
      if (!result.empty()) out_ << result << std::endl;
    } catch (const AutomationError& e) {
      throw DriverError(cmd + ": " + e.what());
    }
  } else if (cmd == "save" || cmd == "file" || cmd == "set") {
    throw DriverError(cmd + ": the player record is not part of this build yet");
  } else if (cmd == "ad") {
    throw DriverError("ad: the rewarded-video stand-in is not part of this build yet");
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
