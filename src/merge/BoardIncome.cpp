/*
 * Adds up what the opened guns earn and looks up the income card's bonus; nothing is stored here.
 */
#include "merge/BoardIncome.h"

#include <algorithm>

#include "merge/BoxScript.h"

namespace BoardIncome {

double GunsPerSecond(const CompoundInterface::BowsPool* pool, const std::optional<std::vector<int>>& spaceUseList) {
  double sum = 0;
  if (pool && spaceUseList)
    for (size_t i = 0; i < spaceUseList->size(); ++i)
      if (const CompoundInterface::Bow* row = pool->Row((*spaceUseList)[i]); row && !BoxScript::Covers(static_cast<int>(i)))
        sum += row->profitPerSecond;
  return sum;
}

float CardBonus(const std::vector<CompoundInterface::BuffCard>& incomeCards, int card1Level) {
  if (card1Level <= 1 || incomeCards.empty()) return 0;
  // With ten entries, level 2 reads entry 1 and level 12 is held at entry 8; a shorter table ends
  // at its own last entry.
  const int last = std::min(kMaxIncomeCard, static_cast<int>(incomeCards.size()) - 1);
  const int index = std::clamp(card1Level - 1, 0, last);
  return 0.01f * incomeCards[static_cast<size_t>(index)].discount;
}

}  // namespace BoardIncome
