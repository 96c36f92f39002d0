// The showcase's touch area: a press on it lets the showcase turn with the finger.
#pragma once

#include "platform/ui/PointerRouter.h"
#include "platform/core/Script.h"

class Clickable : public qm::Script, public qm::PointerDownTarget {
 public:
  void OnPointerDown(qm::PointerInfo& e) override;
};
