// Template of the lucky wheel: the wheel with six labelled segments, the spin buttons, the
// video-spin count and countdown, and the reward view.
#include "panels/wheel/Popups.h"

#include <string>

#include "framework/popups/CnText.h"
#include "framework/popups/PopupBuild.h"
#include "framework/popups/RegisterPopup.h"
#include "panels/wheel/RotateWheelPanel.h"

namespace game {

namespace {

using namespace ui;
using qm::Entity;
using qm::Text;
using qm::Transform;
using qm::Vec2;

// Segment i's label sits at the middle of its landing range, turned with it (the wheel
// ends at minus the landing angle, so the prize stops under the pointer on top).
Transform* MakeWheel(Transform* c) {
  Entity* wheel = Rect("Wheel", c, {700, 700}, {0, 120});
  Picture(wheel, "UI/car_bg", false);
  static const float kMiddle[6] = {0.4f, 299.6f, 239.6f, 179.6f, 119.6f, 59.6f};
  for (int i = 0; i < 6; ++i) {
    Entity* segment = Rect(std::to_string(i).c_str(), wheel->transform(), {700, 700});
    segment->transform()->SetLocalEulerAngles({0, 0, kMiddle[i]});
    // Narrow enough that two neighbours never meet: long prizes take two lines.
    Text* label = BoldLabel(Rect("Text", segment->transform(), {170, 90}, {0, 230}), 30, kPopupText);
    label->wrap = true;
    label->text = "?";
  }
  // The arrow picture points down: onto the wheel's top.
  Picture(Rect("Pointer", c, {80, 80}, {0, 500}), "UI/jiantou_arrow_orange", false);
  return wheel->transform();
}

Entity* MakeRewardView(Transform* c, RotateWheelPanel* panel) {
  Entity* view = Rect("RewardPanel", c, {800, 700}, {0, 100});
  Transform* v = view->transform();
  Picture(view, "UI/popup_panel_blue", true)->type = qm::Image::Type::Sliced;
  CnTitle(v, 260, "You won!", "恭喜获得！");
  static const char* kIcons[6] = {"UI/coin", "ComResources/Gun/1", "UI/diamond", "UI/reward_boost_bolt", "UI/coin",
                                  "UI/reward_speed"};
  for (int i = 0; i < 6; ++i) {
    Entity* icon = Rect(("Icon" + std::to_string(i)).c_str(), v, {200, 200}, {0, 60});
    Picture(icon, kIcons[i], false)->preserveAspect = true;
    icon->SetShown(false);
    panel->rewardIconList.emplace_back(icon);
  }
  panel->textReward = BoldLabel(Rect("textReward", v, {700, 80}, {0, -100}), 48, kPopupTitle);
  panel->btn_GeteReward = CnButton("btn_GeteReward", v, "UI/btn_orange", {360, 110}, {0, -240}, "Collect", "领取");
  panel->btn_CloseReward = CornerClose("btn_CloseReward", v, {800, 700});
  view->SetShown(false);
  return view;
}

Entity* BuildRotateWheelPanel(Transform* parent) {
  const Vec2 size{960, 1500};
  PopupFrame frame = MakePopup("RotateWheelPanel", parent, size, true);
  Transform* c = frame.content;
  CnTitle(c, 650, "Lucky wheel", "幸运转盘");
  auto* panel = frame.root->Add<RotateWheelPanel>();
  panel->Wheel = MakeWheel(c);
  Entity* paid = CnButton("btn_Get", c, "UI/btn_diamond_blue", {360, 130}, {-200, -390}, "     8", "     8");
  Picture(Rect("Diamond", paid->transform(), {70, 70}, {-80, 0}), "UI/diamond", false);
  panel->btn_Get = paid;
  panel->btn_Free = VideoButton("btn_Free", c, {360, 130}, {200, -390}, "Free");
  CnLabel(panel->btn_Free.get(), "免费");
  panel->LastTimes = BoldLabel(Rect("LastTimes", c, {300, 60}, {200, -500}), 36, kPopupText);
  panel->LastTime = BoldLabel(Rect("LastTime", c, {300, 60}, {200, -560}), 36, kPopupText);
  panel->btn_Close = CornerClose("btn_Close", c, size);
  panel->blackBack = true;
  panel->RewardPanel = MakeRewardView(c, panel);
  return frame.root;
}

}  // namespace

void RegisterRotateWheelPopup() {
  qm::Assets::RegisterTemplate(std::string(kPanelFolder) + "RotateWheelPanel", BuildRotateWheelPanel);
}

}  // namespace game
