// Template of the commander task: the commander, the task's description and progress, the
// offer, the task under way, the reward view and the give-up question.
#include "panels/tasks/Popups.h"

#include <string>

#include "framework/popups/CnText.h"
#include "framework/popups/RegisterPopup.h"
#include "panels/tasks/TaskPanel.h"

namespace game {

namespace {

using namespace ui;
using qm::Entity;
using qm::Image;
using qm::Text;
using qm::Transform;
using qm::Vec2;

// A label whose text is set at run time and shrinks to fit its box, since descriptions differ in
// length and one has a gun's level and name inserted.
Text* InfoLabel(const char* name, Transform* parent, Vec2 size, Vec2 at, int fontSize, qm::Color color) {
  Text* text = BoldLabel(Rect(name, parent, size, at), fontSize, color);
  text->shrinkToFit = true;
  return text;
}

// The task's description, target, progress and reward.
Entity* BuildTaskInfo(Transform* c, TaskPanel* panel) {
  // Left visible, as an offer and a running task both use it; only the reward view replaces it.
  Entity* info = Rect("RankTaskPanel", c, {560, 460}, {150, 170});
  Picture(info, "UI/list_panel_dark", false)->type = Image::Type::Sliced;
  Transform* t = info->transform();
  panel->text_Desc = InfoLabel("text_Desc", t, {520, 70}, {0, 170}, 42, kPopupTitle);
  panel->text_Target = InfoLabel("text_Target", t, {520, 60}, {0, 95}, 32, kPopupText);
  panel->slider = ProgressBar("slider", t, {480, 44}, {0, 20});
  // A child of the bar with the bar's own size, so the count stays over it wherever the bar is
  // placed.
  panel->text_Slider = BoldLabel(Rect("text_Slider", panel->slider->entity()->transform(), {480, 44}), 30);
  Cn(BoldLabel(Rect("RewardCaption", t, {520, 50}, {0, -60}), 32, kPopupText), "奖励")->text = "Reward";
  Picture(Rect("CoinIcon", t, {70, 70}, {-120, -135}), "UI/coin", false);
  panel->text_Gold = BoldLabel(Rect("text_Gold", t, {300, 70}, {50, -135}), 44, kPopupTitle);
  return info;
}

// Covers much the same area as the task's information, so the two must not be shown together;
// TaskPanel::ShowViews gets one or the other from each phase that sets the views.
Entity* BuildRewardView(Transform* c, TaskPanel* panel) {
  Entity* view = Hidden(Rect("RewardPanel", c, {560, 600}, {150, 100}));
  Transform* t = view->transform();
  Cn(BoldLabel(Rect("Done", t, {540, 80}, {0, 230}), 50, kPopupTitle), "任务完成！")->text = "Task complete!";
  Picture(Rect("CoinIcon", t, {110, 110}, {0, 110}), "UI/coin", false);
  panel->text_RewardGold = BoldLabel(Rect("text_RewardGold", t, {500, 80}, {0, 10}), 56, kPopupTitle);
  // Leads to Claim(2), the doubled reward, once the video has been rewarded; btn_Get below leads
  // to Claim(1).
  panel->btn_AdGet = VideoButton("btn_AdGet", t, {420, 120}, {0, -120}, "Double");
  CnLabel(panel->btn_AdGet.get(), "双倍领取");
  // Built visible within the hidden view; OnEnter hides it and brings it back after a delay.
  panel->btn_Get = CnButton("btn_Get", t, "UI/btn_orange", {320, 100}, {0, -250}, "Collect", "领取", 40);
  return view;
}

// The confirmation is stretched over the popup's content, with a backdrop of 70% black behind the
// box. It starts hidden, and OnEnter hides it again for each phase, so a question left open does
// not return on the next visit.
Entity* BuildGiveUpView(Transform* c, TaskPanel* panel) {
  Entity* view = Hidden(Stretched("GiveUpPanel", c));
  Picture(view, "UI/popup_backdrop", true)->color = qm::Color(0, 0, 0, 0.7f);
  Transform* t = view->transform();
  const Vec2 box{760, 460};
  Entity* body = Rect("Box", t, box);
  Picture(body, "UI/popup_panel_blue", true)->type = Image::Type::Sliced;
  Transform* b = body->transform();
  Cn(BoldLabel(Rect("Ask", b, {680, 140}, {0, 80}), 44, kPopupText), "确定放弃这个任务吗？")->text =
      "Give up this task?";
  panel->btn_GiveUpYes = CnButton("btn_GiveUpYes", b, "UI/btn_orange", {260, 100}, {-160, -110}, "Yes", "是", 40);
  panel->btn_GiveUpNo = CnButton("btn_GiveUpNo", b, "UI/btn_blue", {260, 100}, {160, -110}, "No", "否", 40);
  // Takes the box's size, not the popup's, so that the button sits at the corner of the question.
  panel->btn_GiveUpClose = CornerClose("btn_GiveUpClose", b, box);
  return view;
}

// Creates the panel component first, because the view builders write their widgets into its
// handles. The views start out as an offer: information and accept/decline visible, the running,
// reward and give-up views hidden. OnEnter then sets them by phase.
Entity* BuildTaskPanel(Transform* parent) {
  const Vec2 size{960, 1180};
  PopupFrame frame = MakePopup("TaskPanel", parent, size, false);
  Transform* c = frame.content;
  auto* panel = frame.root->Add<TaskPanel>();
  CnTitle(c, 510, "Commander task", "指挥官任务");
  // The order follows the use in OnEnter: blue and green for an offer, orange and purple for a
  // claim, red for a running task. Raising kGirlAnimCount needs a new name here, or the added
  // entry is null and building its path fails.
  static constexpr const char* kPoses[TaskPanel::kGirlAnimCount] = {"blue", "green", "orange", "purple", "red"};
  for (int i = 0; i < TaskPanel::kGirlAnimCount; ++i) {
    const std::string name = "GirlAnim" + std::to_string(i);
    // All presenters share one place and start hidden; ShowGirl shows one at a time.
    Entity* girl = Hidden(Rect(name.c_str(), c, {260, 260}, {-320, 170}));
    Picture(girl, std::string("Icon/Commander_rank_") + kPoses[i], false)->preserveAspect = true;
    panel->GirlAnim[static_cast<size_t>(i)] = girl;
  }
  panel->RankTaskPanel = BuildTaskInfo(c, panel);
  Entity* offer = Rect("BeTaskPanel", c, {900, 140}, {0, -300});
  panel->BeTaskPanel = offer;
  panel->btn_TaskYes = CnButton("btn_TaskYes", offer->transform(), "UI/btn_green", {340, 120}, {-190, 0}, "Accept", "接受");
  panel->btn_TaskNo = CnButton("btn_TaskNo", offer->transform(), "UI/btn_grey", {340, 120}, {190, 0}, "Decline", "拒绝");
  // Shares its place with the offer's buttons, so it starts hidden while BeTaskPanel is visible.
  Entity* running = Hidden(Rect("TaskingPanel", c, {900, 240}, {0, -330}));
  panel->TaskingPanel = running;
  Cn(BoldLabel(Rect("State", running->transform(), {800, 70}, {0, 70}), 40, kPopupText), "任务进行中")->text =
      "Task in progress";
  panel->btn_GiveUp = CnButton("btn_GiveUp", running->transform(), "UI/btn_orange", {300, 100}, {0, -40}, "Give up", "放弃", 40);
  panel->RewardPanel = BuildRewardView(c, panel);
  panel->btn_Close = CornerClose("btn_Close", c, size);
  panel->GiveUpPanel = BuildGiveUpView(c, panel);
  return frame.root;
}

}  // namespace

// Needs no row template, unlike the rank popup, as the panel builds all its widgets itself.
void RegisterTaskPopup() { RegisterPopup(ComPanelType::TaskPanel, BuildTaskPanel); }

}  // namespace game
