#include "framework/SpriteAnim.h"

#include "platform/Entity.h"
#include "platform/UI.h"

using namespace qm;

namespace {
const char* const kRoutine = "Frames";
}

void SpriteAnim::OnEnable() { PlayAnimation(); }

void SpriteAnim::PlayAnimation() {
  if (!image) image = GetComponent<Image>();
  StopRoutine(kRoutine);
  StartRoutine(kRoutine, Frames());
}

Routine SpriteAnim::Frames() {
  for (;;) {
    if (image) image->entity()->SetActive(true);
    for (int i = 0; i < AnimationAmount(); ++i) {
      if (image) image->sprite = animationSprites[static_cast<size_t>(i)];
      co_await WaitSeconds(Speed);
    }
    if (isonce) co_return;
    co_await WaitSeconds(TimeSpan);
  }
}
