#include "framework/TipsPanel.h"

#include "platform/Transform.h"
#include "platform/UI.h"

using namespace qm;

namespace {
constexpr float kSlideIn = 1.0f;
constexpr float kSlideOut = 0.5f;
}  // namespace

void TipsPanel::Awake() {
  PanelBase::Awake();
  if (!tipsImage) {
    if (Transform* back = backdrop()) tipsImage = back->gameObject()->GetComponent<Image>();
  }
  if (!tipsText) tipsText = GetComponentInChildren<Text>(true);
}

void TipsPanel::Start() {
  if (RectTransform* rect = rectTransform()) rect->anchoredPosition = {0, kHiddenY};
}

// A toast shown while another runs starts again from the bottom with the new text; the
// old toast's fade and slide-out are stopped so they cannot hide the new one.
void TipsPanel::OnEnter() {
  RectTransform* rect = rectTransform();
  if (tipsText) tipsText->text = tipsStr;
  if (rect) DOKill(rect);
  if (tipsImage) {
    DOKill(tipsImage.get());
    tipsImage->color.a = 1;
  }
  if (tipsText) {
    DOKill(tipsText.get());
    tipsText->color.a = 1;
  }
  transform()->SetLocalScale(Vector3::one());
  if (!rect) return;
  rect->anchoredPosition.y = kHiddenY;
  Handle<TipsPanel> self(this);
  tw = DOAnchorPosY(rect, kShownY, kSlideIn).SetEase(Ease::OutExpo).SetUpdate(true).OnComplete([self] {
    if (self) self->SlideOut();
  });
}

void TipsPanel::SlideOut() {
  if (tipsImage) DOFade(tipsImage.get(), 0.0f, kSlideOut).SetUpdate(true);
  if (tipsText) DOFade(tipsText.get(), 0.0f, kSlideOut).SetUpdate(true);
  Handle<TipsPanel> self(this);
  DOAnchorPosY(rectTransform(), kLeaveY, kSlideOut).SetEase(Ease::InExpo).SetUpdate(true).OnComplete([self] {
    if (self) self->transform()->SetLocalScale(Vector3::zero());
  });
}

void TipsPanel::OnExit() { transform()->SetLocalScale(Vector3::zero()); }
