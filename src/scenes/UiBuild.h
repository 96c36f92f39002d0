// Small helpers for the scene builders: interface objects with a size and a place, pictures
// and labels.
#pragma once

#include <string>

#include "platform/Engine.h"

namespace game::ui {

inline qm::GameObject* Rect(const char* name, qm::Transform* parent, qm::Vector2 size, qm::Vector2 at = {}) {
  qm::GameObject* go = qm::GameObject::CreateUI(name, parent);
  go->rectTransform()->sizeDelta = size;
  go->rectTransform()->anchoredPosition = at;
  return go;
}

inline qm::GameObject* Stretched(const char* name, qm::Transform* parent) {
  qm::GameObject* go = qm::GameObject::CreateUI(name, parent);
  go->rectTransform()->Stretch();
  return go;
}

inline qm::Image* Picture(qm::GameObject* go, const std::string& sprite, bool takesPointer) {
  auto* image = go->AddComponent<qm::Image>();
  image->sprite = qm::Resources::LoadSprite(sprite);
  image->raycastTarget = takesPointer;
  return image;
}

inline qm::Text* Label(qm::GameObject* go, int size, qm::Color color = qm::Color::white()) {
  auto* text = go->AddComponent<qm::Text>();
  text->fontSize = size;
  text->color = color;
  text->alignment = qm::TextAnchor::MiddleCenter;
  text->wrap = false;
  return text;
}

inline qm::Text* BoldLabel(qm::GameObject* go, int size, qm::Color color = qm::Color::white()) {
  qm::Text* text = Label(go, size, color);
  text->font = qm::Resources::LoadFont("NotoSansHans-Bold");
  return text;
}

}  // namespace game::ui
