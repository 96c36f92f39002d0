// The drawing of a 3D thing: a list of simple solids, each placed on a named node of the
// thing's own tree, read from a small JSON file under the assets folder ("Models/" + name
// + ".json"), so that an artist changes a look without touching code. A renderer that has
// a model draws its parts in place of its collider's shape (Renderer.h).
//
// The file:
//   {
//     "include": ["Bandits/Body"],          models whose parts, marks and colours come first
//     "palette": {"shirt": "#7a3a2a"},      named colours; later files override earlier ones
//     "marks":   {"muzzle": [0, 0, 0.4]},   named points in the model's space
//     "grow":    [0.5, 1.2],                an effect's scale at its start and at its end
//     "heat":    {"value": "_MixValue", "color": "#ff4020"},
//     "parts": [
//       {"shape": "box", "node": "Bip001/Bip001 Spine", "at": [0, 0.1, 0],
//        "turn": [0, 0, 0], "size": [0.46, 0.6, 0.26], "color": "shirt",
//        "spin": [0, 900, 0], "heats": true}
//     ]
//   }
// Shapes: "box" (size: its sides), "sphere" (size: its diameters), "capsule" and
// "cylinder" (size: diameter, full height along y, diameter), "cone" (diameter, height,
// diameter; the tip up). `node` is a path below the model's root ("" the root itself);
// `turn` is in degrees; `spin` turns the part by that many degrees per second of game time;
// a part that `heats` glows towards the heat colour as the renderer's material value
// `heat.value` falls from 1 to 0. `color` is "#rrggbb" or a palette name.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/DrawList.h"
#include "platform/core/Math.h"

namespace qm {

struct ModelPart {
  ShapeKind shape = ShapeKind::Box;
  std::string node;       // path below the model's root; empty: the root
  Vec3 at;                // position on the node
  Vec3 turn;              // Euler angles on the node, degrees
  Vec3 size{1, 1, 1};     // extents, as the shape reads them
  Color color = Color::white();
  std::string paint;      // the palette name the colour came from, empty for a plain colour
  Vec3 spin;              // degrees per second about the part's own axes
  bool heats = false;     // follows the heat value
  // The unit solid of the shape to the node's space, without the spin.
  [[nodiscard]] Mat4 local() const;
};

struct Model {
  std::string name;                     // "Guns/Smg"
  std::vector<ModelPart> parts;
  std::map<std::string, Vec3> marks;    // named points in the model's space
  Vec2 grow{1, 1};                      // an effect's scale at the start and the end of its play
  std::string heatValue;                // material value the heating parts follow; empty: none
  Color heatColor = Color(1, 0.25f, 0.1f);
  std::vector<std::string> problems;    // what the file got wrong; those parts are left out

  // The named mark, or `fallback` when the model has none of that name.
  [[nodiscard]] Vec3 Mark(const std::string& mark, Vec3 fallback = {}) const;

  // The model "Models/" + name, read once and then kept; null when no file has that name.
  [[nodiscard]] static std::shared_ptr<const Model> Load(std::string_view name);
  // Reads a model from a file's text; `name` is what its problems and includes refer to.
  [[nodiscard]] static std::shared_ptr<const Model> Parse(std::string_view name, std::string_view text);
};

}  // namespace qm
