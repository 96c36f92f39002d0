/*
 * Turns a model's JSON text into a list of coloured solids and keeps each result by name. Load
 * tries the cache, then fetches the text for Parse, which runs one Reader over the file and, depth
 * first, its includes. Parts wait in the Reader until Finish looks up their named colours, since a
 * file read later can still change the palette. Mistakes are gathered as text in the model, and
 * reading goes on with what is left.
 */
#include "platform/world/Model.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <optional>

#include <nlohmann/json.hpp>

#include "platform/core/Assets.h"
#include "platform/core/RunState.h"
#include "platform/io/Trace.h"

namespace qm {

namespace {

using nlohmann::json;

constexpr const char* kFolder = "Models/";

// std::less<> lets Load search with a string_view without building a string first.
std::map<std::string, std::shared_ptr<const Model>, std::less<>>& Cache() {
  static std::map<std::string, std::shared_ptr<const Model>, std::less<>> cache;
  return cache;
}
// The assets folder can change between runs (tests point it elsewhere).
const RunState::Registrar kClearCache{[] { Cache().clear(); }};

bool ShapeOf(const std::string& name, ShapeKind& kind) {
  static const std::pair<const char*, ShapeKind> kShapes[] = {{"box", ShapeKind::Box},
                                                              {"sphere", ShapeKind::Sphere},
                                                              {"capsule", ShapeKind::Capsule},
                                                              {"cylinder", ShapeKind::Cylinder},
                                                              {"cone", ShapeKind::Cone}};
  for (const auto& [n, k] : kShapes)
    if (name == n) {
      kind = k;
      return true;
    }
  return false;
}

// Writes `out` only once all three numbers have been checked, so a failed read leaves it as it
// was.
bool AsVec3(const json& v, Vec3& out) {
  if (!v.is_array() || v.size() != 3) return false;
  for (const auto& n : v)
    if (!n.is_number()) return false;
  out = {v[0].get<float>(), v[1].get<float>(), v[2].get<float>()};
  return true;
}

// A missing member keeps `out` as it is.
bool ReadVec3(const json& j, const char* key, Vec3& out) {
  auto it = j.find(key);
  return it == j.end() || AsVec3(*it, out);
}

// Takes exactly # and six hex digits: "#7a3a2a" gives 122, 58, 42. The digit check comes first
// because sscanf's %2x would also accept a space or a sign.
bool ReadHex(const std::string& text, Color& out) {
  if (text.size() != 7 || text[0] != '#') return false;
  unsigned r = 0, g = 0, b = 0;
  for (size_t i = 1; i < 7; ++i)
    if (!std::isxdigit(static_cast<unsigned char>(text[i]))) return false;
  if (std::sscanf(text.c_str() + 1, "%2x%2x%2x", &r, &g, &b) != 3) return false;
  out = Color::FromBytes(static_cast<int>(r), static_cast<int>(g), static_cast<int>(b));
  return true;
}

struct Reader {
  Model& model;
  std::map<std::string, Color> palette;
  std::vector<std::string> reading;  // the include chain, against cycles

  void Problem(const std::string& file, const std::string& what) { model.problems.push_back(file + ": " + what); }

  void Read(const std::string& file, std::string_view text) {
    json j = json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return Problem(file, "not a JSON object");
    reading.push_back(file);
    // Includes are read before this file's own members, so its palette, marks, grow and heat
    // overwrite theirs and its parts come after theirs.
    if (auto inc = j.find("include"); inc != j.end()) {
      if (!inc->is_array()) Problem(file, "\"include\" is not a list");
      else
        for (const auto& name : *inc) Include(file, name.is_string() ? name.get<std::string>() : "");
    }
    if (auto pal = j.find("palette"); pal != j.end() && pal->is_object())
      for (const auto& [key, value] : pal->items()) {
        Color c;
        if (value.is_string() && ReadHex(value.get<std::string>(), c)) palette[key] = c;
        else Problem(file, "palette colour \"" + key + "\" is not #rrggbb");
      }
    if (auto marks = j.find("marks"); marks != j.end() && marks->is_object())
      for (const auto& [key, value] : marks->items()) {
        Vec3 at;
        if (AsVec3(value, at)) model.marks[key] = at;
        else Problem(file, "mark \"" + key + "\" is not [x, y, z]");
      }
    if (auto grow = j.find("grow"); grow != j.end()) {
      if (grow->is_array() && grow->size() == 2 && (*grow)[0].is_number() && (*grow)[1].is_number())
        model.grow = {(*grow)[0].get<float>(), (*grow)[1].get<float>()};
      else Problem(file, "\"grow\" is not [start, end]");
    }
    if (auto heat = j.find("heat"); heat != j.end() && heat->is_object()) {
      model.heatValue = heat->value("value", "");
      if (!ReadHex(heat->value("color", ""), model.heatColor)) Problem(file, "heat colour is not #rrggbb");
    }
    if (auto parts = j.find("parts"); parts != j.end()) {
      if (!parts->is_array()) Problem(file, "\"parts\" is not a list");
      else
        for (size_t i = 0; i < parts->size(); ++i) Part(file, i, (*parts)[i]);
    }
    // The chain holds just the files still open, so two includes may share a third; its parts are
    // then added once per include.
    reading.pop_back();
  }

  void Include(const std::string& file, const std::string& name) {
    if (name.empty()) return Problem(file, "an include is not a model name");
    // While Body, included by Rifle, is being read, the chain is Rifle, Body; an include of Rifle
    // is found there and refused, which ends the recursion.
    if (std::find(reading.begin(), reading.end(), name) != reading.end())
      return Problem(file, "includes \"" + name + "\", which includes it back");
    std::optional<std::string> text = Assets::LoadText(kFolder + name + ".json");
    if (!text) return Problem(file, "includes \"" + name + "\", which has no file");
    Read(name, *text);
  }

  // Checks one entry and queues it; the first failed check here drops the whole part. Problems
  // count parts from 1.
  void Part(const std::string& file, size_t index, const json& j) {
    const std::string where = "part " + std::to_string(index + 1);
    if (!j.is_object()) return Problem(file, where + " is not an object");
    ModelPart p;
    if (!ShapeOf(j.value("shape", ""), p.shape)) return Problem(file, where + ": unknown shape");
    // Fetched as json so that a node of the wrong type can be reported; asking value() for a
    // string would throw.
    const json node = j.value("node", json(""));
    if (!node.is_string()) return Problem(file, where + ": \"node\" is not a path");
    p.node = node.get<std::string>();
    if (!ReadVec3(j, "at", p.at) || !ReadVec3(j, "turn", p.turn) || !ReadVec3(j, "size", p.size) ||
        !ReadVec3(j, "spin", p.spin))
      return Problem(file, where + ": a vector is not [x, y, z]");
    const json color = j.value("color", json("#ffffff"));
    if (!color.is_string()) return Problem(file, where + ": the colour is not a text");
    const std::string c = color.get<std::string>();
    if (!c.empty() && c[0] == '#') {
      if (!ReadHex(c, p.color)) return Problem(file, where + ": the colour is not #rrggbb");
    } else {
      p.paint = c;  // resolved once every palette is read
    }
    p.heats = j.value("heats", false);
    parts.push_back({file, where, p});
  }

  struct Pending {
    std::string file, where;
    ModelPart part;
  };
  std::vector<Pending> parts;

  // Runs once, after the outermost Read. If an included body sets "shirt" to #7a3a2a and the
  // including file sets it to #204060, the body's shirt parts also get #204060. Parts keep their
  // reading order; one with an unknown colour name is left out.
  void Finish() {
    for (Pending& p : parts) {
      if (!p.part.paint.empty()) {
        auto it = palette.find(p.part.paint);
        if (it == palette.end()) {
          Problem(p.file, p.where + ": no colour named \"" + p.part.paint + "\"");
          continue;
        }
        p.part.color = it->second;
      }
      model.parts.push_back(p.part);
    }
  }
};

}  // namespace

Mat4 ModelPart::local() const {
  // The unit capsule and cylinder are 2 high: the size gives the full height.
  Vec3 scale = size;
  // A capsule of size y 1.8 gets scale 0.9, and 0.9 times 2 is 1.8 again; the other shapes use the
  // size unchanged.
  if (shape == ShapeKind::Capsule || shape == ShapeKind::Cylinder) scale.y = size.y / 2;
  return Mat4::FromPlacement(at, Quat::Euler(turn.x, turn.y, turn.z), scale);
}

Vec3 Model::Mark(const std::string& mark, Vec3 fallback) const {
  auto it = marks.find(mark);
  return it == marks.end() ? fallback : it->second;
}

// Returns a model even for text that is not JSON: it then has no parts and a problem that says
// why. Finish must follow Read, as the parts reach the model only there.
std::shared_ptr<const Model> Model::Parse(std::string_view name, std::string_view text) {
  auto model = std::make_shared<Model>();
  model->name = std::string(name);
  Reader reader{*model, {}, {}, {}};
  reader.Read(model->name, text);
  reader.Finish();
  return model;
}

std::shared_ptr<const Model> Model::Load(std::string_view name) {
  auto& cache = Cache();
  if (auto it = cache.find(name); it != cache.end()) return it->second;
  std::shared_ptr<const Model> model;
  if (std::optional<std::string> text = Assets::LoadText(kFolder + std::string(name) + ".json")) {
    model = Parse(name, *text);
    for (const std::string& p : model->problems) Trace::LogWarning("model " + p);
  } else {
    Trace::LogWarning("no model \"" + std::string(name) + "\"");
  }
  // A missing file is stored as null too, so later calls return at once and the warning is not
  // repeated until the cache is cleared.
  cache.emplace(std::string(name), model);
  return model;
}

}  // namespace qm
