// The merge controller's part of the daily gifts: the day reset of the video-gift ladder
// and the drone-gift popup.
#include "framework/GameManager.h"
#include "framework/PanelManager.h"
#include "framework/SaveDataCom.h"
#include "merge/CalendarDay.h"
#include "merge/ComposeGameController.h"

namespace {
constexpr int kDroneDaysOffered = 2;  // above this the drone gift is done
}

void ComposeGameController::ResetDailyAD() {
  SaveDataCom& save = SaveDataCom::Instance();
  if (IsNewCalendarDay(save.LastGetDailyRewardDay, qm::DateTime::Now())) save.AdGiftIndex = 1;
}

// At most once per run, on a calendar day other than the last claim's (the year counts).
void ComposeGameController::CheckShowPetPanel() {
  const SaveDataCom& save = SaveDataCom::Instance();
  if (is_show_offline || save.SignPetWolfDay > kDroneDaysOffered) return;
  GameManager* game = GameManager::Instance.get();
  if (!game || game->isHaveShowWuRenJiPanel) return;
  if (!IsNewCalendarDay(save.LastSignWolfDay, qm::DateTime::Now()) || save.NowLevel <= 0 || !save.HaveComputeEnterGame)
    return;
  game->isHaveShowWuRenJiPanel = true;
  PanelManager::Instance()->PushPanel(ComPanelType::WuRenJiPanel);
}
