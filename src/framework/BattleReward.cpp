#include "framework/BattleReward.h"

#include "framework/GameManager.h"
#include "framework/SaveDataCom.h"
#include "framework/Wallet.h"

namespace BattleReward {

namespace {
// A won campaign level pays from level 2 on (NowLevel already raised); the tutorial's
// battle, endless and collection-book battles pay no campaign diamond.
bool WonPayingLevel() {
  const GameManager* game = GameManager::Instance.get();
  return game && game->IsVictory && !game->isWuJin && !game->isBook && SaveDataCom::Instance().NowLevel >= 2;
}
}  // namespace

void RaiseLevel() {
  SaveDataCom& save = SaveDataCom::Instance();
  if (save.NowLevel < kLastLevel) save.NowLevel += 1;
  if (WonPayingLevel()) Wallet::Owe(kCampaignDiamonds);
}

void Double() {
  GameManager* game = GameManager::Instance.get();
  if (!game || game->ClickDouble) return;  // one video doubles the one reward
  game->ClickDouble = true;
  if (WonPayingLevel()) Wallet::Owe(kCampaignDiamonds);
}

}  // namespace BattleReward
