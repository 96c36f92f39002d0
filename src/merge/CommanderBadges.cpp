/*
 * Shows or hides the two buttons with their child marks; a missing button or child is passed over.
 */
#include "merge/CommanderBadges.h"

#include "framework/GameManager.h"
#include "platform/core/Entity.h"
#include "platform/ui/UI.h"

namespace {
void ShowChild(const qm::Handle<qm::Entity>& button, const char* name, bool on) {
  if (qm::Transform* t = button ? button->transform()->Find(name) : nullptr) t->entity()->SetShown(on);
}
}  // namespace

void CommanderBadges::ShowRankTask(int phase) {
  // The phase is stored before the checks, so it is kept even without a button.
  if (GameManager::Instance) GameManager::Instance->TaskRankPhase = phase;
  if (!btn_Task || phase < 0 || phase > 3) return;
  btn_Task->SetShown(phase != 0);
  ShowChild(btn_Task, "1", phase == 1);
  ShowChild(btn_Task, "2", phase == 2);
}

void CommanderBadges::ShowRank(int index, bool dot) {
  if (!btn_Rank) return;
  if (index <= 0) {
    btn_Rank->SetShown(false);
    return;
  }
  btn_Rank->SetShown(true);
  // Index 1 takes badge 0, and an index beyond the list leaves the present picture in place.
  const auto badge = static_cast<size_t>(index - 1);
  if (auto* image = btn_Rank->Get<qm::Image>(); image && badge < RankSpriteList.size())
    image->sprite = RankSpriteList[badge];
  ShowChild(btn_Rank, "redPoint", dot);
  ShowChild(btn_Rank, "info", !dot);
}
