#include "merge/PiggyBankButton.h"

#include <algorithm>
#include <string>

#include "framework/ComEventCenter.h"
#include "framework/LanguageManager.h"
#include "framework/LoadSceneManager.h"
#include "framework/SaveDataCom.h"
#include "merge/CalendarDay.h"
#include "merge/ComposeGameController.h"
#include "platform/core/Entity.h"
#include "platform/ui/UI.h"
#include "services/LogServerManager.h"

namespace {
constexpr int kFullKills = 300;
constexpr int kDailyClaims = 3;
constexpr int kVideoCode = 15;
const qm::DateTime kFirstRunDate(2019, 1, 1);

void Tip(const std::string& text) { ComEventCenter::Broadcast(ComEventTypeEnum::ShowTips, text); }

// The claims of the day: 3 again on a later calendar day (the stored day stays, so the
// test holds until the next payout); never below 0 or above 3, also with the clock set back.
void ResetCunQianClaims(SaveDataCom& save) {
  const qm::DateTime now = qm::DateTime::Now();
  if (save.LastGetCunQianRewardDay == kFirstRunDate) save.LastGetCunQianRewardDay = now;
  if (IsNewCalendarDay(save.LastGetCunQianRewardDay, now)) save.CunQianRewardTimes = kDailyClaims;
  save.CunQianRewardTimes = std::clamp(save.CunQianRewardTimes, 0, kDailyClaims);
  save.KillZombieNum = std::clamp(save.KillZombieNum, 0, kFullKills);
}
}  // namespace

void PiggyBankButton::CheckCunQianGuan() {
  SaveDataCom& save = SaveDataCom::Instance();
  ResetCunQianClaims(save);
  const std::string claims = std::to_string(save.CunQianRewardTimes) + "/3";
  if (CunQianImage) CunQianImage->fillAmount = static_cast<float>(save.KillZombieNum) / kFullKills;
  if (save.CunQianRewardTimes <= 0) {
    if (CunQianMovieImage) CunQianMovieImage->SetShown(false);
    if (KillNumText) KillNumText->entity()->SetShown(false);
    if (KillRewardNumText) KillRewardNumText->text = LanguageManager::isChineseVersion ? "明日重置" : "Tomorrow Reset";
    return;
  }
  if (KillNumText) {
    KillNumText->entity()->SetShown(true);
    KillNumText->text = "[" + std::to_string(save.KillZombieNum) + "/300]";
  }
  if (CunQianMovieImage) CunQianMovieImage->SetShown(save.KillZombieNum >= kFullKills);
  if (KillRewardNumText) KillRewardNumText->text = claims;
}

void PiggyBankButton::GetCunQianReward() {
  SaveDataCom& save = SaveDataCom::Instance();
  ResetCunQianClaims(save);
  if (save.CunQianRewardTimes <= 0) {
    Tip(LoadSceneManager::GetCunQianNoTimes());
  } else if (save.KillZombieNum >= kFullKills) {
    OpenPanel(ComPanelType::PigPanel);
    return;
  } else {
    Tip(LoadSceneManager::GetCunQianNoAchieve());
  }
  if (LogServerManager* log = LogServerManager::Instance()) log->LogClickCunQian();
}

// Pays a piggy video once, and only while the bank is full and a claim is left today (the
// day is tested again now, so a popup opened before midnight pays by today's claims).
void PiggyBankButton::CunQianRewardCallBack() {
  if (!CunQianVideo.TakeReward()) return;
  SaveDataCom& save = SaveDataCom::Instance();
  ResetCunQianClaims(save);
  CunQianPaid = true;
  if (save.CunQianRewardTimes <= 0 || save.KillZombieNum < kFullKills) {
    CheckCunQianGuan();
    return;
  }
  ComposeGameController* controller = ComposeGameController::Instance();
  const double coins = controller ? controller->TotalMoney * 3600 : 0;  // an hour of income
  if (controller) controller->AddCoins(coins, "金猪奖励");
  ComEventCenter::Broadcast(ComEventTypeEnum::addRewardParPanel, 1);
  save.KillZombieNum = 0;
  save.CunQianRewardTimes -= 1;
  save.LastGetCunQianRewardDay = qm::DateTime::Now();
  if (controller) controller->ShowCoinGain(coins);
  CheckCunQianGuan();
}

void PiggyBankButton::AskCunQianVideo() { CunQianVideo.Ask(kVideoCode); }
