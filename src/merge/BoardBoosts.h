// What the board earns over time: the coin tick (every 1/speed seconds it pays the coins
// per second), the speed-up that doubles the ticks and the income boost that multiplies the
// income by 5, each counting its seconds down in the record (a start uses one second at
// once), and the falling coins of a running income boost.
#pragma once

#include "merge/MergePart.h"

namespace qm { class Entity; }
class MergeEffects;

class BoardBoosts : public MergePart {
 public:
  void ChangeSpeed(float value);
  void StartSpeedTime();
  void StopSpeedTime();
  void StartIncomeTime();
  void StopIncomeTime();
  // `seconds` more of the income boost (income × 5), started now; the read-outs follow
  // (FreshIncome, FreshRevenue).
  void GrantIncomeBoost(float seconds);
  // `seconds` more of the speed-up (two coin ticks a second), started now; the HUD's
  // countdown follows (FreshSpeedTime).
  void GrantSpeedUp(float seconds);
  // Shows or hides the falling coins of a running income boost.
  void PlayDropJinbi(bool on);
  // Coins per second of the board with the income card, without the income boost.
  [[nodiscard]] double FreshRevenue() const;

 protected:
  // The effects the falling coins come from; set once, when the controller is created.
  void DropCoinsFrom(MergeEffects& effects) { effects_ = &effects; }
  // Every frame: pays `perTick` coins each 1/speed seconds, then tells the quick buy whether
  // the coins cover `buyPrice`.
  void CoinTick(double dt, double perTick, double buyPrice);

 private:
  qm::Routine ShowTime();
  qm::Routine IncomeUpdate();

  MergeEffects* effects_ = nullptr;
  qm::Handle<qm::Entity> dropCoins_;  // the falling coins, made on first use
  double AddMoneytime = 0;             // seconds since the last coin tick
};
