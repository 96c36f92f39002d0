// Template of the air-drop gift: its content, free with a video or for diamonds.
#include "panels/gifts/Popups.h"

#include "framework/popups/CnText.h"
#include "framework/popups/RegisterPopup.h"
#include "merge/PopupCalls.h"
#include "panels/gifts/AirDropPanel.h"

namespace game {

namespace {

using namespace ui;
using qm::Entity;
using qm::Transform;
using qm::Vec2;

// Builds the frame, the two gift texts and the buttons, and stores them in the panel's handles.
// The texts stay empty here, since RandomGift fills them on each opening.
Entity* BuildAirDropPanel(Transform* parent) {
  const Vec2 size{860, 960};
  PopupFrame frame = MakePopup("AirDropPanel", parent, size, false);
  Transform* c = frame.content;
  CnTitle(c, 380, "Air drop", "空投补给");
  Picture(Rect("Icon", c, {280, 280}, {0, 150}), "UI/airdrop_crate", false)->preserveAspect = true;
  auto* panel = frame.root->Add<AirDropPanel>();
  // The amount, then what it is: "4 Guns", "5倍收益".
  panel->text_Content1 = BoldLabel(Rect("text_Content1", c, {200, 90}, {-240, -60}), 60, kPopupTitle);
  // The amount is right-aligned and the words left-aligned so that they read as one phrase. The
  // boxes meet at x = -140: -240 + 100 on one side, 100 - 240 on the other.
  panel->text_Content1->alignment = qm::Align::Right;
  panel->text_Content = BoldLabel(Rect("text_Content", c, {480, 90}, {100, -60}), 52, kPopupText);
  panel->text_Content->alignment = qm::Align::Left;
  panel->btn_Ad = VideoButton("btn_Ad", c, {340, 130}, {-190, -300}, "Free");
  CnLabel(panel->btn_Ad.get(), "免费");
  Entity* paid = TextButton("btn_Get", c, "UI/btn_diamond_blue", {340, 130}, {190, -300}, "     3");
  Picture(Rect("Diamond", paid->transform(), {70, 70}, {-60, 0}), "UI/diamond", false);
  panel->btn_Get = paid;
  // The panel's Start binds btn_Close and btn_Ad but not btn_Get, so this line is what makes the
  // diamond button work.
  popup::OnPress(panel->btn_Get, panel, &AirDropPanel::ClickGet);
  panel->btn_Close = CornerClose("btn_Close", c, size);
  return frame.root;
}

}  // namespace

void RegisterAirDropPopup() { RegisterPopup(ComPanelType::AirDropPanel, BuildAirDropPanel); }

}  // namespace game
