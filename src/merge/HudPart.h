// What every part of the merge HUD shares: the HUD's script, which runs the part's routines
// and whose handle tells a tween callback that the HUD is still there; the merge-tutorial
// guard; the click sound; opening a popup.
#pragma once

#include "framework/ComPanelType.h"
#include "platform/core/Object.h"
#include "platform/core/Script.h"

class HudPart {
 public:
  // The HUD that carries this part; set once, when the HUD is created.
  void AttachTo(qm::Script& host) { host_ = &host; }

  // Pushes a popup with the base opening (once = false).
  static void OpenPanel(ComPanelType panelType);

 protected:
  [[nodiscard]] qm::Script& host() const { return *host_; }
  // Reads null once the HUD is gone: tween and delayed callbacks check it first.
  [[nodiscard]] qm::Handle<qm::Script> alive() const { return qm::Handle<qm::Script>(host_); }

  // Most HUD buttons do nothing until the merge tutorial is done.
  [[nodiscard]] static bool TutorialDone();
  static void PlayClick();

 private:
  qm::Script* host_ = nullptr;
};
