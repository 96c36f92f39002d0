#include "merge/AirDrop.h"

#include "platform/GameObject.h"
#include "platform/Transform.h"

void AirDrop::Reset() {
  for (qm::RectTransform* part : {parachute.get(), crate.get()}) {
    if (!part) continue;
    part->gameObject()->SetActive(false);
    part->anchoredPosition = {0, 0};
  }
}

void AirDrop::TrunOnParachute() {
  if (parachute) parachute->gameObject()->SetActive(true);
}
