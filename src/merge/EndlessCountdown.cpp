/*
 * Chooses between a fixed text, a running countdown and the ready decoration, then ticks the
 * countdown. CheckEndlessMode derives the remaining span from the clock; UpdateEndlessTime only
 * subtracts seconds from it and returns to CheckEndlessMode when it runs out.
 */
#include "merge/EndlessCountdown.h"

#include <cstdio>
#include <string>

#include "framework/LanguageManager.h"
#include "framework/SaveDataCom.h"
#include "platform/core/Entity.h"
#include "platform/core/Time.h"
#include "platform/ui/UI.h"

using qm::DateTime;
using qm::TimeSpan;

namespace {
void ShowObject(qm::Entity* e, bool on) {
  if (e) e->SetShown(on);
}

// "hh:mm:ss" of a span's components; a span below zero reads zero.
std::string Clock(TimeSpan span) {
  if (span.Ticks() < 0) span = TimeSpan();
  char out[16];
  std::snprintf(out, sizeof out, "%02d:%02d:%02d", span.Hours(), span.Minutes(), span.Seconds());
  return out;
}
}  // namespace

void EndlessCountdown::CheckEndlessMode() {
  const SaveDataCom& save = SaveDataCom::Instance();
  const DateTime now = DateTime::Now();
  // With the time already past, HaveComputeEnterGame decides: false shows a still 24:00:00, true
  // falls through to the ready branch.
  if (save.EndlessAddTime < now && !save.HaveComputeEnterGame) {
    if (EndlessTime) EndlessTime->text = "24:00:00";
    UpdateEndlessTimeText = false;
  } else if (save.EndlessAddTime > now) {
    m_EndlesstimeSpan = save.EndlessAddTime - now;
    UpdateEndlessTimeText = true;
  } else {
    // The mode is ready: the countdown ends here instead of counting on past zero.
    UpdateEndlessTimeText = false;
    ShowObject(EndlessImage.get(), false);
    const bool chinese = LanguageManager::isChineseVersion;
    for (const qm::Handle<qm::Entity>& e : Endless_en) ShowObject(e.get(), !chinese);
    ShowObject(EndlessImage.get(), chinese);
  }
}

void EndlessCountdown::UpdateEndlessTime() {
  if (!UpdateEndlessTimeText) return;
  if (EndlessTime) EndlessTime->text = Clock(m_EndlesstimeSpan);
  Endlesstime += qm::Time::Delta();
  if (Endlesstime <= 1) return;
  m_EndlesstimeSpan = m_EndlesstimeSpan - TimeSpan::FromSeconds(1);
  Endlesstime = 0;
  // A span of zero is still shown as 00:00:00. The next step goes below zero and compares with the
  // clock again, which either ends the countdown or restarts it with the true remainder.
  if (m_EndlesstimeSpan.Ticks() < 0) CheckEndlessMode();
}
