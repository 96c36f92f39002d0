// Labels of the popup templates in both languages: the element switches to its Chinese
// text (and the Chinese font, at the same size) when the run is in Chinese.
#pragma once

#include <string>

#include "framework/CnTransfer.h"
#include "framework/LanguageManager.h"
#include "framework/popups/PopupBuild.h"
#include "platform/core/Entity.h"
#include "platform/ui/UI.h"

namespace game::ui {

inline qm::Text* Cn(qm::Text* text, const char* chinese) {
  auto* transfer = text->entity()->Add<CnTransfer>();
  transfer->cnString = chinese;
  transfer->fontSize = text->fontSize;
  return text;
}

// The "Text" label of a TextButton in Chinese.
inline void CnLabel(qm::Entity* button, const char* chinese) {
  if (qm::Transform* t = button->transform()->Find("Text")) Cn(t->entity()->Get<qm::Text>(), chinese);
}

// A popup's title at height `y`.
inline qm::Text* CnTitle(qm::Transform* c, float y, const char* english, const char* chinese) {
  qm::Text* title = Cn(BoldLabel(Rect("Title", c, {800, 90}, {0, y}), 64, kPopupTitle), chinese);
  title->text = english;
  return title;
}

// The text in the run's language, for a label that the game itself rewrites while the label
// may still be hidden: chosen when the template is built, since a swap when the label first
// shows could come after the game's own text and replace it.
inline const char* InRunLanguage(const char* english, const char* chinese) {
  return LanguageManager::isChineseVersion ? chinese : english;
}

// A popup's title along the top of a panel of `size`.
inline qm::Text* CnTitle(qm::Transform* c, qm::Vec2 size, const char* english, const char* chinese) {
  return CnTitle(c, size.y / 2 - 80, english, chinese);
}

// A label of `fontSize` named `name` of `size` at `at`, with its Chinese text.
inline qm::Text* CnBold(const char* name, qm::Transform* parent, qm::Vec2 size, qm::Vec2 at, int fontSize,
                        const char* english, const char* chinese, qm::Color color = kPopupText) {
  qm::Text* text = Cn(BoldLabel(Rect(name, parent, size, at), fontSize, color), chinese);
  text->text = english;
  return text;
}

// A green video button with its Chinese label.
inline qm::Entity* CnVideoButton(const char* name, qm::Transform* parent, qm::Vec2 size, qm::Vec2 at,
                                 const char* english, const char* chinese) {
  qm::Entity* button = VideoButton(name, parent, size, at, english);
  CnLabel(button, chinese);
  return button;
}

// A TextButton with its Chinese label.
inline qm::Entity* CnButton(const char* name, qm::Transform* parent, const std::string& sprite, qm::Vec2 size,
                            qm::Vec2 at, const char* english, const char* chinese, int fontSize = 44) {
  qm::Entity* button = TextButton(name, parent, sprite, size, at, english, fontSize);
  CnLabel(button, chinese);
  return button;
}

}  // namespace game::ui
