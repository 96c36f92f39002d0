// Helpers for the popup templates: the panel frame the panel stack expects (root, then the
// backdrop, then the content) and buttons with a label.
#pragma once

#include <string>

#include "framework/PanelBase.h"
#include "scenes/UiBuild.h"

namespace game::ui {

struct PopupFrame {
  qm::Entity* root = nullptr;
  qm::Transform* content = nullptr;
};

// Root `name` over the whole screen → "Back" (a dark backdrop that takes the pointer, with a
// button when `closesOnBack`) → "Content" (a panel picture of `size`). The panel component
// is added by the caller; the backdrop starts clear, the panel's opening darkens it.
inline PopupFrame MakePopup(const char* name, qm::Transform* parent, qm::Vec2 size, bool closesOnBack,
                            const std::string& sprite = "UI/popup_panel_blue") {
  PopupFrame frame;
  frame.root = Stretched(name, parent);
  qm::Entity* back = Stretched("Back", frame.root->transform());
  qm::Image* dark = Picture(back, "UI/popup_backdrop", true);
  dark->color = qm::Color(0, 0, 0, 0);
  if (closesOnBack) back->AddComponent<qm::Button>()->targetGraphic = dark;
  qm::Entity* content = Rect("Content", back->transform(), size);
  Picture(content, sprite, true)->type = qm::Image::Type::Sliced;
  frame.content = content->transform();
  return frame;
}

// A button picture with a bold label "Text" on it.
inline qm::Entity* TextButton(const char* name, qm::Transform* parent, const std::string& sprite, qm::Vec2 size,
                              qm::Vec2 at, const std::string& label, int fontSize = 44) {
  qm::Entity* button = Rect(name, parent, size, at);
  Picture(button, sprite, true)->type = qm::Image::Type::Sliced;
  BoldLabel(Rect("Text", button->transform(), size), fontSize)->text = label;
  return button;
}

// A round close button in the top right corner of a panel of `size`.
inline qm::Entity* CornerClose(const char* name, qm::Transform* content, qm::Vec2 size) {
  qm::Entity* button = Rect(name, content, {100, 100}, {size.x / 2 - 30, size.y / 2 - 30});
  Picture(button, "UI/btn_close_red", true);
  return button;
}

}  // namespace game::ui
