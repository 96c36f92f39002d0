#include "merge/BattleReturn.h"

#include <algorithm>

#include "framework/GameManager.h"
#include "framework/SaveDataCom.h"
#include "framework/Wallet.h"
#include "merge/ComposeGameController.h"

using qm::DateTime;

// Whatever the save owes is paid here, the won level's diamonds with the rest; an endless
// battle's diamonds join the debt first.
bool BattleReturn::PayBattleReturn() {
  SaveDataCom& save = SaveDataCom::Instance();
  GameManager* game = GameManager::Instance.get();
  ComposeGameController* controller = ComposeGameController::Instance();
  const bool endless = game && !game->isBook && game->isWuJin;
  const int endlessPaid = endless ? (game->ClickDouble ? 3 : 1) * game->EndlessDiamondReward : 0;
  if (endless) {
    Wallet::Owe(std::max(0, endlessPaid));
    game->EndlessDiamondReward = 0;
  }
  const bool flying = controller && save.NeedSendDiamondNum > 0;
  if (flying) controller->PayOwedDiamonds(save.NeedSendDiamondNum);
  if (endless)
    Wallet::Record(Currency::Diamonds, endlessPaid, game->ClickDouble ? "无尽双倍奖励" : "无尽单倍奖励");
  if (game) game->ClickDouble = false;  // one video doubles the one reward it was shown for
  if (!save.IsFromLevel) return flying;
  save.IsFromLevel = false;
  // Seconds the offline income of this start paid already are not paid again.
  DateTime now = DateTime::Now();
  if (controller && controller->offlinePaidFrom) now = std::min(now, *controller->offlinePaidFrom);
  const double seconds = std::max(0.0, (now - save.StartLevelTime).TotalSeconds());
  TimeInLevel = static_cast<float>(static_cast<long long>(seconds));
  Wallet::EarnQuietly(Currency::Coins, save.IncomeForSecond * TimeInLevel);
  // The battle's seconds are paid up to now: an absence counted later starts here.
  save.LastOpenGameTime = std::max(save.LastOpenGameTime, DateTime::Now());
  return flying;
}
