// Template of the piggy bank popup: its coins and the video that takes them.
#include "panels/gifts/Popups.h"

#include "framework/popups/CnText.h"
#include "framework/popups/RegisterPopup.h"
#include "panels/gifts/PigPanel.h"

namespace game {

namespace {

using namespace ui;
using qm::Entity;
using qm::Transform;
using qm::Vec2;

// PigPanel sits on the root and reaches its parts through the handles set here, so a new part
// needs its handle assigned as well.
Entity* BuildPigPanel(Transform* parent) {
  const Vec2 size{860, 940};
  PopupFrame frame = MakePopup("PigPanel", parent, size, false);
  Transform* c = frame.content;
  CnTitle(c, 370, "Piggy bank", "存钱罐");
  Picture(Rect("Icon", c, {280, 280}, {0, 130}), "UI/reward_coins", false)->preserveAspect = true;
  auto* panel = frame.root->Add<PigPanel>();
  // Built without an amount; PigPanel::OnEnter writes it at each opening.
  panel->text_Gold = BoldLabel(Rect("text_Gold", c, {700, 90}, {0, -60}), 64, kPopupTitle);
  // The hour promised here is the factor 3600 in PigPanel::OnEnter; change both together.
  CnBold("Desc", c, {760, 60}, {0, -140}, 34, "One hour of income", "一小时的收益");
  panel->btn_AdGet = VideoButton("btn_AdGet", c, {420, 130}, {0, -310}, "Get");
  CnLabel(panel->btn_AdGet.get(), "领取");
  panel->btn_Close = CornerClose("btn_Close", c, size);
  return frame.root;
}

}  // namespace

void RegisterPigPopup() { RegisterPopup(ComPanelType::PigPanel, BuildPigPanel); }

}  // namespace game
