// Template of the offline-income popup.
#include "merge/popups/Popups.h"

#include "framework/popups/CnText.h"
#include "framework/popups/RegisterPopup.h"
#include "merge/popups/OfflinePanel.h"

namespace game {

namespace {

using namespace ui;
using qm::Entity;
using qm::Text;
using qm::Transform;
using qm::Vec2;

// The coins earned while away, the video double and the late collect button.
Entity* BuildOfflinePanel(Transform* parent) {
  // The title and the corner close button take the same size, so a change here reaches them too.
  const Vec2 size{920, 900};
  PopupFrame frame = MakePopup("OfflinePanel", parent, size, false);
  Transform* c = frame.content;
  CnTitle(c, size, "Welcome back!", "欢迎回来！");
  CnBold("Caption", c, {800, 60}, {0, 250}, 40, "While you were away you earned", "离线期间你赚到了");
  Picture(Rect("Coin", c, {150, 150}, {-280, 100}), "UI/coin", false);
  Text* total = BoldLabel(Rect("text_TotalMoney", c, {500, 130}, {80, 100}), 90, kPopupTitle);
  // Left alignment keeps the start of the amount beside the coin however many digits it has.
  total->alignment = qm::Align::Left;
  // OfflinePanel::Start binds its presses to these handles, so they have to be filled before it
  // runs.
  auto* panel = frame.root->Add<OfflinePanel>();
  panel->btn_Free = CnVideoButton("btn_Free", c, {460, 130}, {0, -110}, "Double", "双倍");
  // Needs no hidden state here, since OnEnter hides it at each opening and starts the routine for
  // its late show.
  panel->btn_Get = CnButton("btn_Get", c, "UI/btn_orange", {360, 110}, {0, -270}, "Collect", "领取", 40);
  panel->btn_Close = CornerClose("btn_Close", c, size);
  panel->text_TotalMoney = total;
  return frame.root;
}

}  // namespace

void RegisterOfflinePopup() { RegisterPopup(ComPanelType::OfflinePanel, BuildOfflinePanel); }

}  // namespace game
