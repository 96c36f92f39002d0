// What the 3D view draws of an object: shown while enabled on an active object, its
// colour, and its own material values. Each renderer keeps its own copy, so tinting one
// gun's barrel ("_MixValue") leaves every other copy of the model alone.
#pragma once

#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Layers.h"
#include "platform/Math.h"
#include "platform/UI.h"

namespace qm {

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
  [[nodiscard]] bool shown() const { return isActiveAndEnabled(); }

  // Every renderer that exists, in creation order (the 3D view's draw list reads them).
  [[nodiscard]] static const std::vector<Renderer*>& all();
};

}  // namespace qm
