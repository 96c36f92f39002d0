/*
 * Builds the wheel's prize list from imported rows or a table asset and checks its size and
 * weights.
 */
#include "framework/LuckyWheelPool.h"

#include <string>

#include "framework/RecordImport.h"
#include "framework/TableCheck.h"
#include "framework/TableLoader.h"

namespace CompoundInterface {

LuckyWheelPool::LuckyWheelPool(const TableRows& allData)
    : luckyWheelDatas(RecordImport::Rows<LuckyWheelData>(allData)) {}

std::optional<LuckyWheelPool> LuckyWheelPool::Load(const std::string& resourcePath) {
  return TableLoader::Load<LuckyWheelPool>(resourcePath);
}

void LuckyWheelPool::Validate() const {
  TableCheck::RowCount(static_cast<int>(luckyWheelDatas.size()), PrizeCount);
  int sum = 0;
  for (int i = 0; i < PrizeCount; ++i) {
    int p = luckyWheelDatas[static_cast<size_t>(i)].probability;
    // Checked per row because the sum alone would accept weights such as 120 and -20.
    TableCheck::Range(i, "probability", p, 0, 100);
    sum += p;
  }
  // Draws run from 1 to 100, so the weights must cover exactly that span.
  TableCheck::Require(sum == 100, -1, "probability", "the weights add up to " + std::to_string(sum) + ", not 100");
}

}  // namespace CompoundInterface
