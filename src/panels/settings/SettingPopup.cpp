// Template of the settings popup: the music, sound-effect and vibration switches.
#include "panels/settings/Popups.h"

#include <string>

#include "framework/popups/CnText.h"
#include "framework/popups/RegisterPopup.h"
#include "panels/settings/SettingPanel.h"

namespace game {

namespace {

using namespace ui;
using qm::Entity;
using qm::Text;
using qm::Transform;
using qm::Vec2;

// The entities MakeToggle creates, carried back so that BuildSettingPanel can store them in the
// panel's handles. `on` and `off` are children of `button`.
struct Toggle {
  Entity* button;
  Entity* on;
  Entity* off;
};

// A settings row: its name on the left, the switch on the right with its on and off faces.
Toggle MakeToggle(const char* name, Transform* c, float y, const char* english, const char* chinese,
                  const char* onName, const char* offName) {
  Entity* row = Rect(name, c, {760, 140}, {0, y});
  Text* label = BoldLabel(Rect("Name", row->transform(), {420, 120}, {-160, 0}), 52, kPopupText);
  Cn(label, chinese)->text = english;
  label->alignment = qm::Align::Left;
  Toggle out{};
  out.button = Rect("Switch", row->transform(), {260, 110}, {230, 0});
  Picture(out.button, "UI/btn_grey", true)->type = qm::Image::Type::Sliced;
  // Both faces have the switch's full size and sit at the same spot, so
  // SettingPanel::ShowIndicators must show one and hide the other.
  out.on = TextButton(onName, out.button->transform(), "UI/btn_buy_green", {260, 110}, {}, "ON");
  CnLabel(out.on, "开");
  out.off = TextButton(offName, out.button->transform(), "UI/btn_grey", {260, 110}, {}, "OFF");
  CnLabel(out.off, "关");
  // The faces cover the whole switch. Taking no pointer, they let the press land on the switch
  // entity, which is the one SettingPanel::Start binds.
  for (Entity* face : {out.on, out.off}) face->Get<qm::Image>()->takesPointer = false;
  return out;
}

Entity* BuildSettingPanel(Transform* parent) {
  const Vec2 size{900, 900};
  PopupFrame frame = MakePopup("SettingPanel", parent, size, true);
  Transform* c = frame.content;
  CnTitle(c, 360, "Settings", "设置");
  // Rows are 140 high and 170 apart, which leaves a gap of 30 between them.
  Toggle music = MakeToggle("Music", c, 170, "Music", "音乐", "onObj", "offObj");
  Toggle fx = MakeToggle("Effects", c, 0, "Sound effects", "音效", "onObj2", "offObj2");
  Toggle vibrate = MakeToggle("Vibration", c, -170, "Vibration", "震动", "onObj3", "offObj3");
  auto* panel = frame.root->Add<SettingPanel>();
  panel->blackBack = true;
  panel->btn_Close = CornerClose("btn_Close", c, size);
  // From here each row's switch and faces go to the matching handles: the plain names are music, 2
  // is effects and 3 is vibration. Crossing a pair would make a press change one setting and show
  // another.
  panel->btn_Sound = music.button;
  panel->btn_FX = fx.button;
  panel->btn_Vibrate = vibrate.button;
  panel->onObj = music.on;
  panel->offObj = music.off;
  panel->onObj2 = fx.on;
  panel->offObj2 = fx.off;
  panel->onObj3 = vibrate.on;
  panel->offObj3 = vibrate.off;
  return frame.root;
}

}  // namespace

void RegisterSettingPopup() {
  // The template is only registered here; BuildSettingPanel is handed over as the function that
  // builds it under this name.
  qm::Assets::RegisterTemplate(std::string(kPanelFolder) + "SettingPanel", BuildSettingPanel);
}

}  // namespace game
