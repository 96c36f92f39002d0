// Template of the task book: the daily tasks and the scrolled achievements on two tabs, and
// the achievement row template.
#include "panels/tasks/Popups.h"

#include <string>

#include "framework/popups/CnText.h"
#include "framework/popups/RegisterPopup.h"
#include "panels/tasks/MissionPanel.h"
#include "panels/tasks/RewardRowsLayout.h"

namespace game {

namespace {

using namespace ui;
using qm::Entity;
using qm::Image;
using qm::Text;
using qm::Transform;
using qm::Vec2;

// One name for both the registration and the load in BuildMissionPanel, which have to agree.
const std::string kAchievementItem = std::string(kPanelFolder) + "MissionPanel/AchievementItem";

// Points at the MissionPanel handles that BuildDailyTask fills in. The pointers are used only
// during that call.
struct DailyRow {
  qm::Handle<Entity>* button;
  qm::Handle<Entity>* claimed;
  qm::Handle<qm::Slider>* bar;
  qm::Handle<Text>* percent;
};

// Builds one daily task and writes its button, claimed label, bar and count text through `out`.
// The count text is left empty and the button grey, since MissionPanel::ShowDaily sets both from
// the record.
void BuildDailyTask(Transform* page, const char* name, float y, const char* english, const char* chinese, const char* icon,
                    const std::string& reward, const char* buttonName, const char* claimedName, const char* barName,
                    const char* percentName, const DailyRow& out) {
  Entity* row = Rect(name, page, kRewardRowSize, {0, y});
  Picture(row, "UI/row_panel_dark", false)->type = Image::Type::Sliced;
  Transform* t = row->transform();
  Cn(LeftLabel("ItemName", t, {470, 56}, {-130, 45}, 40, kPopupTitle), chinese)->text = english;
  qm::Slider* bar = ProgressBar(barName, t, {470, 40}, {-130, -35});
  *out.bar = bar;
  *out.percent = BoldLabel(Rect(percentName, bar->entity()->transform(), {470, 40}), 28);
  Picture(Rect("RewardIcon", t, {60, 60}, {155, 30}), icon, false)->preserveAspect = true;
  BoldLabel(Rect("RewardText", t, {150, 50}, {155, -35}), 34)->text = reward;
  Entity* button = Rect(buttonName, t, {200, 110}, {340, 0});
  Picture(button, "UI/btn_grey", true)->type = Image::Type::Sliced;
  Cn(BoldLabel(Rect("Text", button->transform(), {200, 110}), 40), "领取")->text = "Collect";
  *out.button = button;
  // Sits at the same spot as the button and starts hidden; ShowDaily shows one or the other.
  Entity* claimed = Hidden(Rect(claimedName, t, {200, 90}, {340, 0}));
  Cn(BoldLabel(claimed, 38, kPopupTitle), "已领取")->text = "Claimed";
  *out.claimed = claimed;
}

Entity* BuildMissionPanel(Transform* parent) {
  const Vec2 size{1000, 1620};
  PopupFrame frame = MakePopup("MissionPanel", parent, size, false);
  Transform* c = frame.content;
  // Added before the rows because the addresses of its handles are passed to BuildDailyTask and
  // ScrollColumn.
  auto* panel = frame.root->Add<MissionPanel>();
  CnTitle(c, 745, "Tasks", "任务");
  // The tab faces start as if the daily tab had been chosen, orange here and grey beside it, which
  // agrees with the achievements page being hidden below. No call to CLickDailyAndAchieve is
  // needed for the first view.
  panel->btn_Daily = CnButton("btn_Daily", c, "UI/btn_tab_orange", {320, 100}, {-175, 640}, "Daily", "每日任务", 40);
  panel->btn_Achievement =
      CnButton("btn_Achievement", c, "UI/btn_tab_grey", {320, 100}, {175, 640}, "Achievements", "成就", 40);
  panel->btn_Close = CornerClose("btn_Close", c, size);

  Entity* daily = Rect("DailyPanel", c, {960, 1380}, {0, -100});
  Picture(daily, "UI/list_panel_dark", true)->type = Image::Type::Sliced;
  panel->DailyPanel = daily;
  // The reward is taken from kVideoDiamonds, but the 3 in the captions is written out and must be
  // changed along with kVideosNeeded.
  BuildDailyTask(daily->transform(), "VideoTask", 560, "Watch 3 videos", "观看3次视频", "UI/diamond",
                 std::to_string(MissionPanel::kVideoDiamonds), "btn_VideoGet", "VideoHaveGet", "Slider_Video",
                 "text_VideoPercent",
                 {&panel->btn_VideoGet, &panel->VideoHaveGet, &panel->Slider_Video, &panel->text_VideoPercent});
  // Both the 5 and "20.00K" are written out here, so a change to kMergesNeeded or kMergeCoins has
  // to be repeated in these texts.
  BuildDailyTask(daily->transform(), "MergeTask", 358, "Merge guns 5 times", "合成5次枪械", "UI/coin", "20.00K", "btn_MergeGet",
                 "MergeHaveGet", "Slider_Merge", "text_MergePercent",
                 {&panel->btn_MergeGet, &panel->MergeHaveGet, &panel->Slider_Merge, &panel->text_MergePercent});

  // ScrollColumn receives the address of AchievementContent, the transform under which
  // MissionPanel::BuildAchievements later puts its rows.
  Entity* achievements = ScrollColumn("AchievementPanel", "AchievementContent", c, {960, 1380}, 590, kRewardRowSize.x,
                                      kRewardRowSpacing, &panel->AchievementContent);
  achievements->SetShown(false);
  panel->AchievementPanel = achievements;
  panel->AchievementItem = qm::Assets::LoadTemplate(kAchievementItem);
  // Loaded in order 1 to 5, so that a star number n is found at index n - 1.
  for (int i = 1; i <= 5; ++i) panel->StarArray.push_back(qm::Assets::LoadSprite("Icon/Star_" + std::to_string(i)));
  // The same two sprites the tab buttons are built with, so switching tabs swaps their faces
  // exactly.
  panel->ChooseSprite = qm::Assets::LoadSprite("UI/btn_tab_orange");
  panel->UnchooseSprite = qm::Assets::LoadSprite("UI/btn_tab_grey");
  panel->GraySprite = qm::Assets::LoadSprite("UI/btn_grey");
  panel->BlueSprite = qm::Assets::LoadSprite("UI/btn_blue");
  panel->GreenSprite = qm::Assets::LoadSprite("UI/btn_green");
  return frame.root;
}

}  // namespace

void RegisterMissionPopup() {
  // BuildMissionPanel loads the row template by this name, so it is registered before the popup
  // that needs it.
  qm::Assets::RegisterTemplate(kAchievementItem, BuildRewardRow);
  RegisterPopup(ComPanelType::MissionPanel, BuildMissionPanel);
}

}  // namespace game
