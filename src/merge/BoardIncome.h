// What the board earns: the guns' coins per second, the income card's bonus and the two
// boosts. The controller's coin and offline sums and the HUD's rate all count with these.
#pragma once

#include <optional>
#include <vector>

#include "framework/BowsPool.h"
#include "framework/BuffCard.h"

namespace BoardIncome {

inline constexpr float kSpeedUp = 2;      // coin ticks per second during a speed-up
inline constexpr float kIncomeBoost = 5;  // income factor during an income boost
inline constexpr int kMaxIncomeCard = 8;  // the income card of the highest level

// Coins per second of the guns in `spaceUseList` (gun IDs; −1 and unknown IDs earn nothing,
// nor a gun whose box has not opened yet).
double GunsPerSecond(const CompoundInterface::BowsPool* pool, const std::optional<std::vector<int>>& spaceUseList);
// The income card's bonus as a fraction (0.2 for +20 %) at `card1Level` (1: no card).
float CardBonus(const std::vector<CompoundInterface::BuffCard>& incomeCards, int card1Level);

// The income factor with the income boost on (a boost does not add to a running one), and
// with it off again.
[[nodiscard]] inline float WithIncomeBoost(float income) {
  return income < kIncomeBoost ? income + (kIncomeBoost - 1) : income;
}
[[nodiscard]] inline float WithoutIncomeBoost(float income) {
  return income >= kIncomeBoost ? income - (kIncomeBoost - 1) : income;
}

}  // namespace BoardIncome
