// The HUD parts drawn on the merge HUD's buttons: the markers of the progression panels,
// the task and rank buttons' marks, and the piggy bank.
#include "scenes/HudMarkers.h"

#include "framework/TwinkleController.h"
#include "framework/popups/CnText.h"
#include "merge/ComposeUIManager.h"

namespace game {

using namespace ui;
using qm::Entity;
using qm::Image;
using qm::Transform;
using qm::Vec2;

void AddFreeMarker(qm::Entity* button) {
  const qm::Vec2 size = button->uiTransform()->size();
  qm::Entity* free = Rect("Free", button->transform(), {size.x, 40}, {0, -size.y / 2 + 10});
  Picture(free, "UI/btn_buy_green", false)->type = qm::Image::Type::Sliced;
  Cn(BoldLabel(Rect("Text", free->transform(), {size.x, 40}), 28), "免费")->text = "Free";
  free->SetShown(false);
}

void AddWheelButtonParts(qm::Entity* button) {
  qm::Transform* t = button->transform();
  Picture(Rect("Icon", t, {90, 90}, {0, 8}), "UI/car_bg", false);
  Picture(Rect("Icon (1)", t, {30, 30}, {0, 50}), "UI/jiantou_arrow_orange", false);
  const float below = -button->uiTransform()->size().y / 2 - 18;  // under the button
  Cn(BoldLabel(Rect("Text", t, {140, 36}, {0, below}), 26), "转盘")->text = "Wheel";
  AddFreeMarker(button);
}

// The task button's marks ("1" an offer waits, "2" a reward waits) and the rank button's
// red dot and info mark; both buttons start hidden until the controller's checks.
void AddTaskButtonParts(qm::Entity* button) {
  const Vec2 size = button->uiTransform()->size();
  Picture(Hidden(Rect("1", button->transform(), {36, 36}, {size.x / 2 - 12, size.y / 2 - 12})), "UI/help_yellow", false);
  Picture(Hidden(Rect("2", button->transform(), {36, 36}, {size.x / 2 - 12, size.y / 2 - 12})), "UI/redpoint", false);
  button->SetShown(false);
}

void AddRankButtonParts(qm::Entity* button) {
  const Vec2 size = button->uiTransform()->size();
  Picture(Hidden(Rect("redPoint", button->transform(), {36, 36}, {size.x / 2 - 12, size.y / 2 - 12})), "UI/redpoint", false);
  Picture(Hidden(Rect("info", button->transform(), {36, 36}, {size.x / 2 - 12, -size.y / 2 + 12})), "UI/info_blue", false);
  button->SetShown(false);
}

// A pig of coins on the HUD with its filling by the kills, the kill count, the claims left
// today, and the glow while it is full.
void BuildPiggyBank(Transform* parent, ComposeUIManager* hud) {
  Entity* button = Rect("btn_CunQian", parent, {130, 130}, {-405, 345});
  Picture(button, "UI/piggy_bank_coin", true);
  Transform* t = button->transform();
  Entity* glow = Rect("CunQianMovieImage", t, {180, 180});
  Picture(glow, "UI/twinkle_glow", false);
  glow->Add<TwinkleController>();  // blinks while the bank is full
  glow->transform()->MoveToFirst();
  glow->SetShown(false);
  Picture(Rect("Track", t, {130, 26}, {0, -60}), "UI/slider_track", false);
  Image* fill = Picture(Rect("CunQianImage", t, {130, 26}, {0, -60}), "UI/slider_fill", false);
  fill->type = Image::Type::Filled;
  fill->fillMethod = Image::FillMethod::Horizontal;
  fill->fillAmount = 0;
  hud->KillNumText = BoldLabel(Rect("KillNumText", t, {160, 30}, {0, -60}), 22);
  Entity* badge = Rect("Claims", t, {70, 40}, {50, 55});
  Picture(badge, "UI/bar_black", false)->type = Image::Type::Sliced;
  hud->KillRewardNumText = BoldLabel(Rect("KillRewardNumText", badge->transform(), {110, 40}), 24);
  hud->CunQianImage = fill;
  hud->CunQianMovieImage = glow;
  hud->btn_CunQian = button;
}

}  // namespace game
