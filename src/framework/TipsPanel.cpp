/*
 * Runs a toast as a chain of tweens. OnEnter takes the shared tipsStr, which must be set
 * beforehand, resets what the last toast left behind and slides the panel up. The end of that
 * slide starts SlideOut, which ends by scaling the panel to zero.
 */
#include "framework/TipsPanel.h"

#include "platform/core/RunState.h"
#include "platform/core/Transform.h"
#include "platform/ui/UI.h"

using namespace qm;

namespace {
constexpr float kSlideIn = 1.0f;
constexpr float kSlideOut = 0.5f;
const RunState::Registrar kClearTip{[] { TipsPanel::tipsStr.clear(); }};
}  // namespace

void TipsPanel::OnCreate() {
  PanelBase::OnCreate();
  if (!tipsImage) {
    if (Transform* back = backdrop()) tipsImage = back->entity()->Get<Image>();
  }
  if (!tipsText) tipsText = GetInTree<Text>(true);
}

void TipsPanel::Start() {
  if (UiTransform* rect = uiTransform()) rect->SetAnchorOffset({0, kHiddenY});
}

// A toast shown while another runs starts again from the bottom with the new text; the
// old toast's fade and slide-out are stopped so they cannot hide the new one.
void TipsPanel::OnEnter() {
  UiTransform* rect = uiTransform();
  if (tipsText) tipsText->text = tipsStr;
  if (rect) StopTweens(rect);
  if (tipsImage) {
    StopTweens(tipsImage.get());
    // A finished slide-out leaves alpha at 0, so the next toast would be invisible without this.
    tipsImage->color.a = 1;
  }
  if (tipsText) {
    StopTweens(tipsText.get());
    tipsText->color.a = 1;
  }
  // Undoes the zero scale left by OnExit or a finished slide-out.
  transform()->SetLocalScale(Vec3::one());
  if (!rect) return;
  rect->SetAnchorOffset({rect->anchorOffset().x, kHiddenY});
  // A handle, tested in the callback, since the panel may be gone when the tween ends.
  Handle<TipsPanel> self(this);
  tw = TweenAnchorY(rect, kShownY, kSlideIn).Easing(Ease::OutExpo).SetRealTime(true).WhenDone([self] {
    if (self) self->SlideOut();
  });
}

void TipsPanel::SlideOut() {
  if (tipsImage) TweenFade(tipsImage.get(), 0.0f, kSlideOut).SetRealTime(true);
  if (tipsText) TweenFade(tipsText.get(), 0.0f, kSlideOut).SetRealTime(true);
  Handle<TipsPanel> self(this);
  // Leaves upward, from -500 to -450, over the same 0.5 s as the fades.
  TweenAnchorY(uiTransform(), kLeaveY, kSlideOut).Easing(Ease::InExpo).SetRealTime(true).WhenDone([self] {
    if (self) self->transform()->SetLocalScale(Vec3::zero());
  });
}

void TipsPanel::OnExit() { transform()->SetLocalScale(Vec3::zero()); }
