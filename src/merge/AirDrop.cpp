/*
 * Hides and centres whichever of the two parts are set, and later shows the parachute alone on
 * request.
 */
#include "merge/AirDrop.h"

#include "platform/core/Entity.h"
#include "platform/core/Transform.h"

void AirDrop::Reset() {
  for (qm::UiTransform* part : {parachute.get(), crate.get()}) {
    if (!part) continue;
    part->entity()->SetShown(false);
    part->SetAnchorOffset({0, 0});
  }
}

void AirDrop::TrunOnParachute() {
  if (parachute) parachute->entity()->SetShown(true);
}
