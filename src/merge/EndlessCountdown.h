// The merge HUD's endless-mode countdown: the time until the endless mode opens, then the
// "ready" decoration of the language in use.
#pragma once

#include <vector>

#include "merge/HudPart.h"
#include "platform/io/DateTime.h"

namespace qm {
class Entity;
class Text;
}  // namespace qm

class EndlessCountdown : public HudPart {
 public:
  qm::Handle<qm::Text> EndlessTime;
  qm::Handle<qm::Entity> EndlessImage;
  std::vector<qm::Handle<qm::Entity>> Endless_en;
  qm::TimeSpan m_EndlesstimeSpan;
  bool UpdateEndlessTimeText = false;
  float Endlesstime = 0;

  // Refreshes the countdown; also called by the merge tutorial's end.
  void CheckEndlessMode();

 protected:
  // Every frame: the countdown.
  void UpdateEndlessTime();
};
