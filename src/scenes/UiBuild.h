// Small helpers for the scene builders: interface objects with a size and a place, pictures
// and labels.
#pragma once

#include <string>

#include "platform/Engine.h"

namespace game::ui {

// `at` is measured from the anchor to the object's pivot, so a later pivot change, as for the
// tutorial hand, shifts the picture and not the position.
inline qm::Entity* Rect(const char* name, qm::Transform* parent, qm::Vec2 size, qm::Vec2 at = {}) {
  qm::Entity* go = qm::Entity::CreateUI(name, parent);
  go->uiTransform()->SetSizeDelta(size);
  go->uiTransform()->SetAnchoredPosition(at);
  return go;
}

// Takes its size from the parent, which makes it fit for full-screen groups that are shown or
// hidden as one.
inline qm::Entity* Stretched(const char* name, qm::Transform* parent) {
  qm::Entity* go = qm::Entity::CreateUI(name, parent);
  go->uiTransform()->Stretch();
  return go;
}

// Adds a new Image with each call, so use it once per object. With `takesPointer` false, touches
// pass through to what lies behind.
inline qm::Image* Picture(qm::Entity* go, const std::string& sprite, bool takesPointer) {
  auto* image = go->AddComponent<qm::Image>();
  image->sprite = qm::Assets::LoadSprite(sprite);
  image->raycastTarget = takesPointer;
  return image;
}

inline qm::Text* Label(qm::Entity* go, int size, qm::Color color = qm::Color::white()) {
  auto* text = go->AddComponent<qm::Text>();
  text->fontSize = size;
  text->color = color;
  text->alignment = qm::TextAnchor::MiddleCenter;
  // Longer text runs on past its rect instead of breaking into a second line.
  text->wrap = false;
  return text;
}

inline qm::Text* BoldLabel(qm::Entity* go, int size, qm::Color color = qm::Color::white()) {
  qm::Text* text = Label(go, size, color);
  text->font = qm::Assets::LoadFont("NotoSansHans-Bold");
  return text;
}

}  // namespace game::ui
