// The HUD parts the progression panels draw on the merge HUD's buttons.
#include "framework/popups/CnText.h"
#include "scenes/MergePanels.h"

namespace game {

using namespace ui;

void AddFreeMarker(qm::Entity* button) {
  const qm::Vec2 size = button->uiTransform()->sizeDelta();
  qm::Entity* free = Rect("Free", button->transform(), {size.x, 40}, {0, -size.y / 2 + 10});
  Picture(free, "UI/btn_buy_green", false)->type = qm::Image::Type::Sliced;
  Cn(BoldLabel(Rect("Text", free->transform(), {size.x, 40}), 28), "免费")->text = "Free";
  free->SetActive(false);
}

void AddWheelButtonParts(qm::Entity* button) {
  qm::Transform* t = button->transform();
  Picture(Rect("Icon", t, {90, 90}, {0, 8}), "UI/car_bg", false);
  Picture(Rect("Icon (1)", t, {30, 30}, {0, 50}), "UI/jiantou_arrow_orange", false);
  const float below = -button->uiTransform()->sizeDelta().y / 2 - 18;  // under the button
  Cn(BoldLabel(Rect("Text", t, {140, 36}, {0, below}), 26), "转盘")->text = "Wheel";
  AddFreeMarker(button);
}

}  // namespace game
