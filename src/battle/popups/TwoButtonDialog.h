// The battle's small dialogs: a title over a home and a continue button.
#pragma once

#include "framework/popups/CnText.h"

namespace game::ui {

// A small dialog of `title` with a home and a continue button bound to the panel's fields.
template <class Panel>
Panel* TwoButtonDialog(qm::Transform* parent, const char* title, const char* cnTitle, const char* home,
                       qm::Handle<qm::Entity> Panel::*homeField, const char* resume,
                       qm::Handle<qm::Entity> Panel::*resumeField) {
  const qm::Vec2 size{820, 700};
  PopupFrame frame = MakePopup(ToString(Panel::kKind).c_str(), parent, size, false);
  CnTitle(frame.content, size, title, cnTitle);
  auto* panel = frame.root->Add<Panel>();
  panel->*homeField = CnButton(home, frame.content, "UI/btn_blue", {300, 120}, {-180, -200}, "Home", "主页");
  panel->*resumeField = CnButton(resume, frame.content, "UI/btn_green", {300, 120}, {180, -200}, "Continue", "继续");
  return panel;
}

}  // namespace game::ui
