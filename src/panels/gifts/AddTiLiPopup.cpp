// Template of the stamina refill: diamonds or a video, side by side or one above the other.
#include "panels/gifts/Popups.h"

#include "framework/popups/CnText.h"
#include "framework/popups/RegisterPopup.h"
#include "panels/gifts/AddTiLiPanel.h"

namespace game {

namespace {

using namespace ui;
using qm::Entity;
using qm::Transform;
using qm::Vec2;

// A refill button: its price (a picture and a text) over the points it gives.
Entity* RefillButton(const char* name, Transform* c, bool video, Vec2 at, const char* points) {
  Entity* button = video ? VideoButton(name, c, {340, 130}, at, "Free")
                         : TextButton(name, c, "UI/btn_diamond_blue", {340, 130}, at, "     20");
  if (video)
    CnLabel(button, "免费");
  else
    Picture(Rect("Diamond", button->transform(), {70, 70}, {-60, 0}), "UI/diamond", false);
  Transform* t = button->transform();
  Picture(Rect("Bolt", t, {56, 56}, {-40, 100}), "Icon/Stamina", false);
  BoldLabel(Rect("Points", t, {160, 60}, {40, 100}), 44, kPopupTitle)->text = points;
  return button;
}

// Two layouts: side by side (the default) and one above the other ("A").
Entity* BuildAddTiLiPanel(Transform* parent) {
  const Vec2 size{860, 1000};
  PopupFrame frame = MakePopup("AddTiLiPanel", parent, size, false);
  Transform* c = frame.content;
  CnTitle(c, 410, "Stamina", "体力");
  Picture(Rect("Icon", c, {220, 220}, {0, 220}), "Icon/Stamina", false)->preserveAspect = true;
  CnBold("Desc", c, {780, 60}, {0, 70}, 34, "Each battle takes stamina", "战斗需要消耗体力");
  auto* panel = frame.root->Add<AddTiLiPanel>();
  panel->ZuanShiBtn = RefillButton("ZuanShiBtn", c, false, {-190, -200}, "+10");
  panel->AdBtn = RefillButton("AdBtn", c, true, {190, -200}, "+5");
  panel->ZuanShiBtn2 = RefillButton("ZuanShiBtn2", c, false, {0, -110}, "+10");
  panel->AdBtn2 = RefillButton("AdBtn2", c, true, {0, -330}, "+5");
  panel->ZuanShiBtn2->SetShown(false);
  panel->AdBtn2->SetShown(false);
  panel->FreeTimeText = BoldLabel(Rect("FreeTimeText", c, {500, 60}, {190, -310}), 34, kPopupText);
  panel->CloseBtn = CornerClose("CloseBtn", c, size);
  return frame.root;
}

}  // namespace

void RegisterAddTiLiPopup() { RegisterPopup(ComPanelType::AddTiLiPanel, BuildAddTiLiPanel); }

}  // namespace game
