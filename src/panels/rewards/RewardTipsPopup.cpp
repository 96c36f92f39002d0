// Template of the prize banner: two stripes, the prize icon and text, and the speed gauge.
#include "panels/rewards/Popups.h"

#include <memory>

#include "framework/popups/RegisterPopup.h"
#include "framework/popups/UiBuild.h"
#include "panels/rewards/RewardTipsPanel.h"

namespace game {

namespace {

using namespace ui;
using qm::Entity;
using qm::Transform;

// Root "RewardTipsPanel" over the screen, taking no press → "Banner" (what collapses) with
// the two stripes, the prize icon, the prize text and the speed gauge (needle first).
Entity* BuildRewardTipsPanel(Transform* parent) {
  Entity* root = Stretched("RewardTipsPanel", parent);
  root->transform()->SetLocalScale(qm::Vec3::zero());
  Entity* banner = Rect("Banner", root->transform(), {1080, 700}, {0, -250});
  Transform* b = banner->transform();
  auto stripe = [b](const char* name, float height, qm::Color color) {
    Entity* go = Rect(name, b, {2400, height});
    go->uiTransform()->SetPivot({0.5f, 0});
    qm::Image* image = Picture(go, "UI/banner_stripe_yellow", false);
    image->type = qm::Image::Type::Sliced;
    image->color = color;
    return go;
  };
  Entity* one = stripe("HuangTiao1", 600, qm::Color::FromBytes(255, 200, 40));
  Entity* two = stripe("HuangTiao2", 420, qm::Color::FromBytes(255, 235, 140));
  qm::Image* icon = Picture(Rect("rewardImage", b, {100, 100}), "UI/reward_gift", false);
  icon->preserveAspect = true;
  qm::Text* text = BoldLabel(Rect("rewardText", b, {1000, 110}), 72, qm::Color::FromBytes(110, 50, 0));
  Entity* gauge = Rect("SpeedObj", b, {300, 300});
  Picture(gauge, "Icon/Speed", false);
  Entity* needle = Rect("Needle", gauge->transform(), {16, 140});
  needle->uiTransform()->SetPivot({0.5f, 0});
  Picture(needle, "UI/needle_bar_red", false);
  gauge->SetShown(false);

  auto* panel = root->Add<RewardTipsPanel>();
  panel->HuangTiao1 = one;
  panel->HuangTiao2 = two;
  panel->rewardImage = icon;
  panel->rewardText = text;
  panel->SpeedObj = gauge;
  panel->mt = std::make_shared<qm::Material>();
  panel->mt->shader = "UI/FlowStripe";
  return root;
}

}  // namespace

void RegisterRewardTipsPopup() { RegisterPopup(ComPanelType::RewardTipsPanel, BuildRewardTipsPanel); }

}  // namespace game
