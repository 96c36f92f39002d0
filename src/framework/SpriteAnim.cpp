/*
 * Runs the frame animation as a named routine, stopped before each start so that two never drive
 * the same image.
 */
#include "framework/SpriteAnim.h"

#include "platform/core/Entity.h"
#include "platform/ui/UI.h"

using namespace qm;

namespace {
const char* const kRoutine = "Frames";
}

void SpriteAnim::OnEnable() { PlayAnimation(); }

void SpriteAnim::PlayAnimation() {
  if (!image) image = Get<Image>();
  StopRoutine(kRoutine);
  StartRoutine(kRoutine, Frames());
}

Routine SpriteAnim::Frames() {
  for (;;) {
    if (image) image->entity()->SetShown(true);
    for (int i = 0; i < AnimationAmount(); ++i) {
      if (image) image->sprite = animationSprites[static_cast<size_t>(i)];
      co_await WaitSeconds(Speed);
    }
    // A single run ends here with the last picture still on the image.
    if (isonce) co_return;
    co_await WaitSeconds(TimeSpan);
  }
}
