/*
 * Builds one reward row with placeholder looks; the rewardrows functions later fill it in. They
 * find the parts by name and nesting, so renaming or moving a child here means changing the paths
 * there too.
 */
#include "panels/tasks/RewardRowsLayout.h"

#include "framework/popups/CnText.h"

namespace game::ui {

using qm::Entity;
using qm::Image;
using qm::Transform;

Entity* BuildRewardRow(Transform* parent) {
  Entity* row = Rect("AchievementItem", parent, kRewardRowSize);
  Picture(row, "UI/row_panel_dark", false)->type = Image::Type::Sliced;
  Transform* t = row->transform();
  Picture(Rect("Icon", t, {130, 130}, {-375, 0}), "Icon/Star_yellow", false)->preserveAspect = true;
  LeftLabel("ItemName", t, {470, 56}, {-55, 55}, 40, kPopupTitle);
  LeftLabel("Description", t, {470, 44}, {-55, 5}, 28, kPopupText)->shrinkToFit = true;
  qm::Slider* bar = ProgressBar("Slider", t, {470, 40}, {-55, -55});
  BoldLabel(Rect("PercentText", bar->entity()->transform(), {470, 40}), 28);
  Entity* button = Rect("GetButton", t, {210, 110}, {335, 0});
  // ShowClaim swaps this image's sprite, so it must sit on GetButton itself.
  Image* face = Picture(button, "UI/btn_grey", true);
  face->type = Image::Type::Sliced;
  button->Add<qm::Button>()->faceGraphic = face;
  Entity* diamonds = Rect("DiamondImage", button->transform(), {180, 90});
  Picture(Rect("Icon", diamonds->transform(), {60, 60}, {-50, 0}), "UI/diamond", false)->preserveAspect = true;
  BoldLabel(Rect("BuyDiamondText", diamonds->transform(), {110, 70}, {35, 0}), 40);
  // Lies at the button's position and starts hidden, since ShowClaim shows either the mark or the
  // button.
  Cn(BoldLabel(Hidden(Rect("HaveGet", t, {210, 90}, {335, 0})), 38, kPopupTitle), "已领取")->text = "Claimed";
  return row;
}

}  // namespace game::ui
