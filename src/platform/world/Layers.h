// Layers 0..31: the name table, masks made from names, and moving a subtree to a layer.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace qm {

class Entity;

// A set of layers, one bit per layer; queries take one and default to every layer.
using LayerBits = uint32_t;
inline constexpr LayerBits kAllLayers = 0xFFFFFFFFu;

struct Layers {
  static constexpr int kCount = 32;
  // Built-in names: 0 "Default", 9 "Weapon" (the gun in hand), 11 "Enemy" (live
  // bandits), 12 "Charactor" (bodies a rocket pushes), 13 "OilDrumDestroy" (props a
  // blast pushes), 16 "Aircraft" (bandits seated in the troop aircraft).
  // Layer by name, or -1 when no layer has that name.
  [[nodiscard]] static int FromName(std::string_view name);
  // Name of a layer, or the empty text when it has none.
  [[nodiscard]] static std::string NameOf(int layer);
  // Names a layer (scene set-up); an empty name clears it.
  static void SetName(int layer, std::string name);
  // Mask of the named layers; unknown names add nothing.
  [[nodiscard]] static LayerBits Mask(std::initializer_list<std::string_view> names);
  [[nodiscard]] static constexpr LayerBits Bit(int layer) {
    return layer >= 0 && layer < kCount ? (1u << layer) : 0u;
  }
  // Puts the object and everything under it on `layer`.
  static void SetInTree(Entity* root, int layer);
  // Back to the built-in names.
  static void ResetNames();
};

}  // namespace qm
