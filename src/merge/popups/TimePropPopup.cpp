// Template of the timed-income popup: a column of item rows, each with the coins it pays
// and its buy button.
#include "merge/popups/Popups.h"

#include <string>

#include "framework/popups/CnText.h"
#include "framework/popups/RegisterPopup.h"
#include "merge/popups/TimePropPanel.h"

namespace game {

namespace {

using namespace ui;
using qm::Entity;
using qm::Image;
using qm::Text;
using qm::Transform;
using qm::Vec2;

// An item row: its name and description, the coins it pays and its buy button.
Entity* ItemRow(int index, Transform* parent) {
  Entity* row = Rect(std::to_string(index).c_str(), parent, {820, 230});
  Picture(row, "UI/item_frame_dark", false)->type = Image::Type::Sliced;
  Transform* t = row->transform();
  Text* name = BoldLabel(Rect("ItemName", t, {460, 70}, {-150, 60}), 44, kPopupTitle);
  name->alignment = qm::Align::Left;
  Text* desc = Label(Rect("ItemDesc", t, {460, 50}, {-150, 5}), 30, kPopupText);
  desc->alignment = qm::Align::Left;
  Entity* money = Rect("MoneyIcon", t, {70, 70}, {-340, -60});
  Picture(money, "UI/coin", false);
  Text* coins = BoldLabel(Rect("Text", money->transform(), {360, 70}, {220, 0}), 46);
  coins->alignment = qm::Align::Left;
  Entity* buy = DiamondButton("BuyButton", t, {250, 120}, {260, 0}, "");
  buy->Add<qm::Button>()->faceGraphic = buy->Get<Image>();
  return row;
}

Entity* BuildTimePropPanel(Transform* parent) {
  const Vec2 size{920, 1100};
  PopupFrame frame = MakePopup("TimePropPanel", parent, size, true);
  Transform* c = frame.content;
  CnTitle(c, size, "Instant coins", "即时金币");
  Entity* rows = Rect("PorpPool", c, {820, 780}, {0, -40});
  auto* column = rows->Add<qm::ColumnLayout>();
  column->spacing = 30;
  column->childAlign = qm::Align::Center;
  for (int i = 0; i < TimePropPanel::kRows; ++i) ItemRow(i, rows->transform());
  auto* panel = frame.root->Add<TimePropPanel>();
  panel->blackBack = true;
  panel->btn_Close = CornerClose("btn_Close", c, size);
  panel->PorpPool = rows->transform();
  return frame.root;
}

}  // namespace

void RegisterTimePropPopup() { RegisterPopup(ComPanelType::TimePropPanel, BuildTimePropPanel); }

}  // namespace game
