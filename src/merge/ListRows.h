// Rows of the scrolled popup lists (shop rows, gun grid items): each is made from a row
// template and named by its index, its parts are children found by path, and a pressed
// button finds its row by parsing the name of its parent.
#pragma once

#include <optional>
#include <string>

#include "platform/core/Entity.h"
#include "platform/core/Assets.h"

namespace rows {

// A row from `prefab` under `parent`: named `index`, local z 0, scale 1, shown.
qm::Entity* MakeRow(const qm::Template& prefab, qm::Transform* parent, int index);
// The row index of a pressed button: its parent's name read as a number.
[[nodiscard]] std::optional<int> RowIndex(const qm::Entity* button);

[[nodiscard]] qm::Entity* Child(const qm::Entity* row, const char* path);
template <class T>
T* ChildOf(const qm::Entity* row, const char* path) {
  qm::Entity* child = Child(row, path);
  return child ? child->Get<T>() : nullptr;
}
void Show(const qm::Entity* row, const char* path, bool on);
[[nodiscard]] bool Shown(const qm::Entity* row, const char* path);
void SetText(const qm::Entity* row, const char* path, const std::string& text);
// The picture of a gun never owned is drawn black.
void TintBlack(const qm::Entity* row, const char* path, bool black);

}  // namespace rows
