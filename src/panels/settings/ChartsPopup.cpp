// Template of the charts: a fixed table of the best commanders.
#include "panels/settings/Popups.h"

#include <string>

#include "framework/popups/CnText.h"
#include "framework/popups/RegisterPopup.h"
#include "panels/settings/ChartsPanel.h"

namespace game {

namespace {

using namespace ui;
using qm::Entity;
using qm::Text;
using qm::Transform;
using qm::Vec2;

// A fixed table of the best commanders.
Entity* BuildChartsPanel(Transform* parent) {
  const Vec2 size{900, 1200};
  PopupFrame frame = MakePopup("ChartsPanel", parent, size, true);
  Transform* c = frame.content;
  CnTitle(c, 510, "Charts", "排行榜");
  // Listed in rank order, the English name first and the Chinese one second; the position in the
  // list gives the place and the score.
  static const char* const kNames[][2] = {{"Falcon", "猎鹰"}, {"Viper", "蝰蛇"}, {"Ghost", "幽灵"}, {"Nomad", "游侠"},
                                          {"Raven", "渡鸦"},  {"Atlas", "泰坦"}, {"Cobra", "眼镜蛇"}};
  // Seven rows of 110 with six gaps of 12 take 842 of the 900 height; an eighth would need 964, so
  // the box has to grow with the list.
  Entity* rows = Rect("Rows", c, {760, 900}, {0, -40});
  auto* column = rows->Add<qm::ColumnLayout>();
  column->spacing = 12;
  column->childAlign = qm::Align::Top;
  int place = 1;
  for (const auto& name : kNames) {
    Entity* row = Rect(std::to_string(place).c_str(), rows->transform(), {760, 110});
    Picture(row, "UI/bar_black", false)->type = qm::Image::Type::Sliced;
    Text* text = BoldLabel(Rect("Text", row->transform(), {700, 100}), 44, kPopupText);
    text->alignment = qm::Align::Left;
    // The score drops by 7 for each place: the first row reads 93K and the seventh 51K. From place
    // 15 on it would be negative.
    const std::string score = "   " + std::to_string(100 - 7 * place) + "K";
    text->text = std::to_string(place) + ".  " + name[0] + score;
    // The Chinese text is a complete line of its own, so place and score are built into it as
    // well.
    Cn(text, (std::to_string(place) + ".  " + name[1] + score).c_str());
    ++place;
  }
  auto* panel = frame.root->Add<ChartsPanel>();
  panel->blackBack = true;
  panel->btn_Close = CornerClose("btn_Close", c, size);
  return frame.root;
}

}  // namespace

void RegisterChartsPopup() { qm::Assets::RegisterTemplate(std::string(kPanelFolder) + "ChartsPanel", BuildChartsPanel); }

}  // namespace game
