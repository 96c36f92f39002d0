#include "merge/AirDrop.h"

#include "platform/Entity.h"
#include "platform/Transform.h"

void AirDrop::Reset() {
  for (qm::UiTransform* part : {parachute.get(), crate.get()}) {
    if (!part) continue;
    part->entity()->SetActive(false);
    part->SetAnchoredPosition({0, 0});
  }
}

void AirDrop::TrunOnParachute() {
  if (parachute) parachute->entity()->SetActive(true);
}
