/*
 * Builds list rows from a template and reaches their parts by child path. The name MakeRow gives a
 * row is what RowIndex parses later, so renaming a row, or nesting its button deeper than directly
 * under it, breaks the lookup. The part helpers accept a null row or an absent child and then do
 * nothing, or return null or false.
 */
#include "merge/ListRows.h"

#include "framework/TableNumber.h"
#include "platform/ui/UI.h"
#include "platform/core/Objects.h"

namespace rows {

qm::Entity* MakeRow(const qm::Template& prefab, qm::Transform* parent, int index) {
  qm::Entity* row = qm::CloneTemplate(prefab, parent);
  if (!row) return nullptr;
  const qm::Vec3 p = row->transform()->localPosition();
  // Only z is reset; x and y stay as the clone has them.
  row->transform()->SetLocalPosition({p.x, p.y, 0});
  row->transform()->SetLocalScale(qm::Vec3::one());
  row->name = std::to_string(index);
  row->SetShown(true);
  return row;
}

std::optional<int> RowIndex(const qm::Entity* button) {
  const qm::Transform* parent = button ? button->transform()->parent() : nullptr;
  if (!parent) return std::nullopt;
  return TableNumber::ParseInt(parent->entity()->name);
}

qm::Entity* Child(const qm::Entity* row, const char* path) {
  qm::Transform* t = row ? row->transform()->Find(path) : nullptr;
  return t ? t->entity() : nullptr;
}

void Show(const qm::Entity* row, const char* path, bool on) {
  if (qm::Entity* child = Child(row, path)) child->SetShown(on);
}

bool Shown(const qm::Entity* row, const char* path) {
  qm::Entity* child = Child(row, path);
  return child && child->shownSelf();
}

void SetText(const qm::Entity* row, const char* path, const std::string& text) {
  if (auto* label = ChildOf<qm::Text>(row, path)) label->text = text;
}

void TintBlack(const qm::Entity* row, const char* path, bool black) {
  if (auto* image = ChildOf<qm::Image>(row, path)) image->color = black ? qm::Color::black() : qm::Color::white();
}

}  // namespace rows
