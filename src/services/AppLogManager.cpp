/*
 * Connects the game's coin hook to the analytics sink, turning each coin change into a typed
 * record.
 */
#include "services/AppLogManager.h"

#include "framework/ServiceHooks.h"

namespace {
// One body serves both record types, which must share the same four coin fields.
template <class Record>
void LogCoins(const std::string& currency, const std::string& reason, double amount, double left) {
  AppLogManager* log = AppLogManager::Instance();
  if (!log) return;
  Record record;
  record.coin_type = currency;
  record.method = reason;
  record.coin_num = amount;
  record.coin_left = left;
  log->CallAppLog(record);
}
}  // namespace

void AppLogManager::OnCreate() {
  instance = this;
  // Captures nothing and finds the manager at call time, so a call after its destruction just
  // returns.
  ServiceHooks::Get().logCoins = [](bool earned, const std::string& currency, const std::string& reason,
                                    double amount, double left) {
    if (earned)
      LogCoins<gt_get_coins>(currency, reason, amount, left);
    else
      LogCoins<gt_cost_coins>(currency, reason, amount, left);
  };
}

void AppLogManager::Start() { GunAbcVersion = std::string(kGunAbcVersion); }

void AppLogManager::OnDestroy() {
  // A newer manager may have taken the slot; only the owner clears it.
  if (instance.get() == this) instance = nullptr;
}
