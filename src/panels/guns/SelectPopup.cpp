// Template of the gun carousel: a strip of guns scrolled one at a time, the gun's name and
// level, and the strip's item template.
#include "panels/guns/Popups.h"

#include <string>

#include "framework/popups/CnText.h"
#include "framework/popups/RegisterPopup.h"
#include "panels/guns/SelectPanel.h"

namespace game {

namespace {

using namespace ui;
using qm::Entity;
using qm::Transform;
using qm::Vec2;

const std::string kStripItem = std::string(kPanelFolder) + "SelectPanel/Item";

// One gun of the strip: its picture and the lock over it.
Entity* BuildStripItem(Transform* parent) {
  Entity* item = Rect("Item", parent, {120, 120});
  Picture(Rect("Icon", item->transform(), {120, 120}), "ComResources/Gun/1", false)->preserveAspect = true;
  Picture(Hidden(Rect("Lock", item->transform(), {120, 120})), "Icon/Lock", false);
  return item;
}

// The strip: a head and a tail spacer around the guns, 500 units apart, its pivot on the
// first gun so that a local x of -500 k centres gun k.
Entity* BuildSelectPanel(Transform* parent) {
  const Vec2 size{1000, 1100};
  PopupFrame frame = MakePopup("SelectPanel", parent, size, false);
  Transform* c = frame.content;
  auto* panel = frame.root->Add<SelectPanel>();
  Cn(BoldLabel(Rect("Title", c, {600, 90}, {0, 470}), 60, kPopupTitle), "选择枪械")->text = "Choose your gun";
  Entity* view = Rect("scroll", c, {1000, 560}, {0, 100});
  view->Add<qm::Mask>()->showsMaskImage = false;
  Picture(view, "UI/list_panel_dark", true);
  Entity* content = Rect("Content", view->transform(), {0, 560});
  constexpr float kEnd = 60, kGap = SelectPanel::kStep - 120;
  const float width = 2 * kEnd + SelectPanel::kGuns * 120 + (SelectPanel::kGuns + 1) * kGap;
  content->uiTransform()->SetPivot({SelectPanel::kStep / width, 0.5f});
  auto* row = content->Add<qm::RowLayout>();
  row->spacing = kGap;
  row->childAlign = qm::Align::Left;
  content->Add<qm::FitToContent>()->fitWidth = qm::FitToContent::FitBy::Content;
  Rect("Head", content->transform(), {kEnd, 10});
  Rect("Tail", content->transform(), {kEnd, 10});
  auto* strip = view->Add<qm::ScrollView>();
  strip->content = content->uiTransform();
  strip->horizontal = true;
  strip->vertical = false;
  strip->inertia = false;
  panel->scroll = view;
  panel->Content = content->transform();
  panel->Item = qm::Assets::LoadTemplate(kStripItem);

  panel->text_Name = BoldLabel(Rect("text_Name", c, {700, 70}, {0, -240}), 48, kPopupText);
  panel->text_Level = BoldLabel(Rect("text_Level", c, {300, 60}, {0, -310}), 40, kPopupTitle);
  panel->btn_Select = CnButton("btn_Select", c, "UI/btn_white", {400, 130}, {0, -440}, "Take", "选用");
  panel->HaveSelectTips = Hidden(Rect("HaveSelectTips", c, {400, 50}, {0, -350}));
  Cn(BoldLabel(panel->HaveSelectTips.get(), 32, kPopupText), "使用中")->text = "In use";
  panel->LockedTips = Hidden(Rect("LockedTips", c, {400, 50}, {0, -350}));
  Cn(BoldLabel(panel->LockedTips.get(), 32, kPopupText), "未解锁")->text = "Locked";
  panel->btn_Close = CornerClose("btn_Close", c, size);
  return frame.root;
}

}  // namespace

void RegisterSelectPopup() {
  qm::Assets::RegisterTemplate(kStripItem, BuildStripItem);
  qm::Assets::RegisterTemplate(std::string(kPanelFolder) + "SelectPanel", BuildSelectPanel);
}

}  // namespace game
