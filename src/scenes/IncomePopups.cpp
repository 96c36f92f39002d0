// Templates of the speed-up, timed-income and offline-income popups.
#include <string>

#include "framework/popups/CnText.h"
#include "merge/OfflinePanel.h"
#include "merge/SpeedPanel.h"
#include "merge/TimePropPanel.h"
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

// The row fits its strip because 6 segments of 84 and 5 gaps of 12 take 564 of the 600 units given
// to "Slider_Panel"; a seventh would need 660 and spill over.
constexpr int kGaugeSegments = 6;
constexpr float kNeedleAtZero = 156;  // the needle's angle with no speed-up

// A button that pays with diamonds: the price label "Text" beside a diamond.
Entity* DiamondButton(const char* name, Transform* parent, Vec2 size, Vec2 at, const std::string& price) {
  Entity* button = TextButton(name, parent, "UI/btn_blue", size, at, price);
  // Relies on TextButton naming its label child "Text". The label moves 30 to the right to make
  // room for the diamond, which covers x from -82 to -18.
  button->transform()->Find("Text")->entity()->uiTransform()->SetAnchoredPosition({30, 0});
  Picture(Rect("Diamond", button->transform(), {64, 64}, {-50, 0}), "UI/diamond", false);
  return button;
}

// The dial with the needle and the row of segments under it, the countdown, the two
// ways to buy.
Entity* BuildSpeedPanel(Transform* parent) {
  const Vec2 size{920, 1100};
  PopupFrame frame = MakePopup("SpeedPanel", parent, size, false);
  Transform* c = frame.content;
  CnTitle(c, size, "Speed x2", "加速×2");
  CnBold("Caption", c, {800, 60}, {0, 360}, 38, "Double coin speed for 150 s", "金币速度翻倍150秒");
  Entity* dial = Rect("Dial", c, {400, 400}, {0, 120});
  Picture(dial, "UI/dial_halo", false)->color = Color::FromBytes(120, 190, 255);
  Picture(Rect("Face", dial->transform(), {300, 300}), "Icon/Speed", false);
  Entity* needle = Rect("Arrow", dial->transform(), {18, 190});
  // With the pivot at the bottom centre the needle's foot sits on the middle of the dial and a
  // turn swings its tip; a centred pivot would spin the bar about its own middle. At 190 long it
  // reaches past the face's radius of 150 but stays inside the halo's 200.
  needle->uiTransform()->SetPivot({0.5f, 0});
  Picture(needle, "UI/needle_bar_red", false);
  needle->transform()->SetLocalEulerAngles({0, 0, kNeedleAtZero});
  Entity* segments = Rect("Slider_Panel", c, {600, 44}, {0, -110});
  auto* row = segments->AddComponent<qm::RowLayout>();
  row->spacing = 12;
  row->childAlignment = qm::TextAnchor::MiddleCenter;
  for (int i = 0; i < kGaugeSegments; ++i) {
    Entity* segment = Rect(std::to_string(i).c_str(), segments->transform(), {84, 36});
    Picture(segment, "UI/bar_fill_orange", false)->type = Image::Type::Sliced;
    // The segments start switched off, in step with the needle at kNeedleAtZero and the countdown
    // at 00:00: the template shows the state with no speed-up.
    segment->SetActive(false);
  }
  Text* time = BoldLabel(Rect("text_ShowTime", c, {300, 80}, {0, -190}), 60);
  time->text = "00:00";

  // The component goes on the root, which is also what the builder returns, while the controls
  // hang under the frame's content; the fields below link the two.
  auto* panel = frame.root->AddComponent<SpeedPanel>();
  panel->btn_Diamond = DiamondButton("btn_Diamond", c, {360, 130}, {-200, -360}, std::to_string(SpeedPanel::kPrice));
  panel->btn_Ad = CnVideoButton("btn_Ad", c, {360, 130}, {200, -360}, "Free", "免费");
  panel->btn_Close = CornerClose("btn_Close", c, size);
  // The panel gets the row and not the single segments, which are the row's children "0" to "5";
  // other children added here would mix with them.
  panel->Slider_Panel = segments->transform();
  panel->Arrow = needle->transform();
  panel->text_ShowTime = time;
  return frame.root;
}

// An item row: its name and description, the coins it pays and its buy button.
Entity* ItemRow(int index, Transform* parent) {
  // The row is named after its index, "0" for the first. Name, description, coins and price stay
  // blank, since the index is all this function knows of the item.
  Entity* row = Rect(std::to_string(index).c_str(), parent, {820, 230});
  Picture(row, "UI/item_frame_dark", false)->type = Image::Type::Sliced;
  Transform* t = row->transform();
  Text* name = BoldLabel(Rect("ItemName", t, {460, 70}, {-150, 60}), 44, kPopupTitle);
  name->alignment = qm::TextAnchor::MiddleLeft;
  Text* desc = Label(Rect("ItemDesc", t, {460, 50}, {-150, 5}), 30, kPopupText);
  desc->alignment = qm::TextAnchor::MiddleLeft;
  Entity* money = Rect("MoneyIcon", t, {70, 70}, {-340, -60});
  Picture(money, "UI/coin", false);
  // As a child of the coin, the amount is placed from the coin's centre: the 360-wide box begins
  // at 220 - 180 = 40, just 5 past the coin's edge at 35. Left alignment keeps that gap for short
  // and long amounts alike.
  Text* coins = BoldLabel(Rect("Text", money->transform(), {360, 70}, {220, 0}), 46);
  coins->alignment = qm::TextAnchor::MiddleLeft;
  Entity* buy = DiamondButton("BuyButton", t, {250, 120}, {260, 0}, "");
  // The image meant is the button's own blue face; the diamond's image sits on a child.
  buy->AddComponent<qm::Button>()->targetGraphic = buy->GetComponent<Image>();
  return row;
}

// ItemRow gives the rows a size but no position, because the column layout on the pool stacks
// them.
Entity* BuildTimePropPanel(Transform* parent) {
  const Vec2 size{920, 1100};
  PopupFrame frame = MakePopup("TimePropPanel", parent, size, true);
  Transform* c = frame.content;
  CnTitle(c, size, "Instant coins", "即时金币");
  Entity* rows = Rect("PorpPool", c, {820, 780}, {0, -40});
  auto* column = rows->AddComponent<qm::ColumnLayout>();
  column->spacing = 30;
  column->childAlignment = qm::TextAnchor::MiddleCenter;
  // Three rows would take 3 * 230 + 2 * 30 = 750 of the pool's 780, four would need 1010, so check
  // the heights when kRows changes.
  for (int i = 0; i < TimePropPanel::kRows; ++i) ItemRow(i, rows->transform());
  auto* panel = frame.root->AddComponent<TimePropPanel>();
  panel->blackBack = true;
  panel->btn_Close = CornerClose("btn_Close", c, size);
  panel->PorpPool = rows->transform();
  return frame.root;
}

// The coins earned while away, the video double and the late collect button.
Entity* BuildOfflinePanel(Transform* parent) {
  const Vec2 size{920, 900};
  PopupFrame frame = MakePopup("OfflinePanel", parent, size, false);
  Transform* c = frame.content;
  CnTitle(c, size, "Welcome back!", "欢迎回来！");
  CnBold("Caption", c, {800, 60}, {0, 250}, 40, "While you were away you earned", "离线期间你赚到了");
  Picture(Rect("Coin", c, {150, 150}, {-280, 100}), "UI/coin", false);
  // The box spans x from -170 to 330 and the coin ends at -205, so a left-aligned total starts 35
  // beside the coin however many digits it has.
  Text* total = BoldLabel(Rect("text_TotalMoney", c, {500, 130}, {80, 100}), 90, kPopupTitle);
  total->alignment = qm::TextAnchor::MiddleLeft;
  auto* panel = frame.root->AddComponent<OfflinePanel>();
  panel->btn_Free = CnVideoButton("btn_Free", c, {460, 130}, {0, -110}, "Double", "双倍");
  panel->btn_Get = CnButton("btn_Get", c, "UI/btn_orange", {360, 110}, {0, -270}, "Collect", "领取", 40);
  panel->btn_Close = CornerClose("btn_Close", c, size);
  panel->text_TotalMoney = total;
  return frame.root;
}

}  // namespace

// Pairs each popup kind with its builder. The builders share one signature, parent in and root
// out, and return with the panel's fields already set.
void RegisterIncomePopups() {
  RegisterPopup(ComPanelType::SpeedPanel, BuildSpeedPanel);
  RegisterPopup(ComPanelType::TimePropPanel, BuildTimePropPanel);
  RegisterPopup(ComPanelType::OfflinePanel, BuildOfflinePanel);
}

}  // namespace game
