/*
 * Plays the whole banner from OnEnter: it looks up the prize by the controller's lastReward, puts
 * the parts back at their start places, slides them in and squashes the stripes' parent, whose
 * finished tween calls Collapse. Timing rests on tweens alone, with no routine. OnExit clears the
 * controller's isReward, so that happens on a close from outside as well as at the banner's own
 * end.
 */
#include "panels/rewards/RewardTipsPanel.h"

#include <algorithm>

#include "framework/AudioType.h"
#include "merge/ComposeGameController.h"
#include "merge/PopupCalls.h"
#include "platform/world/Tween.h"
#include "platform/ui/UI.h"

using qm::Vec2;
using qm::Vec3;

namespace {
constexpr float kNeedleStart = 156;
// 156 - 226 = -70, which is kNeedleRest, so the sweep ends where the swing begins; change the
// three together.
constexpr float kNeedleTurn = -226;
constexpr float kNeedleRest = -70;
constexpr float kNeedleSwing = -80;
constexpr int kNeedleSwings = 6;
constexpr float kHold = 1.5f;

qm::UiTransform* RectOf(const qm::Handle<qm::Entity>& go) { return go ? go->uiTransform() : nullptr; }
}  // namespace

void RewardTipsPanel::Start() {
  if (!mt) return;
  mt1 = std::make_shared<qm::Material>(*mt);
  mt2 = std::make_shared<qm::Material>(*mt);
  if (auto* image = HuangTiao1 ? HuangTiao1->Get<qm::Image>() : nullptr) image->material = mt1;
  if (auto* image = HuangTiao2 ? HuangTiao2->Get<qm::Image>() : nullptr) image->material = mt2;
}

qm::Transform* RewardTipsPanel::Needle() const {
  return SpeedObj && SpeedObj->transform()->childCount() > 0 ? SpeedObj->transform()->GetChild(0) : nullptr;
}

void RewardTipsPanel::OnEnter() {
  ComposeGameController* controller = ComposeGameController::Instance();
  const int k = controller ? controller->lastReward : 0;
  if (controller && controller->LuckyWheelPool && k >= 0 &&
      k < static_cast<int>(controller->LuckyWheelPool->luckyWheelDatas.size()) && rewardText)
    rewardText->text = controller->LuckyWheelPool->luckyWheelDatas[static_cast<size_t>(k)].prize;
  // The same index serves the prize table and the icon list, checked against the size of each. Out
  // of range, the banner keeps the text or icon it had.
  if (controller && rewardImage && k >= 0 && k < static_cast<int>(controller->RewardIconList.size())) {
    const qm::Sprite& sprite = controller->RewardIconList[static_cast<size_t>(k)];
    rewardImage->sprite = sprite;
    rewardImage->SizeToSprite();
    // Brings the icon to a height of 300: a sprite 150 high is scaled by 2. A height of 0 keeps
    // scale 1 and avoids the division.
    const float scale = sprite.size.y > 0 ? kIconHeight / sprite.size.y : 1;
    rewardImage->transform()->SetLocalScale({scale, scale, scale});
  }
  const bool speed = k == kSpeedPrize;
  qm::Transform* needle = Needle();
  // Done for the other prizes too, so a swing left from an earlier speed prize does not run on.
  if (needle) {
    qm::StopTweens(needle);
    needle->SetLocalEulerAngles({0, 0, kNeedleStart});
  }
  if (rewardImage) rewardImage->entity()->SetShown(!speed);
  popup::Show(SpeedObj, speed);
  if (speed && needle) {
    // The tween may finish after the needle is gone, so the callback holds a handle and tests it.
    qm::Handle<qm::Transform> hand(needle);
    qm::TweenLocalRotate(needle, {0, 0, kNeedleStart + kNeedleTurn}, 1).Easing(qm::Ease::Linear).WhenDone([hand] {
      if (!hand) return;
      hand->SetLocalEulerAngles({0, 0, kNeedleRest});
      qm::TweenLocalRotate(hand.get(), {0, 0, kNeedleSwing}, 0.1f)
          .Easing(qm::Ease::Linear)
          .Repeat(kNeedleSwings, qm::RepeatMode::BackAndForth);
    });
  }
  popup::Sound(AudioType::LevelUp);

  transform()->SetLocalScale(Vec3::one());
  qm::Transform* stripes = HuangTiao1 ? HuangTiao1->transform()->parent() : nullptr;
  qm::UiTransform* icon = speed ? RectOf(SpeedObj) : (rewardImage ? rewardImage->uiTransform() : nullptr);
  qm::UiTransform* text = rewardText ? rewardText->uiTransform() : nullptr;
  // A collapse tween left from an earlier show could otherwise squash this banner and close it
  // early.
  for (qm::Transform* t : {stripes, static_cast<qm::Transform*>(RectOf(HuangTiao1)),
                           static_cast<qm::Transform*>(RectOf(HuangTiao2)), static_cast<qm::Transform*>(icon),
                           static_cast<qm::Transform*>(text)})
    if (t) qm::StopTweens(t);
  if (stripes) stripes->SetLocalScale(Vec3::one());
  if (auto* a = RectOf(HuangTiao1)) a->SetAnchorOffset({0, 0});
  if (auto* b = RectOf(HuangTiao2)) b->SetAnchorOffset({0, 100});
  if (icon) icon->SetAnchorOffset(speed ? Vec2{-768, 462} : Vec2{777, 462});
  if (text) text->SetAnchorOffset({777, 189});
  isShow = true;

  if (auto* a = RectOf(HuangTiao1)) qm::TweenAnchorX(a, 540, 0.2f);
  if (auto* b = RectOf(HuangTiao2)) qm::TweenAnchorX(b, -838, 0.2f).StartAfter(0.1f);
  if (text) qm::TweenAnchorX(text, -12, 0.5f).Easing(qm::Ease::OutExpo);
  if (icon) qm::TweenAnchor(icon, {4, 462}, 0.5f).StartAfter(0.1f).Easing(qm::Ease::OutExpo);
  qm::Handle<RewardTipsPanel> self(this);
  // The squash starts at 1.5 s and ends at 1.8 s. Without stripes there is no tween to call
  // Collapse, so the panel closes at once.
  if (stripes)
    qm::TweenScaleY(stripes, 0, 0.3f).StartAfter(kHold).Easing(qm::Ease::InOutQuint).WhenDone([self] {
      if (self) self->Collapse();
    });
  else
    Collapse();
}

void RewardTipsPanel::Collapse() { CloseSelf(); }

void RewardTipsPanel::OnExit() {
  transform()->SetLocalScale(Vec3::zero());
  if (ComposeGameController* controller = ComposeGameController::Instance()) controller->isReward = false;
  isShow = false;
}
