// Templates of the video-gift popups: the daily gift ladder with its row, the piggy bank,
// the drone gift, the air-drop gift and the stamina refill.
#include <string>

#include "framework/TwinkleController.h"
#include "framework/popups/CnText.h"
#include "framework/popups/PopupBuild.h"
#include "merge/ComposeUIManager.h"
#include "merge/PopupCalls.h"
#include "panels/AddTiLiPanel.h"
#include "panels/AirDropPanel.h"
#include "panels/DailyADPanel.h"
#include "panels/PigPanel.h"
#include "panels/WuRenJiPanel.h"
#include "scenes/MergePanels.h"

namespace game {

namespace {

using namespace ui;
using qm::Color;
using qm::Entity;
using qm::Image;
using qm::Text;
using qm::Transform;
using qm::Vec2;

// Used both to register the row and to load it in BuildDailyADPanel, so the two paths cannot drift
// apart.
const std::string kGiftItem = std::string(kPanelFolder) + "DailyADPanel/Item";
constexpr Vec2 kGiftRow{860, 170};
constexpr Vec2 kGiftList{900, 1260};
const Color kDim(0, 0, 0, 0.45f);

// Makes a bold label that carries both languages: Cn attaches the Chinese wording, then the
// English goes in as the label's own text. The label is returned for callers that need to adjust
// it.
Text* CnText(const char* name, Transform* parent, Vec2 size, Vec2 at, int fontSize, const char* english,
             const char* chinese, Color color = kPopupText) {
  Text* text = Cn(BoldLabel(Rect(name, parent, size, at), fontSize, color), chinese);
  text->text = english;
  return text;
}

// One gift: its place on the ladder, its picture and amount, and the four states of its
// button (to take, taken, locked, with the locked cover).
Entity* BuildGiftItem(Transform* parent) {
  // No position is given, since the column layout of the ladder places the rows.
  Entity* row = Rect("Item", parent, kGiftRow);
  Picture(row, "UI/row_panel_dark", false)->type = Image::Type::Sliced;
  Transform* t = row->transform();
  Entity* index = Rect("Index", t, {90, 90}, {-360, 0});
  Picture(index, "UI/level_dot", false);
  BoldLabel(Rect("Text", index->transform(), {90, 90}), 40);
  // The panel sizes the picture by its gift (up to 240 high); drawn smaller to fit the row.
  Entity* picture = Rect("RewardImage", t, {200, 200}, {-190, 0});
  Picture(picture, "UI/coin", false)->preserveAspect = true;
  // At 0.62 the 200-unit picture is drawn 124 high, and one of 240 about 149, both inside the
  // 170-high row.
  picture->transform()->SetLocalScale({0.62f, 0.62f, 1});
  BoldLabel(Rect("RewardCount", t, {300, 80}, {40, 0}), 44, kPopupTitle);
  // "ADBtnUsed", "ADBtnLock" and "ADBtn" share one size and place, so at most one of them should
  // be active at a time. The first two and the cover start inactive, which leaves a new row
  // showing the free video button.
  Entity* used = CnButton("ADBtnUsed", t, "UI/btn_grey", {240, 100}, {290, 0}, "Taken", "已领取", 36);
  used->SetActive(false);
  Entity* cover = Stretched("WeiJieSuo", t);
  Picture(cover, "UI/row_backdrop", false)->color = kDim;
  cover->SetActive(false);
  Entity* lock = Rect("ADBtnLock", t, {240, 100}, {290, 0});
  Picture(lock, "UI/btn_lock_grey", false)->type = Image::Type::Sliced;
  lock->SetActive(false);
  Entity* video = VideoButton("ADBtn", t, {240, 100}, {290, 0}, "Free");
  CnLabel(video, "免费");
  // The button's target graphic is the Image on its own entity, so VideoButton has to come first.
  video->AddComponent<qm::Button>()->targetGraphic = video->GetComponent<Image>();
  return row;
}

// The ladder: a masked viewport scrolling a column of gift rows, the first row in place.
Entity* BuildDailyADPanel(Transform* parent) {
  const Vec2 size{960, 1500};
  PopupFrame frame = MakePopup("DailyADPanel", parent, size, false);
  Transform* c = frame.content;
  CnTitle(c, 660, "Daily gifts", "每日礼物");
  // The viewport is 1260 high and centred at -50, so it reaches from 580 down to -680, below the
  // title at 660 and inside the 1500-high frame.
  Entity* page = Rect("List", c, kGiftList, {0, -50});
  Picture(page, "UI/list_panel_dark", true)->type = Image::Type::Sliced;
  page->AddComponent<qm::Mask>();
  // The column starts with no height; FitToContent sets it from the rows. Anchors and pivot at the
  // top centre keep the first row in place while the column grows downwards. Seven rows need 7 *
  // 170 + 6 * 10 = 1250 units and fit the viewport; eight need 1430 and have to scroll.
  Entity* grid = Rect("_Grid", page->transform(), {kGiftRow.x, 0});
  qm::UiTransform* rt = grid->uiTransform();
  rt->SetAnchors({0.5f, 1});
  rt->SetPivot({0.5f, 1});
  auto* column = grid->AddComponent<qm::ColumnLayout>();
  column->spacing = 10;
  column->childAlignment = qm::TextAnchor::UpperCenter;
  grid->AddComponent<qm::FitToContent>()->verticalFit = qm::FitToContent::FitMode::PreferredSize;
  page->AddComponent<qm::ScrollView>()->content = rt;
  // The first row is built straight into the column and renamed from "Item" to its index; the
  // panel gets the same row as a prefab below.
  BuildGiftItem(grid->transform())->name = "0";

  auto* panel = frame.root->AddComponent<DailyADPanel>();
  panel->_Grid = grid;
  // Loaded when the popup is built, so kGiftItem must be registered by then.
  panel->ItemPrefab = qm::Assets::LoadPrefab(kGiftItem);
  panel->_SpriteGold = qm::Assets::LoadSprite("UI/reward_coins");
  panel->_SpriteGold2 = qm::Assets::LoadSprite("UI/coin");
  panel->_SpriteDiamond = qm::Assets::LoadSprite("UI/diamond");
  // The close button gets the same size as the frame, so that it lands on the frame's corner;
  // change both together.
  panel->btn_Close = CornerClose("btn_Close", c, size);
  return frame.root;
}

// The amount label is left without text here and handed to the panel, while the fixed wording is
// set on the spot.
Entity* BuildPigPanel(Transform* parent) {
  const Vec2 size{860, 940};
  PopupFrame frame = MakePopup("PigPanel", parent, size, false);
  Transform* c = frame.content;
  CnTitle(c, 370, "Piggy bank", "存钱罐");
  Picture(Rect("Icon", c, {280, 280}, {0, 130}), "UI/reward_coins", false)->preserveAspect = true;
  auto* panel = frame.root->AddComponent<PigPanel>();
  panel->text_Gold = BoldLabel(Rect("text_Gold", c, {700, 90}, {0, -60}), 64, kPopupTitle);
  CnText("Desc", c, {760, 60}, {0, -140}, 34, "One hour of income", "一小时的收益");
  panel->btn_AdGet = VideoButton("btn_AdGet", c, {420, 130}, {0, -310}, "Get");
  CnLabel(panel->btn_AdGet.get(), "领取");
  panel->btn_Close = CornerClose("btn_Close", c, size);
  return frame.root;
}

// A day of the drone gift: its diamonds, the "to take" frame and the "taken" tick.
void DroneDay(Transform* view, int day, float x, qm::Handle<Entity>* take, qm::Handle<Entity>* taken) {
  // The day's number makes up the node names: day 1 gives "Day1", "Day1LingQv" and
  // "Day1LingQvGuo", in line with the panel fields that receive the frame and the cover.
  const std::string name = "Day" + std::to_string(day);
  DayTile tile = MakeDayTile(name, view, {230, 300}, {x, 80}, name + "LingQv");
  Transform* t = tile.tile->transform();
  Cn(BoldLabel(Rect("DayText", t, {220, 60}, {0, 110}), 36, kPopupText), ("第" + std::to_string(day) + "天").c_str())
      ->text = "DAY " + std::to_string(day);
  Picture(Rect("Icon", t, {110, 110}, {0, 10}), "UI/diamond", false)->preserveAspect = true;
  BoldLabel(Rect("Count", t, {200, 60}, {0, -100}), 40, kPopupTitle)->text = "x10";
  // Just the first day starts with its "to take" frame shown. The frame and the cover go back
  // through the out pointers, which must not be null.
  tile.frame->SetActive(day == 1);
  *take = tile.frame;
  *taken = ClaimedCover(name + "LingQvGuo", tile.tile);
}

Entity* BuildWuRenJiPanel(Transform* parent) {
  const Vec2 size{900, 1080};
  PopupFrame frame = MakePopup("WuRenJiPanel", parent, size, false);
  Transform* c = frame.content;
  CnTitle(c, 440, "Drone gift", "无人机礼包");
  auto* panel = frame.root->AddComponent<WuRenJiPanel>();

  // The popup has two pages of the same size at the same place: this one for the days still to
  // claim, and "HuoDePanel" for the drone already owned. The panel keeps both so that it can swap
  // them; showing both would overlap their contents.
  Entity* before = Rect("WeiHuoDePanel", c, {860, 860}, {0, -60});
  Transform* v = before->transform();
  CnText("Desc", v, {820, 100}, {0, 330}, 34, "Claim on three days to own the support drone",
         "领取三天，永久获得支援无人机");
  // Tiles are 230 wide and 250 apart, which leaves gaps of 20; the three span -365 to 365 within
  // the 860-wide page.
  DroneDay(v, 1, -250, &panel->Day1LingQv, &panel->Day1LingQvGuo);
  DroneDay(v, 2, 0, &panel->Day2LingQv, &panel->Day2LingQvGuo);
  DroneDay(v, 3, 250, &panel->Day3LingQv, &panel->Day3LingQvGuo);
  panel->Btn_Ad = VideoButton("Btn_Ad", v, {420, 130}, {0, -280}, "Claim");
  CnLabel(panel->Btn_Ad.get(), "领取");
  panel->WeiHuoDePanel = before;

  Entity* owned = Rect("HuoDePanel", c, {860, 860}, {0, -60});
  Transform* o = owned->transform();
  Picture(Rect("Drone", o, {320, 320}, {0, 130}), "UI/btn_drone_blue", false)->preserveAspect = true;
  CnText("Desc", o, {820, 80}, {0, -100}, 44, "The support drone is yours!", "已永久获得支援无人机！", kPopupTitle);
  panel->btn_Ok = CnButton("btn_Ok", o, "UI/btn_orange", {360, 110}, {0, -280}, "OK", "确定");
  // The owned page starts hidden, so a new popup opens on the claim page.
  owned->SetActive(false);
  panel->HuoDePanel = owned;
  panel->btn_Close = CornerClose("btn_Close", c, size);
  return frame.root;
}

Entity* BuildAirDropPanel(Transform* parent) {
  const Vec2 size{860, 960};
  PopupFrame frame = MakePopup("AirDropPanel", parent, size, false);
  Transform* c = frame.content;
  CnTitle(c, 380, "Air drop", "空投补给");
  Picture(Rect("Icon", c, {280, 280}, {0, 150}), "UI/airdrop_crate", false)->preserveAspect = true;
  auto* panel = frame.root->AddComponent<AirDropPanel>();
  // The amount, then what it is: "4 Guns", "5倍收益".
  panel->text_Content1 = BoldLabel(Rect("text_Content1", c, {200, 90}, {-240, -60}), 60, kPopupTitle);
  // The two labels read as one line: the amount's box ends at -240 + 100 = -140 and is aligned
  // right, and the kind's box begins at 100 - 240 = -140 and is aligned left. Moving or resizing
  // one means adjusting the other.
  panel->text_Content1->alignment = qm::TextAnchor::MiddleRight;
  panel->text_Content = BoldLabel(Rect("text_Content", c, {480, 90}, {100, -60}), 52, kPopupText);
  panel->text_Content->alignment = qm::TextAnchor::MiddleLeft;
  panel->btn_Ad = VideoButton("btn_Ad", c, {340, 130}, {-190, -300}, "Free");
  CnLabel(panel->btn_Ad.get(), "免费");
  // The leading spaces push the price to the right, clear of the diamond picture placed at x -60.
  Entity* paid = TextButton("btn_Get", c, "UI/btn_diamond_blue", {340, 130}, {190, -300}, "     3");
  Picture(Rect("Diamond", paid->transform(), {70, 70}, {-60, 0}), "UI/diamond", false);
  panel->btn_Get = paid;
  // The field is passed to OnPress, so it has to be set first.
  popup::OnPress(panel->btn_Get, panel, &AirDropPanel::ClickGet);
  panel->btn_Close = CornerClose("btn_Close", c, size);
  return frame.root;
}

// A refill button: its price (a picture and a text) over the points it gives.
Entity* RefillButton(const char* name, Transform* c, bool video, Vec2 at, const char* points) {
  // Both kinds share size and place and differ in the price: a video with "Free", or 20 with a
  // diamond picture beside it.
  Entity* button = video ? VideoButton(name, c, {340, 130}, at, "Free")
                         : TextButton(name, c, "UI/btn_diamond_blue", {340, 130}, at, "     20");
  if (video)
    CnLabel(button, "免费");
  else
    Picture(Rect("Diamond", button->transform(), {70, 70}, {-60, 0}), "UI/diamond", false);
  Transform* t = button->transform();
  // The bolt and the points are children of the button, so they move and hide with it. At y 100
  // they clear its top edge, which is at 65.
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
  CnText("Desc", c, {780, 60}, {0, 70}, 34, "Each battle takes stamina", "战斗需要消耗体力");
  auto* panel = frame.root->AddComponent<AddTiLiPanel>();
  // Both layouts are built at once, each with its own pair of buttons, and a pair should be shown
  // or hidden as a whole. In the stacked pair the upper button ends at -175 and the points of the
  // lower one start at -200, so they do not touch.
  panel->ZuanShiBtn = RefillButton("ZuanShiBtn", c, false, {-190, -200}, "+10");
  panel->AdBtn = RefillButton("AdBtn", c, true, {190, -200}, "+5");
  panel->ZuanShiBtn2 = RefillButton("ZuanShiBtn2", c, false, {0, -110}, "+10");
  panel->AdBtn2 = RefillButton("AdBtn2", c, true, {0, -330}, "+5");
  // The stacked pair starts hidden, leaving the side-by-side layout as the default.
  panel->ZuanShiBtn2->SetActive(false);
  panel->AdBtn2->SetActive(false);
  panel->FreeTimeText = BoldLabel(Rect("FreeTimeText", c, {500, 60}, {190, -310}), 34, kPopupText);
  panel->CloseBtn = CornerClose("CloseBtn", c, size);
  return frame.root;
}

}  // namespace

// The gift row goes in under its own path because BuildDailyADPanel loads it by that path; the
// popups are registered by panel type.
void RegisterGiftPopups() {
  qm::Assets::RegisterPrefab(kGiftItem, BuildGiftItem);
  RegisterPopup(ComPanelType::DailyADPanel, BuildDailyADPanel);
  RegisterPopup(ComPanelType::PigPanel, BuildPigPanel);
  RegisterPopup(ComPanelType::WuRenJiPanel, BuildWuRenJiPanel);
  RegisterPopup(ComPanelType::AirDropPanel, BuildAirDropPanel);
  RegisterPopup(ComPanelType::AddTiLiPanel, BuildAddTiLiPanel);
}

}  // namespace game
