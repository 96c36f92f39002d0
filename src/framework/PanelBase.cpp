/*
 * Plays the open and close animations of a popup, ties the backdrop click to closing and pulses a
 * video button. OnEnter and OnExit start the matching animation and then call the shared
 * checkRankTask hook, if one is set. The backdrop only fades while the content changes scale. The
 * pulse is a pair of tweens that start each other, and Update breaks that chain for the rest and
 * starts it again.
 */
#include "framework/PanelBase.h"

#include "framework/PanelManager.h"
#include "platform/core/RunState.h"
#include "platform/core/Time.h"
#include "platform/world/Tween.h"
#include "platform/ui/UI.h"

using namespace qm;

namespace {
const RunState::Registrar kClearPanelsHook{[] { PanelBase::checkRankTask = nullptr; }};
constexpr float kPulseScale = 1.1f;
constexpr float kPulseSeconds = 0.3f;
constexpr float kPulseRest = 2.0f;
constexpr float kGetButtonDelay = 1.5f;

void CheckRankTask() {
  if (PanelBase::checkRankTask) PanelBase::checkRankTask();
}
}  // namespace

Transform* PanelBase::backdrop() const {
  return transform()->childCount() > 0 ? transform()->GetChild(0) : nullptr;
}

Transform* PanelBase::content() const {
  Transform* back = backdrop();
  return back && back->childCount() > 0 ? back->GetChild(0) : nullptr;
}

void PanelBase::OnCreate() {
  if (!blackBack) return;
  Transform* back = backdrop();
  Button* button = back ? back->entity()->Get<Button>() : nullptr;
  if (!button) return;
  // The listener holds a handle, so a click that arrives after the panel is gone does nothing.
  qm::Handle<PanelBase> self(this);
  button->onClick.AddListener([self] {
    if (self) self->CloseSelf();
  });
}

void PanelBase::CloseSelf() { PanelManager::Instance()->ClosePanel(this); }

void PanelBase::OnEnter() {
  ToBig();
  CheckRankTask();
}

void PanelBase::OnExit() {
  ToSmall();
  CheckRankTask();
}

// A close that is still running would hide the panel again when it ends, so each
// animation first stops the other one.
void PanelBase::ToBig() {
  // A finished close leaves the root at scale zero, and the panel would stay invisible without
  // this.
  transform()->SetLocalScale(Vec3::one());
  Transform* back = backdrop();
  Transform* body = content();
  if (back) {
    if (auto* image = back->entity()->Get<Image>()) {
      StopTweens(image);
      TweenFade(image, kBackdropAlpha, kAnimSeconds);
    }
  }
  if (body) {
    StopTweens(body);
    // Growth starts from zero even when it interrupts a half-finished close.
    body->SetLocalScale(Vec3::zero());
    TweenScale(body, 1.0f, kAnimSeconds).Easing(Ease::OutBack);
  }
}

void PanelBase::ToSmall() {
  Transform* back = backdrop();
  Transform* body = content();
  if (back) {
    if (auto* image = back->entity()->Get<Image>()) {
      StopTweens(image);
      TweenFade(image, 0.0f, kAnimSeconds);
    }
  }
  Handle<Transform> root(transform());
  // Without content there is no tween whose end could hide the root, so it is hidden at once.
  if (!body) {
    transform()->SetLocalScale(Vec3::zero());
    return;
  }
  StopTweens(body);
  TweenScale(body, 0.0f, kAnimSeconds).Easing(Ease::InBack).WhenDone([root] {
    if (root) root->SetLocalScale(Vec3::zero());
  });
}

Routine PanelBase::DelayShowGetButton(Handle<Entity> obj) {
  co_await WaitSeconds(kGetButtonDelay);
  if (!obj) co_return;
  if (auto* image = obj->Get<Image>()) {
    // Made transparent before the object is shown below, so it does not flash up at full strength.
    image->color = Color::white().WithAlpha(0);
    TweenFade(image, 1.0f, kGetButtonDelay);
  }
  if (auto* text = obj->GetInTree<Text>(true)) {
    text->color = Color::white().WithAlpha(0);
    TweenFade(text, 1.0f, kGetButtonDelay);
  }
  obj->SetShown(true);
}

void PanelBase::PlayAdButtonAnimation(Entity* obj) {
  // Remembered even when no pulse may start now, because Update resumes with this object after the
  // rest.
  obj1 = obj;
  if (!canPlay || !obj) return;
  Handle<PanelBase> self(this);
  Handle<Entity> target(obj);
  TweenScale(obj->transform(), kPulseScale, kPulseSeconds)
      .Easing(Ease::Linear)
      .SetRealTime(true)
      .WhenDone([self, target] {
        if (self && target) self->PulseBack(target.get());
      });
}

void PanelBase::PulseBack(Entity* obj) {
  // Counted when the shrink starts, not when it ends. The count reaches 2 about 0.9 s after the
  // first pulse began (grow, shrink, grow at 0.3 s each), so the rest includes the second shrink.
  ++playCount;
  Handle<PanelBase> self(this);
  Handle<Entity> target(obj);
  TweenScale(obj->transform(), 1.0f, kPulseSeconds)
      .Easing(Ease::Linear)
      .SetRealTime(true)
      .WhenDone([self, target] {
        if (self && target) self->PlayAdButtonAnimation(target.get());
      });
}

void PanelBase::Update() {
  if (playCount < 2) return;
  // Makes the call at the end of the second shrink return without starting a third pulse.
  canPlay = false;
  time += Time::Delta();
  if (time >= kPulseRest) {
    playCount = 0;
    time = 0;
    // Must be true again before the call below, which otherwise returns at once.
    canPlay = true;
    PlayAdButtonAnimation(obj1.get());
  }
}
