// Helpers for the popup templates: the panel frame the panel stack expects (root, then the
// backdrop, then the content) and buttons with a label.
#pragma once

#include <string>

#include "framework/PanelBase.h"
#include "framework/popups/UiBuild.h"

namespace game::ui {

inline const qm::Color kPopupTitle = qm::Color::FromBytes(255, 226, 120);
inline const qm::Color kPopupText = qm::Color::FromBytes(235, 240, 255);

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
  if (closesOnBack) back->Add<qm::Button>()->faceGraphic = dark;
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

// The popup's title along the top of a panel of `size`.
inline qm::Text* PopupTitle(qm::Transform* content, qm::Vec2 size, const char* text) {
  qm::Text* label = BoldLabel(Rect("Title", content, {800, 90}, {0, size.y / 2 - 80}), 64, kPopupTitle);
  label->text = text;
  return label;
}

// A green video button: the play sign, then `label`.
inline qm::Entity* VideoButton(const char* name, qm::Transform* parent, qm::Vec2 size, qm::Vec2 at,
                               const std::string& label) {
  qm::Entity* button = TextButton(name, parent, "UI/btn_green", size, at, label);
  button->transform()->Find("Text")->entity()->uiTransform()->SetAnchorOffset({30, 0});
  Picture(Rect("Play", button->transform(), {60, 60}, {-size.x / 2 + 70, 0}), "Icon/Play", false);
  return button;
}

// A button that pays with diamonds: the price label "Text" beside a diamond.
inline qm::Entity* DiamondButton(const char* name, qm::Transform* parent, qm::Vec2 size, qm::Vec2 at,
                                 const std::string& price) {
  qm::Entity* button = TextButton(name, parent, "UI/btn_blue", size, at, price);
  button->transform()->Find("Text")->entity()->uiTransform()->SetAnchorOffset({30, 0});
  Picture(Rect("Diamond", button->transform(), {64, 64}, {-50, 0}), "UI/diamond", false);
  return button;
}

// A round close button in the top right corner of a panel of `size`.
inline qm::Entity* CornerClose(const char* name, qm::Transform* content, qm::Vec2 size) {
  qm::Entity* button = Rect(name, content, {100, 100}, {size.x / 2 - 30, size.y / 2 - 30});
  Picture(button, "UI/btn_close_red", true);
  return button;
}

// `go`, hidden until its panel shows it.
inline qm::Entity* Hidden(qm::Entity* go) {
  go->SetShown(false);
  return go;
}

// A bold label read from its left edge.
inline qm::Text* LeftLabel(const char* name, qm::Transform* parent, qm::Vec2 size, qm::Vec2 at, int fontSize,
                           qm::Color color = qm::Color::white()) {
  qm::Text* text = BoldLabel(Rect(name, parent, size, at), fontSize, color);
  text->alignment = qm::Align::Left;
  return text;
}

// A masked viewport `name` of `size` whose top edge stands at `top`, scrolling a column of
// rows `rowWidth` wide, `spacing` apart, under the object `contentName` (set in `content`).
inline qm::Entity* ScrollColumn(const char* name, const char* contentName, qm::Transform* parent, qm::Vec2 size,
                                float top, float rowWidth, float spacing, qm::Handle<qm::Transform>* content) {
  qm::Entity* page = Rect(name, parent, size);
  page->uiTransform()->SetPivot({0.5f, 1});
  page->uiTransform()->SetAnchorOffset({0, top});
  Picture(page, "UI/list_panel_dark", true)->type = qm::Image::Type::Sliced;
  page->Add<qm::Mask>();
  qm::Entity* list = Rect(contentName, page->transform(), {rowWidth, 0});
  qm::UiTransform* rt = list->uiTransform();
  rt->SetAnchors({0.5f, 1});
  rt->SetPivot({0.5f, 1});
  auto* column = list->Add<qm::ColumnLayout>();
  column->spacing = spacing;
  column->childAlign = qm::Align::Top;
  list->Add<qm::FitToContent>()->fitHeight = qm::FitToContent::FitBy::Content;
  page->Add<qm::ScrollView>()->content = rt;
  *content = list->transform();
  return page;
}

// A day of a daily gift, `size` at `at`: its frame `frameName` glowing round it while the day
// is the one to claim (hidden until then) and its dark face. The caller adds the day's
// texts, then `ClaimedCover`.
struct DayTile {
  qm::Entity* tile;
  qm::Entity* frame;
};
inline DayTile MakeDayTile(const std::string& name, qm::Transform* parent, qm::Vec2 size, qm::Vec2 at,
                           const std::string& frameName) {
  qm::Entity* tile = Rect(name.c_str(), parent, size, at);
  qm::Entity* frame = Rect(frameName.c_str(), tile->transform(), {size.x + 24, size.y + 24});
  Picture(frame, "UI/frame_glow_yellow", false)->type = qm::Image::Type::Sliced;
  frame->SetShown(false);
  Picture(Stretched("Face", tile->transform()), "UI/bar_black", false)->type = qm::Image::Type::Sliced;
  return {tile, frame};
}

// The cover of a claimed day over everything of `tile`: dimmed, with a tick (hidden).
inline qm::Entity* ClaimedCover(const std::string& name, qm::Entity* tile) {
  qm::Entity* cover = Stretched(name.c_str(), tile->transform());
  Picture(cover, "UI/popup_backdrop", false)->color = qm::Color(0, 0, 0, 0.6f);
  Picture(Rect("Tick", cover->transform(), {110, 110}), "UI/level_dot", false);
  cover->SetShown(false);
  return cover;
}

}  // namespace game::ui
