// Template of the speed-up popup: the dial with its needle, the segments of the time
// bought, the countdown and the two ways to buy.
#include "merge/popups/Popups.h"

#include <string>

#include "framework/popups/CnText.h"
#include "framework/popups/RegisterPopup.h"
#include "merge/popups/SpeedPanel.h"

namespace game {

namespace {

using namespace ui;
using qm::Color;
using qm::Entity;
using qm::Image;
using qm::Text;
using qm::Transform;
using qm::Vec2;

constexpr int kGaugeSegments = 6;
constexpr float kNeedleAtZero = 156;  // the needle's angle with no speed-up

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
  needle->uiTransform()->SetPivot({0.5f, 0});
  Picture(needle, "UI/needle_bar_red", false);
  needle->transform()->SetLocalEulerAngles({0, 0, kNeedleAtZero});
  Entity* segments = Rect("Slider_Panel", c, {600, 44}, {0, -110});
  auto* row = segments->Add<qm::RowLayout>();
  row->spacing = 12;
  row->childAlign = qm::Align::Center;
  for (int i = 0; i < kGaugeSegments; ++i) {
    Entity* segment = Rect(std::to_string(i).c_str(), segments->transform(), {84, 36});
    Picture(segment, "UI/bar_fill_orange", false)->type = Image::Type::Sliced;
    segment->SetShown(false);
  }
  Text* time = BoldLabel(Rect("text_ShowTime", c, {300, 80}, {0, -190}), 60);
  time->text = "00:00";

  auto* panel = frame.root->Add<SpeedPanel>();
  panel->btn_Diamond = DiamondButton("btn_Diamond", c, {360, 130}, {-200, -360}, std::to_string(SpeedPanel::kPrice));
  panel->btn_Ad = CnVideoButton("btn_Ad", c, {360, 130}, {200, -360}, "Free", "免费");
  panel->btn_Close = CornerClose("btn_Close", c, size);
  panel->Slider_Panel = segments->transform();
  panel->Arrow = needle->transform();
  panel->text_ShowTime = time;
  return frame.root;
}

}  // namespace

void RegisterSpeedPopup() { RegisterPopup(ComPanelType::SpeedPanel, BuildSpeedPanel); }

}  // namespace game
