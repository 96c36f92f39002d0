// Template of the reward fly-in: the two start markers and the coin and diamond icons that fly.
#include "panels/rewards/Popups.h"

#include <string>

#include "framework/popups/RegisterPopup.h"
#include "framework/popups/UiBuild.h"
#include "panels/rewards/RewardPanel.h"

namespace game {

namespace {

using namespace ui;
using qm::Entity;
using qm::Transform;

constexpr qm::Vec2 kIconSize{96, 96};
constexpr qm::Vec2 kBurstAt{0, 150};
const std::string kCoinIcon = std::string(kPanelFolder) + "RewardPanel/CoinIcon";
const std::string kDiamondIcon = std::string(kPanelFolder) + "RewardPanel/DiamondIcon";

Entity* FlyIcon(const char* name, const char* sprite, Transform* parent) {
  Entity* icon = Rect(name, parent, kIconSize);
  Picture(icon, sprite, false);
  return icon;
}

// Root "RewardPanel" over the screen, taking no press, with the two hidden start markers.
Entity* BuildRewardPanel(Transform* parent) {
  Entity* root = Stretched("RewardPanel", parent);
  root->transform()->SetLocalScale(qm::Vec3::zero());
  Entity* coins = FlyIcon("Coins", "UI/coin", root->transform());
  coins->uiTransform()->SetAnchorOffset(kBurstAt);
  coins->SetShown(false);
  Entity* diamond = FlyIcon("Diamond", "UI/diamond", root->transform());
  diamond->uiTransform()->SetAnchorOffset(kBurstAt);
  diamond->SetShown(false);
  auto* panel = root->Add<RewardPanel>();
  panel->Coins = coins;
  panel->Diamond = diamond;
  panel->coinIcon = qm::Assets::LoadTemplate(kCoinIcon);
  panel->diamondIcon = qm::Assets::LoadTemplate(kDiamondIcon);
  return root;
}

}  // namespace

void RegisterRewardPopup() {
  qm::Assets::RegisterTemplate(kCoinIcon, [](Transform* p) { return FlyIcon("CoinIcon", "UI/coin", p); });
  qm::Assets::RegisterTemplate(kDiamondIcon, [](Transform* p) { return FlyIcon("DiamondIcon", "UI/diamond", p); });
  RegisterPopup(ComPanelType::RewardPanel, BuildRewardPanel);
}

}  // namespace game
