// Template of the daily gift ladder: a scrolled column of gift rows, and the row template.
#include "panels/gifts/Popups.h"

#include <string>

#include "framework/popups/CnText.h"
#include "framework/popups/RegisterPopup.h"
#include "panels/gifts/DailyADPanel.h"

namespace game {

namespace {

using namespace ui;
using qm::Color;
using qm::Entity;
using qm::Image;
using qm::Transform;
using qm::Vec2;

const std::string kGiftItem = std::string(kPanelFolder) + "DailyADPanel/Item";
constexpr Vec2 kGiftRow{860, 170};
constexpr Vec2 kGiftList{900, 1260};
const Color kDim(0, 0, 0, 0.45f);

// One gift: its place on the ladder, its picture and amount, and the four states of its
// button (to take, taken, locked, with the locked cover).
Entity* BuildGiftItem(Transform* parent) {
  Entity* row = Rect("Item", parent, kGiftRow);
  Picture(row, "UI/row_panel_dark", false)->type = Image::Type::Sliced;
  Transform* t = row->transform();
  Entity* index = Rect("Index", t, {90, 90}, {-360, 0});
  Picture(index, "UI/level_dot", false);
  BoldLabel(Rect("Text", index->transform(), {90, 90}), 40);
  // The panel sizes the picture by its gift (up to 240 high); drawn smaller to fit the row.
  Entity* picture = Rect("RewardImage", t, {200, 200}, {-190, 0});
  Picture(picture, "UI/coin", false)->preserveAspect = true;
  picture->transform()->SetLocalScale({0.62f, 0.62f, 1});
  BoldLabel(Rect("RewardCount", t, {300, 80}, {40, 0}), 44, kPopupTitle);
  Entity* used = CnButton("ADBtnUsed", t, "UI/btn_grey", {240, 100}, {290, 0}, "Taken", "已领取", 36);
  used->SetShown(false);
  Entity* cover = Stretched("WeiJieSuo", t);
  Picture(cover, "UI/row_backdrop", false)->color = kDim;
  cover->SetShown(false);
  Entity* lock = Rect("ADBtnLock", t, {240, 100}, {290, 0});
  Picture(lock, "UI/btn_lock_grey", false)->type = Image::Type::Sliced;
  lock->SetShown(false);
  Entity* video = VideoButton("ADBtn", t, {240, 100}, {290, 0}, "Free");
  CnLabel(video, "免费");
  video->Add<qm::Button>()->faceGraphic = video->Get<Image>();
  return row;
}

// The ladder: a masked viewport scrolling a column of gift rows, the first row in place.
Entity* BuildDailyADPanel(Transform* parent) {
  const Vec2 size{960, 1500};
  PopupFrame frame = MakePopup("DailyADPanel", parent, size, false);
  Transform* c = frame.content;
  CnTitle(c, 660, "Daily gifts", "每日礼物");
  Entity* page = Rect("List", c, kGiftList, {0, -50});
  Picture(page, "UI/list_panel_dark", true)->type = Image::Type::Sliced;
  page->Add<qm::Mask>();
  Entity* grid = Rect("_Grid", page->transform(), {kGiftRow.x, 0});
  qm::UiTransform* rt = grid->uiTransform();
  rt->SetAnchors({0.5f, 1});
  rt->SetPivot({0.5f, 1});
  auto* column = grid->Add<qm::ColumnLayout>();
  column->spacing = 10;
  column->childAlign = qm::Align::Top;
  grid->Add<qm::FitToContent>()->fitHeight = qm::FitToContent::FitBy::Content;
  page->Add<qm::ScrollView>()->content = rt;
  BuildGiftItem(grid->transform())->name = "0";

  auto* panel = frame.root->Add<DailyADPanel>();
  panel->_Grid = grid;
  panel->ItemPrefab = qm::Assets::LoadTemplate(kGiftItem);
  panel->_SpriteGold = qm::Assets::LoadSprite("UI/reward_coins");
  panel->_SpriteGold2 = qm::Assets::LoadSprite("UI/coin");
  panel->_SpriteDiamond = qm::Assets::LoadSprite("UI/diamond");
  panel->btn_Close = CornerClose("btn_Close", c, size);
  return frame.root;
}

}  // namespace

void RegisterDailyADPopup() {
  qm::Assets::RegisterTemplate(kGiftItem, BuildGiftItem);
  RegisterPopup(ComPanelType::DailyADPanel, BuildDailyADPanel);
}

}  // namespace game
