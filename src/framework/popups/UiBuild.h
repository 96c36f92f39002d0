// Small helpers for the scene builders: interface objects with a size and a place, pictures
// and labels.
#pragma once

#include <string>

#include "platform/Engine.h"

namespace game::ui {

inline qm::Entity* Rect(const char* name, qm::Transform* parent, qm::Vec2 size, qm::Vec2 at = {}) {
  qm::Entity* go = qm::Entity::CreateUI(name, parent);
  go->uiTransform()->SetSize(size);
  go->uiTransform()->SetAnchorOffset(at);
  return go;
}

inline qm::Entity* Stretched(const char* name, qm::Transform* parent) {
  qm::Entity* go = qm::Entity::CreateUI(name, parent);
  go->uiTransform()->Stretch();
  return go;
}

inline qm::Image* Picture(qm::Entity* go, const std::string& sprite, bool takesPointer) {
  auto* image = go->Add<qm::Image>();
  image->sprite = qm::Assets::LoadSprite(sprite);
  image->takesPointer = takesPointer;
  return image;
}

inline qm::Text* Label(qm::Entity* go, int size, qm::Color color = qm::Color::white()) {
  auto* text = go->Add<qm::Text>();
  text->fontSize = size;
  text->color = color;
  text->alignment = qm::Align::Center;
  text->wrap = false;
  return text;
}

inline qm::Text* BoldLabel(qm::Entity* go, int size, qm::Color color = qm::Color::white()) {
  qm::Text* text = Label(go, size, color);
  text->font = qm::Assets::LoadFont("NotoSansHans-Bold");
  return text;
}

// A bar that shows a fraction, not moved by the pointer: a track, and over it the fill
// picture at the bar's full size, cut (not squeezed) to the fraction by the shrinking
// "Fill" that masks it.
inline qm::Slider* ProgressBar(const char* name, qm::Transform* parent, qm::Vec2 size, qm::Vec2 at,
                               const std::string& fillSprite = "UI/slider_fill") {
  qm::Entity* go = Rect(name, parent, size, at);
  Picture(Stretched("Background", go->transform()), "UI/slider_track", false);
  qm::Entity* fill = Stretched("Fill", go->transform());
  fill->Add<qm::Mask>()->showsMaskImage = false;
  qm::Entity* bar = Rect("Bar", fill->transform(), size);
  bar->uiTransform()->SetAnchors({0, 0.5f});
  bar->uiTransform()->SetPivot({0, 0.5f});
  Picture(bar, fillSprite, false);
  auto* slider = go->Add<qm::Slider>();
  slider->interactable = false;
  slider->fillRect = fill->uiTransform();
  return slider;
}

}  // namespace game::ui
