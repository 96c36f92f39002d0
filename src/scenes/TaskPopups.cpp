// Templates of the commander task, the military ranks and the task book, with the row
// template their lists share.
#include <string>

#include "panels/MissionPanel.h"
#include "panels/RankPanel.h"
#include "panels/TaskPanel.h"
#include "scenes/CnText.h"
#include "scenes/MergePanels.h"
#include "scenes/PopupBuild.h"

namespace game {

namespace {

using namespace ui;
using qm::Entity;
using qm::Image;
using qm::Text;
using qm::Transform;
using qm::Vec2;

// The paths of the two lists' row templates. RegisterTaskPopups registers under these constants
// and the panel builders load by them, which keeps both sides in step.
const std::string kRankItem = std::string(kPanelFolder) + "RankPanel/AchievementItem";
const std::string kAchievementItem = std::string(kPanelFolder) + "MissionPanel/AchievementItem";
// Shared by the scrolling lists and the daily tasks. A width of 920 leaves 20 free on each side of
// the 960 wide pages.
constexpr Vec2 kTaskRowSize{920, 190};
constexpr float kTaskRowSpacing = 12;

// A reward row: icon, title, description, bar with its "(n/m)" text, the claim button with
// its diamonds and the claimed mark.
Entity* BuildRewardRow(Transform* parent) {
  // Returns just the row and no pointers to its parts, so code that fills a row has to reach them
  // through the hierarchy. Object names and nesting are therefore part of the template's contract.
  Entity* row = Rect("AchievementItem", parent, kTaskRowSize);
  Picture(row, "UI/row_panel_dark", false)->type = Image::Type::Sliced;
  Transform* t = row->transform();
  // Columns from the row's middle: the icon covers -440 to -310, the texts and bar -290 to 180,
  // the button 230 to 440, all within the half width of 460.
  Picture(Rect("Icon", t, {130, 130}, {-375, 0}), "Icon/Star_yellow", false)->preserveAspect = true;
  LeftLabel("ItemName", t, {470, 56}, {-55, 55}, 40, kPopupTitle);
  LeftLabel("Description", t, {470, 44}, {-55, 5}, 28, kPopupText)->bestFit = true;
  qm::Slider* bar = ProgressBar("Slider", t, {470, 40}, {-55, -55});
  // A child of the bar and of the same size, so the count stays centred on the bar wherever that
  // is moved.
  BoldLabel(Rect("PercentText", bar->entity()->transform(), {470, 40}), 28);
  Entity* button = Rect("GetButton", t, {210, 110}, {335, 0});
  Image* face = Picture(button, "UI/btn_grey", true);
  face->type = Image::Type::Sliced;
  button->AddComponent<qm::Button>()->targetGraphic = face;
  // Icon and amount share one parent, so the reward can be shown or hidden on the button as a
  // unit.
  Entity* diamonds = Rect("DiamondImage", button->transform(), {180, 90});
  Picture(Rect("Icon", diamonds->transform(), {60, 60}, {-50, 0}), "UI/diamond", false)->preserveAspect = true;
  BoldLabel(Rect("BuyDiamondText", diamonds->transform(), {110, 70}, {35, 0}), 40);
  // Takes the same place as the claim button and starts hidden; a claimed row is meant to show
  // this mark instead of the button.
  Cn(BoldLabel(Hidden(Rect("HaveGet", t, {210, 90}, {335, 0})), 38, kPopupTitle), "已领取")->text = "Claimed";
  return row;
}

/* COMMANDER TASK */

Text* InfoLabel(const char* name, Transform* parent, Vec2 size, Vec2 at, int fontSize, qm::Color color) {
  // For texts whose length depends on the task: bestFit adapts the letters to the box, with
  // `fontSize` as the size asked for.
  Text* text = BoldLabel(Rect(name, parent, size, at), fontSize, color);
  text->bestFit = true;
  return text;
}

// The task's description, target, progress and reward.
Entity* BuildTaskInfo(Transform* c, TaskPanel* panel) {
  // Besides returning the view, this fills the panel's text and slider fields, so the panel
  // component must exist before the call. The view covers -130 to 430 across, which leaves the
  // left side to the commander's picture, ending at -190.
  Entity* info = Rect("RankTaskPanel", c, {560, 460}, {150, 170});
  Picture(info, "UI/list_panel_dark", false)->type = Image::Type::Sliced;
  Transform* t = info->transform();
  panel->text_Desc = InfoLabel("text_Desc", t, {520, 70}, {0, 170}, 42, kPopupTitle);
  panel->text_Target = InfoLabel("text_Target", t, {520, 60}, {0, 95}, 32, kPopupText);
  panel->slider = ProgressBar("slider", t, {480, 44}, {0, 20});
  // Hangs below the slider's own object, so the slider has to be made first.
  panel->text_Slider = BoldLabel(Rect("text_Slider", panel->slider->entity()->transform(), {480, 44}), 30);
  Cn(BoldLabel(Rect("RewardCaption", t, {520, 50}, {0, -60}), 32, kPopupText), "奖励")->text = "Reward";
  Picture(Rect("CoinIcon", t, {70, 70}, {-120, -135}), "UI/coin", false);
  panel->text_Gold = BoldLabel(Rect("text_Gold", t, {300, 70}, {50, -135}), 44, kPopupTitle);
  return info;
}

// Builds the finished task's view, hidden at first. It has the same top edge as the task's
// description, 400, and reaches down to -200, so it covers that view but stops short of the
// offer's buttons, which begin at -230.
Entity* BuildRewardView(Transform* c, TaskPanel* panel) {
  Entity* view = Hidden(Rect("RewardPanel", c, {560, 600}, {150, 100}));
  Transform* t = view->transform();
  Cn(BoldLabel(Rect("Done", t, {540, 80}, {0, 230}), 50, kPopupTitle), "任务完成！")->text = "Task complete!";
  Picture(Rect("CoinIcon", t, {110, 110}, {0, 110}), "UI/coin", false);
  panel->text_RewardGold = BoldLabel(Rect("text_RewardGold", t, {500, 80}, {0, 10}), 56, kPopupTitle);
  // VideoButton takes the English caption alone, so the Chinese one is added in a second step;
  // CnButton below takes both at once.
  panel->btn_AdGet = VideoButton("btn_AdGet", t, {420, 120}, {0, -120}, "Double");
  CnLabel(panel->btn_AdGet.get(), "双倍领取");
  panel->btn_Get = CnButton("btn_Get", t, "UI/btn_orange", {320, 100}, {0, -250}, "Collect", "领取", 40);
  return view;
}

// Builds the question asked before a task is dropped: a sheet over the whole popup content with a
// smaller box in its middle. It starts hidden and is shown on top of the other views.
Entity* BuildGiveUpView(Transform* c, TaskPanel* panel) {
  Entity* view = Hidden(Stretched("GiveUpPanel", c));
  // Black at 70 percent opacity, to dim the task popup behind the question.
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
  // Given the box's size, not the popup's, so that the cross sits in the corner of the box.
  panel->btn_GiveUpClose = CornerClose("btn_GiveUpClose", b, box);
  return view;
}

// Puts the popup's views together and stores each in the panel. As built, the description and the
// offer are showing, while the commander pictures, the running task, the reward and the give-up
// question are hidden until something activates them.
Entity* BuildTaskPanel(Transform* parent) {
  const Vec2 size{960, 1180};
  PopupFrame frame = MakePopup("TaskPanel", parent, size, false);
  Transform* c = frame.content;
  // Added before the views, because the helpers below write their parts straight into its fields.
  auto* panel = frame.root->AddComponent<TaskPanel>();
  CnTitle(c, 510, "Commander task", "指挥官任务");
  // Needs one name per GirlAnim slot. With more names than kGirlAnimCount this does not compile;
  // with fewer, the leftover entries are null and the loop would build a string from a null
  // pointer.
  static constexpr const char* kPoses[TaskPanel::kGirlAnimCount] = {"blue", "green", "orange", "purple", "red"};
  for (int i = 0; i < TaskPanel::kGirlAnimCount; ++i) {
    const std::string name = "GirlAnim" + std::to_string(i);
    // The pictures are stacked on one spot and hidden, so one at a time should be shown. Slot 0
    // gets the blue picture, slot 4 the red one.
    Entity* girl = Hidden(Rect(name.c_str(), c, {260, 260}, {-320, 170}));
    Picture(girl, std::string("Icon/Commander_rank_") + kPoses[i], false)->preserveAspect = true;
    panel->GirlAnim[static_cast<size_t>(i)] = girl;
  }
  panel->RankTaskPanel = BuildTaskInfo(c, panel);
  Entity* offer = Rect("BeTaskPanel", c, {900, 140}, {0, -300});
  panel->BeTaskPanel = offer;
  panel->btn_TaskYes = CnButton("btn_TaskYes", offer->transform(), "UI/btn_green", {340, 120}, {-190, 0}, "Accept", "接受");
  panel->btn_TaskNo = CnButton("btn_TaskNo", offer->transform(), "UI/btn_grey", {340, 120}, {190, 0}, "Decline", "拒绝");
  // Overlaps the offer: this view covers -450 to -210 in height, the offer -370 to -230. The two
  // are alternatives, and showing one calls for hiding the other.
  Entity* running = Hidden(Rect("TaskingPanel", c, {900, 240}, {0, -330}));
  panel->TaskingPanel = running;
  Cn(BoldLabel(Rect("State", running->transform(), {800, 70}, {0, 70}), 40, kPopupText), "任务进行中")->text =
      "Task in progress";
  panel->btn_GiveUp = CnButton("btn_GiveUp", running->transform(), "UI/btn_orange", {300, 100}, {0, -40}, "Give up", "放弃", 40);
  panel->RewardPanel = BuildRewardView(c, panel);
  panel->btn_Close = CornerClose("btn_Close", c, size);
  // Made last so that it lies over the rest of the popup, the close button included.
  panel->GiveUpPanel = BuildGiveUpView(c, panel);
  return frame.root;
}

/* RANKS */

Entity* BuildRankPanel(Transform* parent) {
  const Vec2 size{1000, 1560};
  PopupFrame frame = MakePopup("RankPanel", parent, size, false);
  Transform* c = frame.content;
  auto* panel = frame.root->AddComponent<RankPanel>();
  CnTitle(c, 700, "Military rank", "军衔");
  // ScrollColumn receives the address of the panel's handle and fills in the content object, the
  // parent for the rows. The list itself starts empty.
  ScrollColumn("RankList", "AchievementContent", c, {960, 1380}, 620, kTaskRowSize.x, kTaskRowSpacing, &panel->AchievementContent);
  panel->btn_Close = CornerClose("btn_Close", c, size);
  // Loads the row by its registered path, so RegisterTaskPopups must have run before this builder
  // does.
  panel->AchievementItem = qm::Assets::LoadPrefab(kRankItem);
  // File numbers start at 1 and the array at 0: Rank_1 lands at index 0 and Rank_10 at index 9.
  for (int i = 1; i <= 10; ++i) panel->StarArray.push_back(qm::Assets::LoadSprite("Icon/Rank_" + std::to_string(i)));
  panel->GraySprite = qm::Assets::LoadSprite("UI/btn_grey");
  panel->BlueSprite = qm::Assets::LoadSprite("UI/btn_blue");
  return frame.root;
}

/* TASK BOOK */

struct DailyRow {
  // Addresses of the panel's own handles, into which BuildDailyTask stores the parts it makes.
  // This lets one builder serve two tasks whose fields have different names. The pointers are
  // written through unchecked, so none may be null.
  qm::Handle<Entity>* button;
  qm::Handle<Entity>* claimed;
  qm::Handle<qm::Slider>* bar;
  qm::Handle<Text>* percent;
};

// Builds one fixed daily row at height `y` of the page. Object names come from the caller because
// each task's button, mark, bar and count are named separately; the parts go out through `out`,
// not by return value.
void BuildDailyTask(Transform* page, const char* name, float y, const char* english, const char* chinese, const char* icon,
                    const std::string& reward, const char* buttonName, const char* claimedName, const char* barName,
                    const char* percentName, const DailyRow& out) {
  Entity* row = Rect(name, page, kTaskRowSize, {0, y});
  Picture(row, "UI/row_panel_dark", false)->type = Image::Type::Sliced;
  Transform* t = row->transform();
  Cn(LeftLabel("ItemName", t, {470, 56}, {-130, 45}, 40, kPopupTitle), chinese)->text = english;
  // The bar is kept in a local as well, since the count must be placed below its object.
  qm::Slider* bar = ProgressBar(barName, t, {470, 40}, {-130, -35});
  *out.bar = bar;
  *out.percent = BoldLabel(Rect(percentName, bar->entity()->transform(), {470, 40}), 28);
  Picture(Rect("RewardIcon", t, {60, 60}, {155, 30}), icon, false)->preserveAspect = true;
  BoldLabel(Rect("RewardText", t, {150, 50}, {155, -35}), 34)->text = reward;
  Entity* button = Rect(buttonName, t, {200, 110}, {340, 0});
  Picture(button, "UI/btn_grey", true)->type = Image::Type::Sliced;
  Cn(BoldLabel(Rect("Text", button->transform(), {200, 110}), 40), "领取")->text = "Collect";
  *out.button = button;
  // Lies on the same spot as the collect button and starts hidden, to take its place once the
  // reward is claimed.
  Entity* claimed = Hidden(Rect(claimedName, t, {200, 90}, {340, 0}));
  Cn(BoldLabel(claimed, 38, kPopupTitle), "已领取")->text = "Claimed";
  *out.claimed = claimed;
}

// Builds the task book: two tabs above two pages that share the same area, of which the daily one
// is open at first. The daily rows are made here, while the achievement page gets an empty list
// and the row template to fill it with.
Entity* BuildMissionPanel(Transform* parent) {
  const Vec2 size{1000, 1620};
  PopupFrame frame = MakePopup("MissionPanel", parent, size, false);
  Transform* c = frame.content;
  auto* panel = frame.root->AddComponent<MissionPanel>();
  CnTitle(c, 745, "Tasks", "任务");
  // The tab colours have to match the page that starts open: orange for the daily tab, grey for
  // the other. The same two sprites are stored below as ChooseSprite and UnchooseSprite.
  panel->btn_Daily = CnButton("btn_Daily", c, "UI/btn_tab_orange", {320, 100}, {-175, 640}, "Daily", "每日任务", 40);
  panel->btn_Achievement =
      CnButton("btn_Achievement", c, "UI/btn_tab_grey", {320, 100}, {175, 640}, "Achievements", "成就", 40);
  panel->btn_Close = CornerClose("btn_Close", c, size);

  // Centred at -100 and 1380 high, the page runs from 590 down to -790, inside the popup's half
  // height of 810. The achievement list is given the same 590, so the pages line up.
  Entity* daily = Rect("DailyPanel", c, {960, 1380}, {0, -100});
  Picture(daily, "UI/list_panel_dark", true)->type = Image::Type::Sliced;
  panel->DailyPanel = daily;
  // The diamond amount is taken from the panel's constant, so the label follows a change there;
  // the number of videos in the caption is plain text.
  BuildDailyTask(daily->transform(), "VideoTask", 560, "Watch 3 videos", "观看3次视频", "UI/diamond",
                 std::to_string(MissionPanel::kVideoDiamonds), "btn_VideoGet", "VideoHaveGet", "Slider_Video",
                 "text_VideoPercent",
                 {&panel->btn_VideoGet, &panel->VideoHaveGet, &panel->Slider_Video, &panel->text_VideoPercent});
  // Sits 202 below the first row: the row height of 190 plus the list spacing of 12. A third row
  // would go to 156. The coin amount is a literal, so a changed reward needs an edit here too.
  BuildDailyTask(daily->transform(), "MergeTask", 358, "Merge guns 5 times", "合成5次枪械", "UI/coin", "20.00K", "btn_MergeGet",
                 "MergeHaveGet", "Slider_Merge", "text_MergePercent",
                 {&panel->btn_MergeGet, &panel->MergeHaveGet, &panel->Slider_Merge, &panel->text_MergePercent});

  Entity* achievements = ScrollColumn("AchievementPanel", "AchievementContent", c, {960, 1380}, 590, kTaskRowSize.x,
                                      kTaskRowSpacing, &panel->AchievementContent);
  // Hides the page after it is built; its content handle is already set, so rows can be added
  // while it is out of sight.
  achievements->SetActive(false);
  panel->AchievementPanel = achievements;
  panel->AchievementItem = qm::Assets::LoadPrefab(kAchievementItem);
  // As with the ranks, numbering shifts by one: Star_1 is at index 0, Star_5 at index 4.
  for (int i = 1; i <= 5; ++i) panel->StarArray.push_back(qm::Assets::LoadSprite("Icon/Star_" + std::to_string(i)));
  panel->ChooseSprite = qm::Assets::LoadSprite("UI/btn_tab_orange");
  panel->UnchooseSprite = qm::Assets::LoadSprite("UI/btn_tab_grey");
  panel->GraySprite = qm::Assets::LoadSprite("UI/btn_grey");
  panel->BlueSprite = qm::Assets::LoadSprite("UI/btn_blue");
  panel->GreenSprite = qm::Assets::LoadSprite("UI/btn_green");
  return frame.root;
}

}  // namespace

// One row builder goes in under two paths, so each list keeps its own template path while the look
// is shared. Changing BuildRewardRow changes both lists.
void RegisterTaskPopups() {
  qm::Assets::RegisterPrefab(kRankItem, BuildRewardRow);
  qm::Assets::RegisterPrefab(kAchievementItem, BuildRewardRow);
  RegisterPopup(ComPanelType::TaskPanel, BuildTaskPanel);
  RegisterPopup(ComPanelType::RankPanel, BuildRankPanel);
  RegisterPopup(ComPanelType::MissionPanel, BuildMissionPanel);
}

// The task button's marks ("1" an offer waits, "2" a reward waits) and the rank button's
// red dot and info mark; both buttons start hidden until the controller's checks.
void AddTaskButtonParts(qm::Entity* button) {
  // The marks are placed from the button's current size, so it must be sized before this call. On
  // a 200 by 100 button a mark is centred at (88, 38) and sticks out 6 past the top and right
  // edges.
  const Vec2 size = button->uiTransform()->sizeDelta();
  Picture(Hidden(Rect("1", button->transform(), {36, 36}, {size.x / 2 - 12, size.y / 2 - 12})), "UI/help_yellow", false);
  // On the same spot as "1", so at most one of the two should show at a time.
  Picture(Hidden(Rect("2", button->transform(), {36, 36}, {size.x / 2 - 12, size.y / 2 - 12})), "UI/redpoint", false);
  button->SetActive(false);
}

// Works like AddTaskButtonParts and also needs the button's final size. The red dot goes to the
// top right and the info mark to the bottom right, so on a button of ordinary height both can show
// together.
void AddRankButtonParts(qm::Entity* button) {
  const Vec2 size = button->uiTransform()->sizeDelta();
  Picture(Hidden(Rect("redPoint", button->transform(), {36, 36}, {size.x / 2 - 12, size.y / 2 - 12})), "UI/redpoint", false);
  Picture(Hidden(Rect("info", button->transform(), {36, 36}, {size.x / 2 - 12, -size.y / 2 + 12})), "UI/info_blue", false);
  button->SetActive(false);
}

}  // namespace game
