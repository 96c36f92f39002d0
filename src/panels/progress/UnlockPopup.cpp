// Template of the new-gun popup: the gun in its level-band frame, its diamonds and the claim
// buttons.
#include "panels/progress/Popups.h"

#include "framework/popups/RegisterPopup.h"
#include "panels/progress/CelebrationLayout.h"
#include "panels/progress/UnlockPanel.h"

namespace game {

namespace {

using namespace ui;
using qm::Entity;
using qm::Image;
using qm::Text;
using qm::Transform;
using qm::Vec2;

// The new gun in its level-band frame with its level and name, the diamond row and the
// claim buttons.
Entity* BuildUnlockPanel(Transform* parent) {
  const Vec2 size{920, 1100};
  PopupFrame frame = MakePopup("UnlockPanel", parent, size, false);
  Transform* c = frame.content;
  CnTitle(c, size, "New gun unlocked!", "解锁新枪！");
  Entity* card = Rect("Gun", c, {380, 380}, {0, 190});
  Image* mask = Picture(Rect("LevelMask", card->transform(), {380, 380}), "UI/level_frame_1", false);
  Image* icon = Picture(Rect("Icon", card->transform(), {310, 310}), "ComResources/Gun/1", false);
  icon->preserveAspect = true;
  Entity* badge = Rect("LevelBg", card->transform(), {100, 100}, {150, 150});
  Picture(badge, "UI/level_dot", false);
  Text* level = BoldLabel(Rect("text_Level", badge->transform(), {100, 100}), 48);
  Text* name = BoldLabel(Rect("text_Name", c, {700, 70}, {0, -40}), 52, kPopupText);
  Entity* row = RewardRow("DiamondRow", c, "UI/diamond", "text_Diamond");
  row->uiTransform()->SetAnchorOffset({0, -150});

  auto* panel = frame.root->Add<UnlockPanel>();
  BindClaim(panel, c, size, level);
  panel->text_Name = name;
  panel->text_Diamond = row->transform()->Find("text_Diamond")->entity()->Get<Text>();
  panel->Icon = icon;
  panel->LevelMask = mask;
  return frame.root;
}

}  // namespace

void RegisterUnlockPopup() { RegisterPopup(ComPanelType::UnlockPanel, BuildUnlockPanel); }

}  // namespace game
