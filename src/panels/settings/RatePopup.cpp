// Template of the rating prompt: like, rate, not interested.
#include "panels/settings/Popups.h"

#include <string>

#include "framework/popups/CnText.h"
#include "framework/popups/RegisterPopup.h"
#include "panels/settings/RatePanel.h"

namespace game {

namespace {

using namespace ui;
using qm::Entity;
using qm::Text;
using qm::Transform;
using qm::Vec2;

// Lays the prompt out and stores its four buttons in RatePanel's handles, which RatePanel::Start
// reads when it binds the clicks. A handle left unset here would give a button that does nothing,
// since OnClick returns quietly on an empty one.
Entity* BuildRatePanel(Transform* parent) {
  const Vec2 size{900, 900};
  PopupFrame frame = MakePopup("RatePanel", parent, size, false);
  Transform* c = frame.content;
  CnTitle(c, 340, "Enjoying the game?", "喜欢这个游戏吗？");
  Text* ask = BoldLabel(Rect("Caption", c, {780, 200}, {0, 150}), 44, kPopupText);
  Cn(ask, "给我们五星好评吧！")->text = "Rate us five stars!";
  auto* panel = frame.root->Add<RatePanel>();
  panel->btn_like = CnButton("btn_like", c, "UI/btn_blue", {360, 130}, {0, -20}, "Like", "点赞");
  panel->btn_OK = CnButton("btn_OK", c, "UI/btn_buy_green", {360, 130}, {0, -180}, "Rate", "去评分");
  panel->btn_Close = CnButton("btn_Close", c, "UI/btn_grey", {360, 100}, {0, -330}, "Not interested", "不感兴趣", 36);
  panel->btn_xClose = CornerClose("btn_xClose", c, size);
  // OnClick looks for a qm::Button on each entity and skips the binding when there is none, so the
  // component is added to all four here. The button's own image serves as its face graphic.
  for (Entity* button : {panel->btn_like.get(), panel->btn_OK.get(), panel->btn_Close.get(), panel->btn_xClose.get()})
    button->Add<qm::Button>()->faceGraphic = button->Get<qm::Image>();
  return frame.root;
}

}  // namespace

void RegisterRatePopup() { qm::Assets::RegisterTemplate(std::string(kPanelFolder) + "RatePanel", BuildRatePanel); }

}  // namespace game
