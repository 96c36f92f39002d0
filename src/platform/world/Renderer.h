// What the 3D view draws of an object: shown while enabled on an active object, its
// colour, and its own material values. Each renderer keeps its own copy, so tinting one
// gun's barrel ("_MixValue") leaves every other copy of the model alone.
//
// With a model (Model.h) the renderer draws the model's parts, each on its node below the
// object (or below the anchor), skipping parts whose node is inactive; without one it draws
// its collider's shape in `color` (the level's walls, ground and buildings). A renderer on
// an object with a particle effect shows its model only while the effect plays.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/world/Layers.h"
#include "platform/core/Math.h"
#include "platform/world/Model.h"
#include "platform/core/Object.h"
#include "platform/ui/UI.h"

namespace qm {

class Transform;

class Renderer : public Switchable {
 public:
  Renderer();
  ~Renderer() override;

  Color color = Color::white();
  Material material;

  void SetFloat(const std::string& name, float value) { material.floats[name] = value; }
  // The named value, or `fallback` when it was never set.
  [[nodiscard]] float GetFloat(const std::string& name, float fallback = 0) const {
    auto it = material.floats.find(name);
    return it == material.floats.end() ? fallback : it->second;
  }
  // Drawn by a camera that shows the object's layer.
  [[nodiscard]] bool shown() const { return enabledAndShown(); }

  /* MODEL */

  // Draws the model "Models/" + name in place of the collider's shape.
  void SetModel(std::string_view name);
  // The model's name as asked for, and the model (null when no file has that name).
  [[nodiscard]] const std::string& modelName() const { return modelName_; }
  [[nodiscard]] const std::shared_ptr<const Model>& model() const { return model_; }
  // This renderer's own colour for a palette name of its model (a gun's metal).
  void SetPaint(const std::string& name, Color c);
  // The colour part `index` is drawn in, paints applied.
  [[nodiscard]] Color PartColor(size_t index) const;
  // Draws the model below `node` instead of below this object: a held weapon follows the
  // hand while its own object decides whether it shows. Null: this object again.
  void SetAnchor(Transform* node);
  // Where the model's node paths start: the anchor, or this object.
  [[nodiscard]] Transform* modelRoot() const;
  // The node of each part, found below the model root at the first call (null: none there).
  [[nodiscard]] const std::vector<Handle<Transform>>& PartNodes() const;
  // The node paths of the model that are not below the model root.
  [[nodiscard]] std::vector<std::string> MissingNodes() const;

  // Every renderer that exists, in creation order (the 3D view's draw list reads them).
  [[nodiscard]] static const std::vector<Renderer*>& all();

 private:
  std::string modelName_;
  std::shared_ptr<const Model> model_;
  std::map<std::string, Color> paints_;
  bool anchored_ = false;
  Handle<Transform> anchor_;
  mutable std::vector<Handle<Transform>> nodes_;
  mutable bool bound_ = false;
};

}  // namespace qm
