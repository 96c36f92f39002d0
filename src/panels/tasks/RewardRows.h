// Rows of the rank and achievement lists: a description, a title, the diamond reward on the
// claim button, a progress bar with its "(n/m)" text, an icon and the claimed mark.
#pragma once

#include <string>

#include "merge/ListRows.h"
#include "platform/core/Routine.h"
#include "platform/ui/UI.h"

namespace rewardrows {

inline constexpr const char* kButton = "GetButton";
inline constexpr float kListShowDelay = 0.22f;

// The texts that do not change.
void Fill(const qm::Entity* row, const std::string& description, const std::string& title, int diamonds);
// The bar at `done` / `need` (full once `done` reaches `need`), the text "(min(done, need)/need)".
// Returns whether the bar is full.
bool ShowProgress(const qm::Entity* row, int done, int need);
// A claimed row shows its mark instead of the button; an unclaimed one's button is `ready`
// or `notReady` by its bar.
void ShowClaim(const qm::Entity* row, bool claimed, bool full, const qm::Sprite& ready, const qm::Sprite& notReady);
void SetIcon(const qm::Entity* row, const qm::Sprite& sprite);

// Calls `claim` of `panel` with the pressed button when the row's claim button is clicked.
template <class Panel>
void BindClaim(qm::Entity* row, Panel* panel, void (Panel::*claim)(qm::Entity*)) {
  auto* button = rows::ChildOf<qm::Button>(row, kButton);
  if (!button) return;
  qm::Handle<Panel> self(panel);
  qm::Handle<qm::Entity> pressed(button->entity());
  button->onClick.AddListener([self, pressed, claim] {
    if (self && pressed) (self.get()->*claim)(pressed.get());
  });
}

// Hides the list, and after a moment shows it again scrolled back to its top.
qm::Routine ShowListAtTop(qm::Handle<qm::Transform> content);

}  // namespace rewardrows
