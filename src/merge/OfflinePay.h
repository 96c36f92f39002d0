// Offline income: what the board earned while the game was away (by the offline table's
// rows, at most 24 h), offered in the offline popup, and the gift boxes on the free spaces
// after more than 300 s away (once per run). Focus changes mark the leave time and count an
// absence again on return.
#pragma once

#include <optional>

#include "merge/MergePart.h"
#include "platform/io/DateTime.h"

class BoardBoosts;
class RewardQueues;

class OfflinePay : public MergePart {
 public:
  double offlineMoney = 0;
  // The leave time whose absence this controller paid as offline income, if it did.
  std::optional<qm::DateTime> offlinePaidFrom;
  bool is_show_offline = false;
  bool isFirst = false;

  // Offline income since the leave time (pushed to the offline popup) and, on the first
  // return of the run after more than 300 s, gift boxes on the free spaces.
  void ComputeOfflineTime();

 protected:
  // The board's revenue and its free spaces; set once, when the controller is created.
  void CountWith(const BoardBoosts& boosts, const RewardQueues& queues) {
    boosts_ = &boosts;
    queues_ = &queues;
  }
  // Lost: the leave time. Regained: offline income again, unless the offline popup is up.
  void FocusChanged(bool hasFocus);

 private:
  qm::Routine CheckOfflineGun();

  const BoardBoosts* boosts_ = nullptr;
  const RewardQueues* queues_ = nullptr;
};
