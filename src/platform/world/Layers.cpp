/*
 * Keeps the table of layer names, looks layers up in it, and assigns layers to object trees. The
 * table is built from the built-in names on first use; SetName edits it and ResetNames restores
 * it, so lookups depend on earlier edits.
 */
#include "platform/world/Layers.h"

#include <array>

#include "platform/core/Entity.h"
#include "platform/core/RunState.h"

namespace qm {

namespace {
std::array<std::string, Layers::kCount> BuiltIn() {
  std::array<std::string, Layers::kCount> names;
  names[0] = "Default";
  names[9] = "Weapon";
  names[11] = "Enemy";
  names[12] = "Charactor";
  names[13] = "OilDrumDestroy";
  names[16] = "Aircraft";
  return names;
}

std::array<std::string, Layers::kCount>& Names() {
  static std::array<std::string, Layers::kCount> names = BuiltIn();
  return names;
}
}  // namespace

int Layers::FromName(std::string_view name) {
  // Unnamed slots hold empty strings, so without this check an empty name would match the first of
  // them.
  if (name.empty()) return -1;
  const auto& names = Names();
  for (int i = 0; i < kCount; ++i)
    if (names[static_cast<size_t>(i)] == name) return i;
  return -1;
}

std::string Layers::NameOf(int layer) {
  // Out of range gives the same empty result as a layer without a name.
  if (layer < 0 || layer >= kCount) return {};
  return Names()[static_cast<size_t>(layer)];
}

void Layers::SetName(int layer, std::string name) {
  if (layer < 0 || layer >= kCount) return;
  Names()[static_cast<size_t>(layer)] = std::move(name);
}

LayerBits Layers::Mask(std::initializer_list<std::string_view> names) {
  LayerBits bits = 0;
  for (std::string_view n : names) bits |= Bit(FromName(n));
  return bits;
}

void Layers::SetInTree(Entity* root, int layer) {
  if (!root) return;
  root->layer = layer;
  // Recurses through all descendants, overwriting whatever layer each had.
  for (Transform* child : root->transform()->children()) SetInTree(child->entity(), layer);
}

void Layers::ResetNames() { Names() = BuiltIn(); }

namespace {
const RunState::Registrar kClearLayersAtStart{[] { Layers::ResetNames(); }};
}  // namespace

}  // namespace qm
