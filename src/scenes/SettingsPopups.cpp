// Templates of the settings popup, the rating prompt and the charts.
#include <string>

#include "framework/popups/CnText.h"
#include "framework/popups/PopupBuild.h"
#include "panels/ChartsPanel.h"
#include "panels/RatePanel.h"
#include "panels/SettingPanel.h"
#include "scenes/MergePanels.h"

namespace game {

namespace {

using namespace ui;
using qm::Entity;
using qm::Text;
using qm::Transform;
using qm::Vec2;

// The parts of one switch that its panel needs to hold: the button that takes the tap, and the two
// faces lying over it, one for each state. MakeToggle does not pick a face; that is left to the
// holder of the pointers.
struct Toggle {
  Entity* button;
  Entity* on;
  Entity* off;
};

// A settings row: its name on the left, the switch on the right with its on and off faces.
Toggle MakeToggle(const char* name, Transform* c, float y, const char* english, const char* chinese,
                  const char* onName, const char* offName) {
  // Offsets count from the row's middle: the name covers -370 to 50 and the switch 100 to 360, so
  // both stay inside the row's half width of 380 with a gap of 50 between them.
  Entity* row = Rect(name, c, {760, 140}, {0, y});
  Text* label = BoldLabel(Rect("Name", row->transform(), {420, 120}, {-160, 0}), 52, kPopupText);
  Cn(label, chinese)->text = english;
  label->alignment = qm::TextAnchor::MiddleLeft;
  Toggle out{};
  out.button = Rect("Switch", row->transform(), {260, 110}, {230, 0});
  Picture(out.button, "UI/btn_grey", true)->type = qm::Image::Type::Sliced;
  out.on = TextButton(onName, out.button->transform(), "UI/btn_buy_green", {260, 110}, {}, "ON");
  CnLabel(out.on, "开");
  out.off = TextButton(offName, out.button->transform(), "UI/btn_grey", {260, 110}, {}, "OFF");
  CnLabel(out.off, "关");
  // Both faces are as large as the switch and lie over it, so they must let touches through;
  // otherwise a face would take the tap meant for the button beneath.
  for (Entity* face : {out.on, out.off}) face->GetComponent<qm::Image>()->raycastTarget = false;
  return out;
}

// Builds three switch rows and copies their parts into the panel's fields. The component goes on
// the popup's root, which is returned, while the visible parts hang below the frame's content.
Entity* BuildSettingPanel(Transform* parent) {
  const Vec2 size{900, 900};
  PopupFrame frame = MakePopup("SettingPanel", parent, size, true);
  Transform* c = frame.content;
  CnTitle(c, 360, "Settings", "设置");
  // Rows are 140 high and 170 apart, which leaves 30 between neighbours; a fourth row at -340
  // would need a taller popup than 900.
  Toggle music = MakeToggle("Music", c, 170, "Music", "音乐", "onObj", "offObj");
  Toggle fx = MakeToggle("Effects", c, 0, "Sound effects", "音效", "onObj2", "offObj2");
  Toggle vibrate = MakeToggle("Vibration", c, -170, "Vibration", "震动", "onObj3", "offObj3");
  auto* panel = frame.root->AddComponent<SettingPanel>();
  panel->blackBack = true;
  panel->btn_Close = CornerClose("btn_Close", c, size);
  panel->btn_Sound = music.button;
  panel->btn_FX = fx.button;
  panel->btn_Vibrate = vibrate.button;
  // The suffix ties a pair of faces to its switch: none for music, 2 for sound effects, 3 for
  // vibration. Mixing up a pair would make one switch show the state of another.
  panel->onObj = music.on;
  panel->offObj = music.off;
  panel->onObj2 = fx.on;
  panel->offObj2 = fx.off;
  panel->onObj3 = vibrate.on;
  panel->offObj3 = vibrate.off;
  return frame.root;
}

// Builds the rating prompt with its two rating buttons and two ways out, a worded button and the
// corner cross, each kept in a field of its own.
Entity* BuildRatePanel(Transform* parent) {
  const Vec2 size{900, 900};
  PopupFrame frame = MakePopup("RatePanel", parent, size, false);
  Transform* c = frame.content;
  CnTitle(c, 340, "Enjoying the game?", "喜欢这个游戏吗？");
  Text* ask = BoldLabel(Rect("Caption", c, {780, 200}, {0, 150}), 44, kPopupText);
  Cn(ask, "给我们五星好评吧！")->text = "Rate us five stars!";
  auto* panel = frame.root->AddComponent<RatePanel>();
  panel->btn_like = CnButton("btn_like", c, "UI/btn_blue", {360, 130}, {0, -20}, "Like", "点赞");
  panel->btn_OK = CnButton("btn_OK", c, "UI/btn_buy_green", {360, 130}, {0, -180}, "Rate", "去评分");
  panel->btn_Close = CnButton("btn_Close", c, "UI/btn_grey", {360, 100}, {0, -330}, "Not interested", "不感兴趣", 36);
  panel->btn_xClose = CornerClose("btn_xClose", c, size);
  // Reads the four fields back, so it must follow their assignments. Each object needs an Image by
  // now, because the new Button takes it as its target graphic.
  for (Entity* button : {panel->btn_like.get(), panel->btn_OK.get(), panel->btn_Close.get(), panel->btn_xClose.get()})
    button->AddComponent<qm::Button>()->targetGraphic = button->GetComponent<qm::Image>();
  return frame.root;
}

// A fixed table of the best commanders.
Entity* BuildChartsPanel(Transform* parent) {
  const Vec2 size{900, 1200};
  PopupFrame frame = MakePopup("ChartsPanel", parent, size, true);
  Transform* c = frame.content;
  CnTitle(c, 510, "Charts", "排行榜");
  // Each entry holds the English name, then the Chinese one. The order is the ranking, since a
  // row's place comes from its position here.
  static const char* const kNames[][2] = {{"Falcon", "猎鹰"}, {"Viper", "蝰蛇"}, {"Ghost", "幽灵"}, {"Nomad", "游侠"},
                                          {"Raven", "渡鸦"},  {"Atlas", "泰坦"}, {"Cobra", "眼镜蛇"}};
  // The layout component sets the rows below one another, so they are given no offsets. Seven rows
  // of 110 with six gaps of 12 take 842 of the 900 available; an eighth would need 964.
  Entity* rows = Rect("Rows", c, {760, 900}, {0, -40});
  auto* column = rows->AddComponent<qm::ColumnLayout>();
  column->spacing = 12;
  column->childAlignment = qm::TextAnchor::UpperCenter;
  int place = 1;
  for (const auto& name : kNames) {
    Entity* row = Rect(std::to_string(place).c_str(), rows->transform(), {760, 110});
    Picture(row, "UI/bar_black", false)->type = qm::Image::Type::Sliced;
    Text* text = BoldLabel(Rect("Text", row->transform(), {700, 100}), 44, kPopupText);
    text->alignment = qm::TextAnchor::MiddleLeft;
    // The score falls by 7 per place: 93K for the first, 51K for the seventh. From the fifteenth
    // place on it would be negative.
    const std::string score = "   " + std::to_string(100 - 7 * place) + "K";
    text->text = std::to_string(place) + ".  " + name[0] + score;
    Cn(text, (std::to_string(place) + ".  " + name[1] + score).c_str());
    ++place;
  }
  auto* panel = frame.root->AddComponent<ChartsPanel>();
  panel->blackBack = true;
  panel->btn_Close = CornerClose("btn_Close", c, size);
  return frame.root;
}

}  // namespace

// Hands over the builder functions under the panel folder plus the popup's name. A popup is found
// by that exact path, so the key and the path used for loading must change together.
void RegisterSettingsPopups() {
  const std::string folder = kPanelFolder;
  qm::Assets::RegisterPrefab(folder + "SettingPanel", BuildSettingPanel);
  qm::Assets::RegisterPrefab(folder + "RatePanel", BuildRatePanel);
  qm::Assets::RegisterPrefab(folder + "ChartsPanel", BuildChartsPanel);
}

}  // namespace game
