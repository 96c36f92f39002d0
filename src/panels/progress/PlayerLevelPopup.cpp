// Template of the player-level popup: the level banner, the reward rows and the claim
// buttons.
#include "panels/progress/Popups.h"

#include "framework/popups/RegisterPopup.h"
#include "panels/progress/CelebrationLayout.h"
#include "panels/progress/PlayerLevelPanel.h"

namespace game {

namespace {

using namespace ui;
using qm::Color;
using qm::Entity;
using qm::Image;
using qm::Text;
using qm::Transform;
using qm::Vec2;

// The level banner, the reward rows stacked in a column and the claim buttons.
Entity* BuildPlayerLevelPanel(Transform* parent) {
  const Vec2 size{920, 1100};
  PopupFrame frame = MakePopup("PlayerLevelPanel", parent, size, false);
  Transform* c = frame.content;
  // Built without a position of its own: PlayerLevelPanel::OnEnter sets it at every opening.
  Entity* banner = Rect("LevelBg", c, {640, 170});
  Picture(banner, "UI/title_ribbon_gold", false)->type = Image::Type::Sliced;
  CnBold("Title", banner->transform(), {300, 80}, {-120, 0}, 50, "LEVEL", "等级", Color::FromBytes(90, 50, 0));
  Text* level = BoldLabel(Rect("text_Level", banner->transform(), {200, 120}, {110, 0}), 96, Color::FromBytes(90, 50, 0));
  CnBold("Caption", c, {800, 70}, {0, 300}, 44, "Level up! Your rewards:", "升级啦！你的奖励：");

  // Three rows of 130 with two gaps of 10 take 410 of the 420 units of height.
  Entity* rewards = Rect("Rewards", c, {520, 420}, {0, 60});
  auto* column = rewards->Add<qm::ColumnLayout>();
  column->spacing = 10;
  column->childAlign = qm::Align::Center;
  // The label names given to the three rows must match those that PlayerLevelPanel::OnEnter
  // searches for, as the panel gets no direct handle to these texts.
  Entity* space = RewardRow("spaceAward", rewards->transform(), "UI/space", "SpaceText");
  Entity* coins = RewardRow("coinsAward", rewards->transform(), "UI/coin", "CoinsText");
  Entity* diamonds = RewardRow("diamondAward", rewards->transform(), "UI/diamond", "DiamondText");

  auto* panel = frame.root->Add<PlayerLevelPanel>();
  // Creates the buttons as well as binding them. The video button and btn_Get1 share one place,
  // which works because ShowRewards shows just one of the two.
  BindClaim(panel, c, size, level);
  panel->spaceAward = space;
  panel->coinsAward = coins;
  panel->diamondAward = diamonds;
  panel->LevelBg = banner->transform();
  return frame.root;
}

}  // namespace

// Ties the builder to the panel type; nothing is built by this function itself.
void RegisterPlayerLevelPopup() { RegisterPopup(ComPanelType::PlayerLevelPanel, BuildPlayerLevelPanel); }

}  // namespace game
