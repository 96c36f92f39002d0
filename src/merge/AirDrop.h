// The air-drop visual: a parachute over a crate. Both start hidden at the centre; an
// animation of the visual may open the parachute.
#pragma once

#include "platform/MonoBehaviour.h"

namespace qm { class RectTransform; }

class AirDrop : public qm::MonoBehaviour {
 public:
  qm::Handle<qm::RectTransform> parachute;
  qm::Handle<qm::RectTransform> crate;

  void Reset();
  void TrunOnParachute();
  void TurnOffParachute() {}

  void Start() override { Reset(); }
};
