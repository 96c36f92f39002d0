// Templates of the gun grid and the gun carousel, with their item templates.
#include <string>

#include "panels/New3DSelectPanel.h"
#include "panels/SelectPanel.h"
#include "scenes/MergePanels.h"
#include "framework/popups/CnText.h"

namespace game {

namespace {

using namespace ui;
using qm::Color;
using qm::Entity;
using qm::Image;
using qm::Text;
using qm::Transform;
using qm::Vec2;

// Each path serves to register an item and to load it again in its panel's builder, so both uses
// must stay on the same constant.
const std::string kGridItem = std::string(kPanelFolder) + "New3DSelectPanel/Item";
const std::string kStripItem = std::string(kPanelFolder) + "SelectPanel/Item";
constexpr Vec2 kCell{440, 270};
constexpr float kCellGap = 24;  // grid rows 294 units apart

// One gun of the grid: its picture, name and level band; "Use", or the in-use marks, or
// the lock marks.
Entity* BuildGridItem(Transform* parent) {
  Entity* item = Rect("Item", parent, kCell);
  Picture(item, "UI/row_panel_dark", false)->type = Image::Type::Sliced;
  Transform* t = item->transform();
  // The in-use marks ("Usedbg", "Used"), the grey back and the lock marks ("Lockbg", "Lock") are
  // all made hidden. A new item therefore shows its picture, name, level and "Use" button.
  Hidden(Stretched("Usedbg", t));
  Picture(t->Find("Usedbg")->entity(), "UI/frame_glow_yellow", false)->type = Image::Type::Sliced;
  Entity* grey = Hidden(Stretched("bggray", t));
  Picture(grey, "UI/panel_grey", false)->type = Image::Type::Sliced;
  // The level frame, the gun picture and the lock share the centre (-100, 20). The 150-unit
  // picture leaves a 20-unit border inside the 190-unit frame, and the lock sits over the middle
  // of the gun.
  Entity* level = Rect("LevelId", t, {190, 190}, {-100, 20});
  Picture(level, "UI/level_frame_1", false);
  Picture(Rect("Dot", level->transform(), {56, 56}, {70, 70}), "UI/level_dot", false);
  BoldLabel(Rect("Text", level->transform(), {56, 56}, {70, 70}), 30);
  Picture(Rect("m_Icon", t, {150, 150}, {-100, 20}), "ComResources/Gun/1", false)->preserveAspect = true;
  Text* name = BoldLabel(Rect("Name", t, {420, 50}, {0, -100}), 32, kPopupText);
  // Best fit sizes the font to the box, so that long names stay within 420 units.
  name->bestFit = true;
  Entity* lockBg = Hidden(Stretched("Lockbg", t));
  Picture(lockBg, "UI/row_backdrop", false)->color = Color(0, 0, 0, 0.45f);
  Picture(Hidden(Rect("Lock", t, {90, 90}, {-100, 20})), "Icon/Lock", false);
  // "Use" and "Used" are centred on the same point, so they must not be shown together.
  Entity* use = CnButton("Use", t, "UI/btn_green", {160, 80}, {120, 20}, "Use", "使用", 36);
  use->AddComponent<qm::Button>()->targetGraphic = use->GetComponent<Image>();
  // Dark on the gold of the gun in use.
  Cn(BoldLabel(Hidden(Rect("Used", t, {180, 80}, {120, 20})), 34, qm::Color::FromBytes(90, 50, 0)), "使用中")->text =
      "In use";
  return item;
}

// A masked, vertically scrolled grid of two columns; the viewport's pivot is its top.
Entity* Grid(Transform* parent, New3DSelectPanel* panel) {
  Entity* view = Rect("scroll", parent, {960, 1180});
  // The pivot is set before the position because the anchored position places the pivot: with it
  // at the top, y 470 is the view's upper edge and the lower one is at 470 - 1180 = -710.
  view->uiTransform()->SetPivot({0.5f, 1});
  view->uiTransform()->SetAnchoredPosition({0, 470});
  Picture(view, "UI/list_panel_dark", true)->type = Image::Type::Sliced;
  view->AddComponent<qm::Mask>();
  // The width is exactly two cells and the gap between them, 2 * 440 + 40 = 920; the height comes
  // from FitToContent. Four rows take 4 * 270 + 3 * 24 = 1152 units and fit the 1180-high view, so
  // scrolling begins with the ninth gun.
  Entity* content = Rect("Content", view->transform(), {920, 0});
  qm::UiTransform* rt = content->uiTransform();
  rt->SetAnchors({0.5f, 1});
  rt->SetPivot({0.5f, 1});
  auto* grid = content->AddComponent<qm::GridLayout>();
  grid->cellSize = kCell;
  grid->spacing = {40, kCellGap};
  grid->constraint = qm::GridLayout::Constraint::FixedColumnCount;
  grid->constraintCount = 2;
  grid->childAlignment = qm::TextAnchor::UpperCenter;
  content->AddComponent<qm::FitToContent>()->verticalFit = qm::FitToContent::FitMode::PreferredSize;
  view->AddComponent<qm::ScrollView>()->content = rt;
  panel->scroll = view;
  panel->Content = content->transform();
  return view;
}

// The header with the gun in use, the collection count and the grid.
Entity* BuildNew3DSelectPanel(Transform* parent) {
  const Vec2 size{1000, 1640};
  PopupFrame frame = MakePopup("New3DSelectPanel", parent, size, false);
  Transform* c = frame.content;
  // Added before the contents, as the fields are filled while the labels are made and Grid writes
  // to the panel too.
  auto* panel = frame.root->AddComponent<New3DSelectPanel>();
  Cn(BoldLabel(Rect("Title", c, {600, 90}, {0, 760}), 60, kPopupTitle), "选择枪械")->text = "Choose your gun";
  Entity* current = Rect("Current", c, {900, 150}, {0, 600});
  Transform* h = current->transform();
  // The level frame and the number below share size and place, so the number stands in the middle
  // of the frame.
  panel->currentGunLevelIcon = Picture(Rect("currentGunLevelIcon", h, {120, 120}, {-370, 0}), "UI/level_frame_1", false);
  panel->currentGunId = BoldLabel(Rect("currentGunId", h, {120, 120}, {-370, 0}), 52);
  panel->currentGunName = BoldLabel(Rect("currentGunName", h, {460, 70}, {-60, 0}), 44, kPopupText);
  panel->currentGunName->alignment = qm::TextAnchor::MiddleLeft;
  CnBold("CollectCaption", h, {220, 50}, {310, 30}, 30, "Collected", "已收集");
  panel->colletText = BoldLabel(Rect("colletText", h, {220, 60}, {310, -25}), 44, kPopupTitle);
  Grid(c, panel);
  panel->btn_Close = CornerClose("btn_Close", c, size);
  // Needs kGridItem to be registered before this popup is built.
  panel->Item = qm::Assets::LoadPrefab(kGridItem);
  return frame.root;
}

// One gun of the strip: its picture and the lock over it.
Entity* BuildStripItem(Transform* parent) {
  // The 120-unit width is also written into the strip's arithmetic in BuildSelectPanel; change
  // them together.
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
  auto* panel = frame.root->AddComponent<SelectPanel>();
  Cn(BoldLabel(Rect("Title", c, {600, 90}, {0, 470}), 60, kPopupTitle), "选择枪械")->text = "Choose your gun";
  Entity* view = Rect("scroll", c, {1000, 560}, {0, 100});
  // The mask clips to the view's picture without drawing that picture.
  view->AddComponent<qm::Mask>()->showMaskGraphic = false;
  Picture(view, "UI/list_panel_dark", true);
  Entity* content = Rect("Content", view->transform(), {0, 560});
  constexpr float kEnd = 60, kGap = SelectPanel::kStep - 120;
  // The width counts both spacers, the guns at 120 each, and one gap more than there are guns.
  // With a step of 500 the gap is 380, so two guns would give 120 + 240 + 3 * 380 = 1500.
  const float width = 2 * kEnd + SelectPanel::kGuns * 120 + (SelectPanel::kGuns + 1) * kGap;
  // The first gun's centre lies at kEnd + kGap + 60, which equals kStep only while kEnd is half a
  // gun's width: 60 + 380 + 60 = 500. Dividing by the width turns that into the pivot fraction.
  content->uiTransform()->SetPivot({SelectPanel::kStep / width, 0.5f});
  auto* row = content->AddComponent<qm::RowLayout>();
  row->spacing = kGap;
  row->childAlignment = qm::TextAnchor::MiddleLeft;
  content->AddComponent<qm::FitToContent>()->horizontalFit = qm::FitToContent::FitMode::PreferredSize;
  // The guns have to go between "Head" and "Tail" in child order, or the first one no longer sits
  // on the pivot.
  Rect("Head", content->transform(), {kEnd, 10});
  Rect("Tail", content->transform(), {kEnd, 10});
  auto* strip = view->AddComponent<qm::ScrollView>();
  strip->content = content->uiTransform();
  strip->horizontal = true;
  strip->vertical = false;
  // Without inertia the strip does not drift on after a drag is released.
  strip->inertia = false;
  panel->scroll = view;
  panel->Content = content->transform();
  panel->Item = qm::Assets::LoadPrefab(kStripItem);

  panel->text_Name = BoldLabel(Rect("text_Name", c, {700, 70}, {0, -240}), 48, kPopupText);
  panel->text_Level = BoldLabel(Rect("text_Level", c, {300, 60}, {0, -310}), 40, kPopupTitle);
  panel->btn_Select = CnButton("btn_Select", c, "UI/btn_white", {400, 130}, {0, -440}, "Take", "选用");
  // The "in use" and "locked" tips share one place and both start hidden; at most one should be
  // shown.
  panel->HaveSelectTips = Hidden(Rect("HaveSelectTips", c, {400, 50}, {0, -350}));
  Cn(BoldLabel(panel->HaveSelectTips.get(), 32, kPopupText), "使用中")->text = "In use";
  panel->LockedTips = Hidden(Rect("LockedTips", c, {400, 50}, {0, -350}));
  Cn(BoldLabel(panel->LockedTips.get(), 32, kPopupText), "未解锁")->text = "Locked";
  panel->btn_Close = CornerClose("btn_Close", c, size);
  return frame.root;
}

}  // namespace

// Items and panels can be registered in either order, because a panel loads its item only when it
// is built.
void RegisterGunSelectPopups() {
  qm::Assets::RegisterPrefab(kGridItem, BuildGridItem);
  qm::Assets::RegisterPrefab(kStripItem, BuildStripItem);
  qm::Assets::RegisterPrefab(std::string(kPanelFolder) + "New3DSelectPanel", BuildNew3DSelectPanel);
  qm::Assets::RegisterPrefab(std::string(kPanelFolder) + "SelectPanel", BuildSelectPanel);
}

}  // namespace game
