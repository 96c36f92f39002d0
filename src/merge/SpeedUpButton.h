// The merge HUD's speed-up button label: the countdown of a running speed-up, "x2" when none
// runs as the HUD starts, "×2" once one has ended.
#pragma once

#include "merge/HudPart.h"

namespace qm { class Text; }

class SpeedUpButton : public HudPart {
 public:
  qm::Handle<qm::Text> text_SpeedButton;

  // Restarts the label's routine (listener of FreshSpeedTime).
  void FreshSpeedTime();

 protected:
  // The label's routine, as the HUD starts.
  void StartSpeedButton();

 private:
  qm::Routine SetSpeedButtonShow();
};
