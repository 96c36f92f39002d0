// Template of the super reward offer: the gun in its level-band frame, the coin and diamond
// amounts, the two take-button layouts and the close button.
#include "panels/rewards/Popups.h"

#include <string>

#include "framework/popups/CnText.h"
#include "framework/popups/RegisterPopup.h"
#include "panels/rewards/SuperRewardPanel.h"

namespace game {

namespace {

using namespace ui;
using qm::Color;
using qm::Entity;
using qm::Image;
using qm::Text;
using qm::Transform;
using qm::Vec2;

// An amount row: its icon and its label.
Text* AmountRow(const char* name, Transform* parent, const char* icon, Vec2 at, const char* label) {
  Entity* row = Rect(name, parent, {520, 110}, at);
  Picture(Rect("Icon", row->transform(), {96, 96}, {-170, 0}), icon, false)->preserveAspect = true;
  Text* text = BoldLabel(Rect(label, row->transform(), {360, 100}, {70, 0}), 60, kPopupTitle);
  // Left alignment starts the amount next to the icon however many digits it has.
  text->alignment = qm::Align::Left;
  return text;
}

// Builds the popup and hands its parts to the panel. SuperRewardPanel::TotalInit then sets the gun
// pictures, the level frame and the amounts, and Start wires the buttons and picks which take
// button shows.
Entity* BuildSuperRewardPanel(Transform* parent) {
  const Vec2 size{920, 1240};
  PopupFrame frame = MakePopup("SuperRewardPanel", parent, size, false, "UI/popup_panel_purple");
  Transform* c = frame.content;
  auto* panel = frame.root->Add<SuperRewardPanel>();
  CnTitle(c, 540, "Super reward!", "超级大奖！");
  Entity* card = Rect("Gun", c, {360, 360}, {0, 280});
  panel->GunLevelImage = Picture(Rect("GunLevelImage", card->transform(), {360, 360}), "UI/level_frame_1", false);
  Image* gun = Picture(Rect("GunImage", card->transform(), {290, 290}), "ComResources/Gun/1", false);
  gun->preserveAspect = true;
  // GunImage collects this big picture and the small one on btn_Get2, and TotalInit gives both the
  // same sprite.
  panel->GunImage.emplace_back(gun);
  Entity* badge = Rect("LevelBg", card->transform(), {100, 100}, {140, 140});
  Picture(badge, "UI/level_dot", false);
  panel->GunLevelText = BoldLabel(Rect("GunLevelText", badge->transform(), {100, 100}), 48);
  // Fixed text, not read from the panel: it has to be changed together with
  // SuperRewardPanel::kGoldenGuns, which is 4.
  BoldLabel(Rect("Times", c, {300, 80}, {0, 60}), 56, kPopupTitle)->text = "×4";
  panel->CoinNum = AmountRow("Coins", c, "UI/coin", {0, -60}, "CoinNum");
  panel->DiamondNum = AmountRow("Diamonds", c, "UI/diamond", {0, -180}, "DiamondNum");

  Entity* get = CnButton("btn_Get", c, "UI/btn_green", {480, 140}, {0, -400}, "   Get all", "   全部领取");
  Picture(Rect("Video", get->transform(), {70, 70}, {-150, 0}), "UI/video_icon", false);
  panel->btn_Get = get;
  // Sits at the same place as btn_Get, {0, -400}, so only one of them may show at a time. This one
  // is hidden below until Start shows one and hides the other.
  Entity* get2 =
      CnButton("btn_Get2", c, "UI/btn_orange", {600, 160}, {0, -400}, "   Watch and get all", "   看视频全部领取");
  Image* small = Picture(Rect("GunImage", get2->transform(), {110, 110}, {-230, 0}), "ComResources/Gun/1", false);
  small->preserveAspect = true;
  panel->GunImage.emplace_back(small);
  get2->SetShown(false);
  panel->btn_Get2 = get2;
  panel->btn_Close = CornerClose("btn_Close", c, size);
  return frame.root;
}

}  // namespace

void RegisterSuperRewardPopup() {
  // The path is the panel folder plus "SuperRewardPanel", and whatever opens the popup has to load
  // the template by that same string.
  qm::Assets::RegisterTemplate(std::string(kPanelFolder) + "SuperRewardPanel", BuildSuperRewardPanel);
}

}  // namespace game
