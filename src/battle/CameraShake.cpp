/*
 * Passes a shake request to the linked motion player, if any.
 */
#include "battle/CameraShake.h"

void CameraShake::ShakeCamera() {
  if (CamerShakeAnimator) CamerShakeAnimator->Raise(kTrigger);
}
