// Driver commands that read the game: scene, get, tree, find, log, expect, shot.
#include <cmath>
#include <ostream>

#include <nlohmann/json.hpp>

#include "platform/core/EngineCore.h"
#include "platform/io/Trace.h"
#include "platform/ui/UI.h"
#include "platform/driver/Driver.h"
#include "platform/driver/DriverArgs.h"
#include "platform/driver/ObjectPaths.h"

namespace qm {

namespace {
nlohmann::json Vec(Vec3 v) { return {v.x, v.y, v.z}; }

// Compares numbers within 0.001, so a float that prints as 0.30000001 still matches 0.3. Arrays
// must have equal length and are compared element by element by the same rule; other kinds need
// exact equality.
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

const char* TypeName(LineKind t) {
  switch (t) {
    case LineKind::Log: return "log";
    case LineKind::Warning: return "warning";
    case LineKind::Error: return "error";
    case LineKind::Exception: return "exception";
  }
  // Reached only by a value outside the four cases.
  return "log";
}
}  // namespace

// The fields depend on the object's components: "text", "sprite", "fill", "value" and "alpha"
// appear only where there is something to read them from. `expect` relies on this and reports a
// field that is absent.
nlohmann::json Driver::Describe(Entity* go) const {
  nlohmann::json j = nlohmann::json::object();
  j["path"] = PathOf(go);
  j["active"] = go->shownInTree();
  if (auto* t = go->Get<Text>()) j["text"] = t->text;
  if (auto* img = go->Get<Image>()) {
    j["sprite"] = img->sprite.name;
    if (img->type == Image::Type::Filled) j["fill"] = img->clampedFill();
  }
  if (auto* s = go->Get<Slider>()) j["value"] = s->value();
  // Shares the key with Slider; on an object with both, the toggle's state replaces the number.
  if (auto* tg = go->Get<Toggle>()) j["value"] = tg->isOn();
  j["scale"] = Vec(go->transform()->localScale());
  // The graphic's own alpha takes precedence over the group's, and the two are not multiplied. The
  // alpha of parents does not enter either.
  if (auto* g = go->Get<Graphic>())
    j["alpha"] = g->color.a;
  else if (auto* cg = go->Get<AlphaGroup>())
    j["alpha"] = cg->alpha;
  j["layer"] = go->layer;
  j["tag"] = go->tag;
  // An interface object gets two coordinates and no rotation, another object three and a rotation.
  // An expected position must have the same length, for example [540,960] for a button.
  if (go->uiTransform()) {
    Vec2 c = CentreOf(go);
    j["position"] = {c.x, c.y};
  } else {
    // A 3D object: its place in the world.
    j["position"] = Vec(go->transform()->position());
    j["rotation"] = Vec(go->transform()->eulerAngles());
  }
  return j;
}

nlohmann::json Driver::Tree(Entity* go, const std::string& path) const {
  nlohmann::json j = {{"name", go->name}, {"path", path}, {"active", go->shownInTree()}};
  // Starts as an array so that an object without children prints [] and not null.
  nlohmann::json kids = nlohmann::json::array();
  for (Transform* c : go->transform()->children())
    kids.push_back(Tree(c->entity(), ObjectPaths::ChildPath(path, c->entity())));
  j["children"] = std::move(kids);
  return j;
}

void Driver::AddQueryCommands() {
  Add("scene", [this](const Args& args) {
    Need(args, 0, "scene");
    out_ << nlohmann::json{{"scene", engine_.currentScene()->name()}}.dump() << std::endl;
  });
  Add("get", [this](const Args& args) {
    Need(args, 1, "get PATH");
    out_ << Describe(Resolve(args[0])).dump() << std::endl;
  });
  Add("tree", [this](const Args& args) {
    if (args.size() > 1) throw DriverError("usage: tree [PATH]");
    if (args.size() == 1) {
      Entity* go = Resolve(args[0]);
      out_ << Tree(go, PathOf(go)).dump() << std::endl;
    } else {
      // Roots come from all loaded scenes, while the "scene" field names only the current one.
      nlohmann::json roots = nlohmann::json::array();
      for (Scene* s : engine_.loadedScenes())
        for (Entity* g : s->roots()) roots.push_back(Tree(g, ObjectPaths::RootPath(g)));
      out_ << nlohmann::json{{"scene", engine_.currentScene()->name()}, {"roots", roots}}.dump() << std::endl;
    }
  });
  // Every object of a name (or at a path), live or not: a script picks from the list.
  Add("find", [this](const Args& args) {
    Need(args, 1, "find NAME");
    nlohmann::json found = nlohmann::json::array();
    // Where Resolve insists on exactly one object, this lists each match, and no match prints an
    // empty array without failing.
    for (Entity* go : ObjectPaths(engine_).Matches(args[0]))
      found.push_back({{"path", PathOf(go)}, {"active", go->shownInTree()}});
    out_ << nlohmann::json{{"find", found}}.dump() << std::endl;
  });
  Add("log", [this](const Args& args) {
    Need(args, 0, "log");
    nlohmann::json lines = nlohmann::json::array();
    for (const LogLine& l : Console::TakeNew()) lines.push_back({{"type", TypeName(l.type)}, {"text", l.text}});
    out_ << nlohmann::json{{"log", lines}}.dump() << std::endl;
  });
  Add("expect", [this](const Args& args) {
    Need(args, 3, "expect PATH FIELD VALUE");
    nlohmann::json d = Describe(Resolve(args[0]));
    if (!d.contains(args[1])) throw DriverError("expect: " + args[0] + " has no field " + args[1]);
    // With exceptions off, text that is not JSON comes back as discarded. So 5, true and [1,2,3]
    // are compared as typed values, while a word such as Play is compared as a string.
    nlohmann::json want = nlohmann::json::parse(args[2], nullptr, false);
    if (want.is_discarded()) want = args[2];
    // The second test is for text that happens to be valid JSON: a label showing "12" is a string,
    // and the argument 12 parses as a number, so the raw word is compared as well.
    if (!SameValue(d[args[1]], want) && !(d[args[1]].is_string() && d[args[1]] == args[2]))
      throw DriverError("expect: " + args[0] + " " + args[1] + " is " + d[args[1]].dump() + ", not " + want.dump());
  });
  Add("shot", [this](const Args& args) {
    Need(args, 1, "shot FILE.png");
    std::string error;
    if (!engine_.backend().Screenshot(args[0], &error)) throw DriverError("shot: " + error);
  });
}

}  // namespace qm
