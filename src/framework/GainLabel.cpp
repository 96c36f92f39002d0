#include "framework/GainLabel.h"

#include <algorithm>

#include "platform/core/Entity.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/ui/UI.h"

namespace {
constexpr float kFadeShare = 0.4f;  // the last part of its time, in which it fades
}

void GainLabel::OnCreate() {
  text_ = Get<qm::Text>();
  if (qm::UiTransform* rt = entity()->uiTransform()) home_ = rt->anchorOffset();
  if (text_) alpha_ = text_->color.a;
}

void GainLabel::OnEnable() { Restart(); }

// Hidden early (its screen closed), it waits at home for the next time.
void GainLabel::OnDisable() { Pose(0); }

void GainLabel::Restart() {
  age_ = 0;
  shown_ = text_ ? text_->text : std::string();
  Pose(0);
}

void GainLabel::Pose(float age) {
  const float t = seconds > 0 ? std::clamp(age / seconds, 0.0f, 1.0f) : 1.0f;
  if (qm::UiTransform* rt = entity()->uiTransform()) rt->SetAnchorOffset({home_.x, home_.y + rise * t});
  if (text_) {
    const float fade = std::clamp((1 - t) / kFadeShare, 0.0f, 1.0f);
    text_->color.a = alpha_ * fade;
  }
}

void GainLabel::Update() {
  if (text_ && text_->text != shown_) Restart();
  age_ += qm::Time::Delta();
  if (age_ >= seconds) {
    entity()->SetShown(false);
    return;
  }
  Pose(age_);
}
