// Template of the seven-day sign-in: seven day tiles, the welcome text and the claim
// buttons.
#include "panels/signin/Popups.h"

#include <string>

#include "framework/popups/CnText.h"
#include "framework/popups/PopupBuild.h"
#include "framework/popups/RegisterPopup.h"
#include "panels/signin/SignInPanel.h"

namespace game {

namespace {

using namespace ui;
using qm::Entity;
using qm::Text;
using qm::Transform;
using qm::Vec2;

// A day tile: its day and diamonds, the frame of the tile to claim and the claimed cover.
void MakeSignInDay(Transform* pool, int index) {
  // SignInPanel finds the parts of a tile by name: "Kuang", "DayText", "DiamondText" and "Mask". A
  // name changed here only makes the lookup skip that part, without an error. Both texts stay
  // empty until SignInPanel::Init fills them.
  DayTile day = MakeDayTile(std::to_string(index), pool, {220, 250}, {}, "Kuang");
  Transform* t = day.tile->transform();
  BoldLabel(Rect("DayText", t, {200, 60}, {0, 85}), 36, kPopupText);
  Picture(Rect("Icon", t, {100, 100}, {0, 5}), "UI/diamond", false)->preserveAspect = true;
  BoldLabel(Rect("DiamondText", t, {200, 60}, {0, -85}), 40, kPopupTitle);
  ClaimedCover("Mask", day.tile);
}

Entity* BuildSignInPanel(Transform* parent) {
  const Vec2 size{920, 1250};
  PopupFrame frame = MakePopup("SignInPanel", parent, size, false);
  Transform* c = frame.content;
  CnTitle(c, 540, "Daily sign-in", "每日签到");
  Entity* pool = Rect("SignInPool", c, {760, 800}, {0, 80});
  // Three columns take 3 x 220 + 2 x 20 = 700 of the 760 width. Seven tiles make three rows, 3 x
  // 250 + 2 x 20 = 790 of the 800 height, so larger cells or an eighth row of content would need a
  // bigger pool.
  auto* grid = pool->Add<qm::GridLayout>();
  grid->cellSize = {220, 250};
  grid->spacing = {20, 20};
  grid->limit = qm::GridLayout::Limit::Columns;
  grid->limitCount = 3;
  // Built in day order, which SignInPanel::TotalInit relies on when it numbers the children.
  for (int i = 0; i < 7; ++i) MakeSignInDay(pool->transform(), i);
  // Lies almost where the "Double" button is, at -390 against -400. That works because ComputeTime
  // shows only one of them at a time.
  Text* welcome = BoldLabel(Rect("text_Welcome", c, {800, 100}, {0, -390}), 44, kPopupText);
  Cn(welcome, "今天已签到，明天再来吧！")->text = "Signed in today. Come back tomorrow!";
  // Hidden until ComputeTime finds that today's gift has been taken.
  welcome->entity()->SetShown(false);

  auto* panel = frame.root->Add<SignInPanel>();
  panel->btn_Double = VideoButton("btn_Double", c, {460, 130}, {0, -400}, "Double");
  CnLabel(panel->btn_Double.get(), "双倍");
  panel->btn_SignIn = CnButton("btn_SignIn", c, "UI/btn_orange", {360, 110}, {0, -540}, "Collect", "领取", 40);
  panel->btn_Close = CornerClose("btn_Close", c, size);
  panel->text_Welcome = welcome->entity();
  panel->SignInPool = pool;
  return frame.root;
}

}  // namespace

void RegisterSignInPopup() { qm::Assets::RegisterTemplate(std::string(kPanelFolder) + "SignInPanel", BuildSignInPanel); }

}  // namespace game
