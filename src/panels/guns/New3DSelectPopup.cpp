// Template of the gun grid: the gun in use, the collection count and a scrolled grid of
// two columns, and the grid's item template.
#include "panels/guns/Popups.h"

#include <string>

#include "framework/popups/CnText.h"
#include "framework/popups/RegisterPopup.h"
#include "panels/guns/New3DSelectPanel.h"

namespace game {

namespace {

using namespace ui;
using qm::Color;
using qm::Entity;
using qm::Image;
using qm::Text;
using qm::Transform;
using qm::Vec2;

const std::string kGridItem = std::string(kPanelFolder) + "New3DSelectPanel/Item";
constexpr Vec2 kCell{440, 270};
constexpr float kCellGap = 24;  // grid rows 294 units apart

// One gun of the grid: its picture, name and level band; "Use", or the in-use marks, or
// the lock marks.
Entity* BuildGridItem(Transform* parent) {
  Entity* item = Rect("Item", parent, kCell);
  Picture(item, "UI/row_panel_dark", false)->type = Image::Type::Sliced;
  Transform* t = item->transform();
  Hidden(Stretched("Usedbg", t));
  Picture(t->Find("Usedbg")->entity(), "UI/frame_glow_yellow", false)->type = Image::Type::Sliced;
  Entity* grey = Hidden(Stretched("bggray", t));
  Picture(grey, "UI/panel_grey", false)->type = Image::Type::Sliced;
  Entity* level = Rect("LevelId", t, {190, 190}, {-100, 20});
  Picture(level, "UI/level_frame_1", false);
  Picture(Rect("Dot", level->transform(), {56, 56}, {70, 70}), "UI/level_dot", false);
  BoldLabel(Rect("Text", level->transform(), {56, 56}, {70, 70}), 30);
  Picture(Rect("m_Icon", t, {150, 150}, {-100, 20}), "ComResources/Gun/1", false)->preserveAspect = true;
  Text* name = BoldLabel(Rect("Name", t, {420, 50}, {0, -100}), 32, kPopupText);
  name->shrinkToFit = true;
  Entity* lockBg = Hidden(Stretched("Lockbg", t));
  Picture(lockBg, "UI/row_backdrop", false)->color = Color(0, 0, 0, 0.45f);
  Picture(Hidden(Rect("Lock", t, {90, 90}, {-100, 20})), "Icon/Lock", false);
  Entity* use = CnButton("Use", t, "UI/btn_green", {160, 80}, {120, 20}, "Use", "使用", 36);
  use->Add<qm::Button>()->faceGraphic = use->Get<Image>();
  // Dark on the gold of the gun in use.
  Cn(BoldLabel(Hidden(Rect("Used", t, {180, 80}, {120, 20})), 34, qm::Color::FromBytes(90, 50, 0)), "使用中")->text =
      "In use";
  return item;
}

// A masked, vertically scrolled grid of two columns; the viewport's pivot is its top.
Entity* Grid(Transform* parent, New3DSelectPanel* panel) {
  Entity* view = Rect("scroll", parent, {960, 1180});
  view->uiTransform()->SetPivot({0.5f, 1});
  view->uiTransform()->SetAnchorOffset({0, 470});
  Picture(view, "UI/list_panel_dark", true)->type = Image::Type::Sliced;
  view->Add<qm::Mask>();
  Entity* content = Rect("Content", view->transform(), {920, 0});
  qm::UiTransform* rt = content->uiTransform();
  rt->SetAnchors({0.5f, 1});
  rt->SetPivot({0.5f, 1});
  auto* grid = content->Add<qm::GridLayout>();
  grid->cellSize = kCell;
  grid->spacing = {40, kCellGap};
  grid->limit = qm::GridLayout::Limit::Columns;
  grid->limitCount = 2;
  grid->childAlign = qm::Align::Top;
  content->Add<qm::FitToContent>()->fitHeight = qm::FitToContent::FitBy::Content;
  view->Add<qm::ScrollView>()->content = rt;
  panel->scroll = view;
  panel->Content = content->transform();
  return view;
}

// The header with the gun in use, the collection count and the grid.
Entity* BuildNew3DSelectPanel(Transform* parent) {
  const Vec2 size{1000, 1640};
  PopupFrame frame = MakePopup("New3DSelectPanel", parent, size, false);
  Transform* c = frame.content;
  auto* panel = frame.root->Add<New3DSelectPanel>();
  Cn(BoldLabel(Rect("Title", c, {600, 90}, {0, 760}), 60, kPopupTitle), "选择枪械")->text = "Choose your gun";
  Entity* current = Rect("Current", c, {900, 150}, {0, 600});
  Transform* h = current->transform();
  panel->currentGunLevelIcon = Picture(Rect("currentGunLevelIcon", h, {120, 120}, {-370, 0}), "UI/level_frame_1", false);
  panel->currentGunId = BoldLabel(Rect("currentGunId", h, {120, 120}, {-370, 0}), 52);
  panel->currentGunName = BoldLabel(Rect("currentGunName", h, {460, 70}, {-60, 0}), 44, kPopupText);
  panel->currentGunName->alignment = qm::Align::Left;
  CnBold("CollectCaption", h, {220, 50}, {310, 30}, 30, "Collected", "已收集");
  panel->colletText = BoldLabel(Rect("colletText", h, {220, 60}, {310, -25}), 44, kPopupTitle);
  Grid(c, panel);
  panel->btn_Close = CornerClose("btn_Close", c, size);
  panel->Item = qm::Assets::LoadTemplate(kGridItem);
  return frame.root;
}

}  // namespace

void RegisterNew3DSelectPopup() {
  qm::Assets::RegisterTemplate(kGridItem, BuildGridItem);
  qm::Assets::RegisterTemplate(std::string(kPanelFolder) + "New3DSelectPanel", BuildNew3DSelectPanel);
}

}  // namespace game
