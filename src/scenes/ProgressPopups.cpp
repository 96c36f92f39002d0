// Templates of the player-level, unlock and free-upgrade popups.
#include <string>

#include "framework/popups/CnText.h"
#include "panels/LevelUpPanel.h"
#include "panels/PlayerLevelPanel.h"
#include "panels/UnlockPanel.h"
#include "scenes/MergePanels.h"

namespace game {

namespace {

using namespace ui;
using qm::Color;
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

  auto* panel = frame.root->AddComponent<LevelUpPanel>();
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

// A reward row: its icon and its label `label` ("+n").
Entity* RewardRow(const char* name, Transform* parent, const char* sprite, const char* label) {
  Entity* row = Rect(name, parent, {520, 130});
  Picture(Rect("Icon", row->transform(), {110, 110}, {-150, 0}), sprite, false)->preserveAspect = true;
  Text* text = BoldLabel(Rect(label, row->transform(), {300, 110}, {90, 0}), 64, kPopupTitle);
  text->alignment = qm::TextAnchor::MiddleLeft;
  return row;
}

// The three collect and video buttons the two celebration popups share: the video button,
// the late collect button below it and the single collect button in the video button's place.
struct ClaimButtons {
  Entity* video;
  Entity* late;
  Entity* single;
};
ClaimButtons MakeClaimButtons(Transform* c) {
  return {CnVideoButton("btn_Ad", c, {460, 130}, {0, -300}, "Double", "双倍"),
          CnButton("btn_Get", c, "UI/btn_orange", {360, 110}, {0, -440}, "Collect", "领取", 40),
          CnButton("btn_Get1", c, "UI/btn_orange", {460, 130}, {0, -300}, "Collect", "领取")};
}

// The claim buttons, the corner close button and the level label of a popup of `size`.
template <class Panel>
void BindClaim(Panel* panel, Transform* c, Vec2 size, Text* level) {
  ClaimButtons buttons = MakeClaimButtons(c);
  panel->btn_Ad = buttons.video;
  panel->btn_Get = buttons.late;
  panel->btn_Get1 = buttons.single;
  panel->btn_Close = CornerClose("btn_Close", c, size);
  panel->text_Level = level;
}

// The level banner, the reward rows stacked in a column and the claim buttons.
Entity* BuildPlayerLevelPanel(Transform* parent) {
  const Vec2 size{920, 1100};
  PopupFrame frame = MakePopup("PlayerLevelPanel", parent, size, false);
  Transform* c = frame.content;
  Entity* banner = Rect("LevelBg", c, {640, 170});
  Picture(banner, "UI/title_ribbon_gold", false)->type = Image::Type::Sliced;
  CnBold("Title", banner->transform(), {300, 80}, {-120, 0}, 50, "LEVEL", "等级", Color::FromBytes(90, 50, 0));
  Text* level = BoldLabel(Rect("text_Level", banner->transform(), {200, 120}, {110, 0}), 96, Color::FromBytes(90, 50, 0));
  CnBold("Caption", c, {800, 70}, {0, 300}, 44, "Level up! Your rewards:", "升级啦！你的奖励：");

  Entity* rewards = Rect("Rewards", c, {520, 420}, {0, 60});
  auto* column = rewards->AddComponent<qm::ColumnLayout>();
  column->spacing = 10;
  column->childAlignment = qm::TextAnchor::MiddleCenter;
  Entity* space = RewardRow("spaceAward", rewards->transform(), "UI/space", "SpaceText");
  Entity* coins = RewardRow("coinsAward", rewards->transform(), "UI/coin", "CoinsText");
  Entity* diamonds = RewardRow("diamondAward", rewards->transform(), "UI/diamond", "DiamondText");

  auto* panel = frame.root->AddComponent<PlayerLevelPanel>();
  BindClaim(panel, c, size, level);
  panel->spaceAward = space;
  panel->coinsAward = coins;
  panel->diamondAward = diamonds;
  panel->LevelBg = banner->transform();
  return frame.root;
}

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
  row->uiTransform()->SetAnchoredPosition({0, -150});

  auto* panel = frame.root->AddComponent<UnlockPanel>();
  BindClaim(panel, c, size, level);
  panel->text_Name = name;
  panel->text_Diamond = row->transform()->Find("text_Diamond")->entity()->GetComponent<Text>();
  panel->Icon = icon;
  panel->LevelMask = mask;
  return frame.root;
}

}  // namespace

void RegisterProgressPopups() {
  RegisterPopup(ComPanelType::LevelUpPanel, BuildLevelUpPanel);
  RegisterPopup(ComPanelType::PlayerLevelPanel, BuildPlayerLevelPanel);
  RegisterPopup(ComPanelType::UnlockPanel, BuildUnlockPanel);
}

}  // namespace game
