#include "battle/PlayerDamageAnim.h"

void PlayerDamageAnim::PlayDamagedEffect(qm::Color color) {
  qm::Image* image = damage_Image.get();
  if (!image) return;
  image->color = qm::Color(color.r, color.g, color.b, kFlashAlpha);
  // The fade restarts from full at every hit.
  tw.Stop();
  tw = qm::TweenFade(image, 0, flash_Speed);
}
