// Template of the free-upgrade popup: the bought gun and its upgrade side by side, the two
// ways to upgrade and "keep".
#include "panels/progress/Popups.h"

#include "framework/popups/CnText.h"
#include "framework/popups/RegisterPopup.h"
#include "panels/progress/LevelUpPanel.h"

namespace game {

namespace {

using namespace ui;
using qm::Entity;
using qm::Image;
using qm::Text;
using qm::Transform;
using qm::Vec2;

struct GunCard {
  Image* frame;
  Image* picture;
  Text* name;
  Text* level;
};

// A gun with its level-band frame, its level badge and its name below.
GunCard MakeGunCard(const char* name, Transform* parent, Vec2 at) {
  Entity* card = Rect(name, parent, {260, 260}, at);
  GunCard out{};
  out.frame = Picture(Rect("LevelMask", card->transform(), {260, 260}), "UI/level_frame_1", false);
  out.picture = Picture(Rect("Gun", card->transform(), {210, 210}), "ComResources/Gun/1", false);
  out.picture->preserveAspect = true;
  Entity* badge = Rect("LevelBg", card->transform(), {80, 80}, {100, 100});
  Picture(badge, "UI/level_dot", false);
  out.level = BoldLabel(Rect("Level", badge->transform(), {80, 80}), 38);
  out.name = BoldLabel(Rect("Name", card->transform(), {320, 60}, {0, -170}), 38, kPopupText);
  return out;
}

// Title, the bought gun and the upgrade side by side, the two upgrade buttons and "keep".
Entity* BuildLevelUpPanel(Transform* parent) {
  const Vec2 size{920, 1000};
  PopupFrame frame = MakePopup("LevelUpPanel", parent, size, true);
  Transform* c = frame.content;
  CnTitle(c, size, "Lucky upgrade!", "幸运升级！");
  GunCard left = MakeGunCard("Left", c, {-230, 140});
  GunCard right = MakeGunCard("Right", c, {230, 140});
  Entity* arrow = Rect("Arrow", c, {110, 110}, {0, 140});
  Picture(arrow, "UI/jiantou_arrow_orange", false);
  arrow->transform()->SetLocalEulerAngles({0, 0, 90});  // pointing at the upgrade

  Entity* get = TextButton("btn_Get", c, "UI/btn_diamond_blue", {360, 130}, {-200, -200}, "3");
  Picture(Rect("Diamond", get->transform(), {70, 70}, {-80, 0}), "UI/diamond", false);
  Entity* free = CnVideoButton("btn_Free", c, {360, 130}, {200, -200}, "Free", "免费");
  Entity* keep = CnButton("btn_Close", c, "UI/btn_grey", {300, 100}, {0, -380}, "Keep", "保留", 38);

  auto* panel = frame.root->Add<LevelUpPanel>();
  panel->blackBack = true;
  panel->btn_Close = keep;
  panel->btn_Get = get;
  panel->btn_Free = free;
  panel->image_LeftLv = left.frame;
  panel->LeftImage = left.picture;
  panel->text_LeftName = left.name;
  panel->text_LeftLv = left.level;
  panel->image_RightLv = right.frame;
  panel->RightImage = right.picture;
  panel->text_RightName = right.name;
  panel->text_RightLv = right.level;
  return frame.root;
}

}  // namespace

void RegisterLevelUpPopup() { RegisterPopup(ComPanelType::LevelUpPanel, BuildLevelUpPanel); }

}  // namespace game
