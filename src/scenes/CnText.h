// Labels of the popup templates in both languages: the element switches to its Chinese
// text (and the Chinese font, at the same size) when the run is in Chinese.
#pragma once

#include <string>

#include "framework/CnTransfer.h"
#include "platform/Entity.h"
#include "platform/UI.h"
#include "scenes/PopupBuild.h"

namespace game::ui {

inline qm::Text* Cn(qm::Text* text, const char* chinese) {
  auto* transfer = text->entity()->AddComponent<CnTransfer>();
  transfer->cnString = chinese;
  transfer->fontSize = text->fontSize;
  return text;
}

// The "Text" label of a TextButton in Chinese.
inline void CnLabel(qm::Entity* button, const char* chinese) {
  if (qm::Transform* t = button->transform()->Find("Text")) Cn(t->entity()->GetComponent<qm::Text>(), chinese);
}

// A popup's title at height `y`.
inline qm::Text* CnTitle(qm::Transform* c, float y, const char* english, const char* chinese) {
  qm::Text* title = Cn(BoldLabel(Rect("Title", c, {800, 90}, {0, y}), 64, kPopupTitle), chinese);
  title->text = english;
  return title;
}

// A TextButton with its Chinese label.
inline qm::Entity* CnButton(const char* name, qm::Transform* parent, const std::string& sprite, qm::Vec2 size,
                            qm::Vec2 at, const char* english, const char* chinese, int fontSize = 44) {
  qm::Entity* button = TextButton(name, parent, sprite, size, at, english, fontSize);
  CnLabel(button, chinese);
  return button;
}

}  // namespace game::ui
