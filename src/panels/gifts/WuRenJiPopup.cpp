// Template of the drone gift: three days to claim, then the drone owned.
#include "panels/gifts/Popups.h"

#include <string>

#include "framework/popups/CnText.h"
#include "framework/popups/RegisterPopup.h"
#include "panels/gifts/WuRenJiPanel.h"

namespace game {

namespace {

using namespace ui;
using qm::Entity;
using qm::Transform;
using qm::Vec2;

// A day of the drone gift: its diamonds, the "to take" frame and the "taken" tick.
void DroneDay(Transform* view, int day, float x, qm::Handle<Entity>* take, qm::Handle<Entity>* taken) {
  // The names derive from the day: day 2 gives "Day2", "Day2LingQv" and "Day2LingQvGuo".
  const std::string name = "Day" + std::to_string(day);
  DayTile tile = MakeDayTile(name, view, {230, 300}, {x, 80}, name + "LingQv");
  Transform* t = tile.tile->transform();
  // Cn receives the Chinese text, and the label it returns is then given the English one.
  Cn(BoldLabel(Rect("DayText", t, {220, 60}, {0, 110}), 36, kPopupText), ("第" + std::to_string(day) + "天").c_str())
      ->text = "DAY " + std::to_string(day);
  Picture(Rect("Icon", t, {110, 110}, {0, 10}), "UI/diamond", false)->preserveAspect = true;
  // Written by hand to match WuRenJiPanel::kDiamonds; a change to one needs the other.
  BoldLabel(Rect("Count", t, {200, 60}, {0, -100}), 40, kPopupTitle)->text = "x10";
  // Day 1 alone starts as ready to take. ShowUI relies on this, since it draws nothing for a count
  // of 0.
  tile.frame->SetShown(day == 1);
  *take = tile.frame;
  *taken = ClaimedCover(name + "LingQvGuo", tile.tile);
}

// Builds two views at the same place, the three days and the owned drone, of which ShowUI later
// swaps one for the other.
Entity* BuildWuRenJiPanel(Transform* parent) {
  const Vec2 size{900, 1080};
  PopupFrame frame = MakePopup("WuRenJiPanel", parent, size, false);
  Transform* c = frame.content;
  CnTitle(c, 440, "Drone gift", "无人机礼包");
  // Added before the days are built, because DroneDay writes straight into this panel's handles.
  auto* panel = frame.root->Add<WuRenJiPanel>();

  Entity* before = Rect("WeiHuoDePanel", c, {860, 860}, {0, -60});
  Transform* v = before->transform();
  CnBold("Desc", v, {820, 100}, {0, 330}, 34, "Claim on three days to own the support drone",
         "领取三天，永久获得支援无人机");
  // The tiles are 230 wide and their centres 250 apart, which leaves gaps of 20.
  DroneDay(v, 1, -250, &panel->Day1LingQv, &panel->Day1LingQvGuo);
  DroneDay(v, 2, 0, &panel->Day2LingQv, &panel->Day2LingQvGuo);
  DroneDay(v, 3, 250, &panel->Day3LingQv, &panel->Day3LingQvGuo);
  // A child of the first view, so it disappears together with the days when the owned view takes
  // over.
  panel->Btn_Ad = VideoButton("Btn_Ad", v, {420, 130}, {0, -280}, "Claim");
  CnLabel(panel->Btn_Ad.get(), "领取");
  panel->WeiHuoDePanel = before;

  Entity* owned = Rect("HuoDePanel", c, {860, 860}, {0, -60});
  Transform* o = owned->transform();
  Picture(Rect("Drone", o, {320, 320}, {0, 130}), "UI/btn_drone_blue", false)->preserveAspect = true;
  CnBold("Desc", o, {820, 80}, {0, -100}, 44, "The support drone is yours!", "已永久获得支援无人机！", kPopupTitle);
  panel->btn_Ok = CnButton("btn_Ok", o, "UI/btn_orange", {360, 110}, {0, -280}, "OK", "确定");
  owned->SetShown(false);
  panel->HuoDePanel = owned;
  panel->btn_Close = CornerClose("btn_Close", c, size);
  return frame.root;
}

}  // namespace

void RegisterWuRenJiPopup() { RegisterPopup(ComPanelType::WuRenJiPanel, BuildWuRenJiPanel); }

}  // namespace game
