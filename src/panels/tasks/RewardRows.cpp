/*
 * Fills and updates the rows built by BuildRewardRow, finding each part by its child path. Fill
 * and SetIcon set what stays fixed; ShowProgress returns whether the goal is reached, and callers
 * pass that on to ShowClaim.
 */
#include "panels/tasks/RewardRows.h"

#include <algorithm>

namespace rewardrows {

void Fill(const qm::Entity* row, const std::string& description, const std::string& title, int diamonds) {
  rows::SetText(row, "Description", description);
  rows::SetText(row, "ItemName", title);
  rows::SetText(row, "GetButton/DiamondImage/BuyDiamondText", std::to_string(diamonds));
}

bool ShowProgress(const qm::Entity* row, int done, int need) {
  const bool full = done >= need;
  // 3 of 5 gives 0.6 and "(3/5)"; 7 of 5 gives 1 and "(5/5)". A need of 0 never reaches the
  // division.
  const float value = full || need <= 0 ? 1.0f : static_cast<float>(std::max(done, 0)) / static_cast<float>(need);
  if (auto* bar = rows::ChildOf<qm::Slider>(row, "Slider")) bar->SetValue(value);
  rows::SetText(row, "Slider/PercentText",
                "(" + std::to_string(std::clamp(done, 0, std::max(need, 0))) + "/" + std::to_string(need) + ")");
  return full;
}

void ShowClaim(const qm::Entity* row, bool claimed, bool full, const qm::Sprite& ready, const qm::Sprite& notReady) {
  rows::Show(row, "HaveGet", claimed);
  rows::Show(row, kButton, !claimed);
  // The button is hidden by now, so its sprite no longer matters.
  if (claimed) return;
  if (auto* face = rows::ChildOf<qm::Image>(row, kButton)) face->sprite = full ? ready : notReady;
}

void SetIcon(const qm::Entity* row, const qm::Sprite& sprite) {
  if (auto* icon = rows::ChildOf<qm::Image>(row, "Icon")) icon->sprite = sprite;
}

qm::Routine ShowListAtTop(qm::Handle<qm::Transform> content) {
  if (!content) co_return;
  content->entity()->SetShown(false);
  co_await qm::WaitSeconds(kListShowDelay);
  // The list may have been destroyed during the wait, so the handle is tested again.
  if (!content) co_return;
  content->entity()->SetShown(true);
  const qm::Vec3 p = content->localPosition();
  content->SetLocalPosition({p.x, 0, 0});
}

}  // namespace rewardrows
