// The air-drop visual: a parachute over a crate. Both start hidden at the centre; an
// animation of the visual may open the parachute.
#pragma once

#include "platform/core/Script.h"

namespace qm { class UiTransform; }

class AirDrop : public qm::Script {
 public:
  qm::Handle<qm::UiTransform> parachute;
  qm::Handle<qm::UiTransform> crate;

  void Reset();
  void TrunOnParachute();
  void TurnOffParachute() {}

  void Start() override { Reset(); }
};
