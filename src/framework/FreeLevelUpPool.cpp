/*
 * Builds the level-up chances from imported rows and checks their number and value ranges.
 */
#include "framework/FreeLevelUpPool.h"

#include "framework/BowsPool.h"
#include "framework/RecordImport.h"
#include "framework/TableCheck.h"
#include "framework/TableLoader.h"

namespace CompoundInterface {

FreeLevelUpPool::FreeLevelUpPool(const TableRows& allData)
    : freeLevelUpDatas(RecordImport::Rows<FreeLevelUpData>(allData)) {}

std::optional<FreeLevelUpPool> FreeLevelUpPool::Load(const std::string& resourcePath) {
  return TableLoader::Load<FreeLevelUpPool>(resourcePath);
}

void FreeLevelUpPool::Validate() const {
  // At least four rows, so indices 0 to 3 exist; more are accepted and checked too.
  TableCheck::RowCountAtLeast(static_cast<int>(freeLevelUpDatas.size()), 4);
  for (int i = 0; i < static_cast<int>(freeLevelUpDatas.size()); ++i) {
    const FreeLevelUpData& f = freeLevelUpDatas[static_cast<size_t>(i)];
    TableCheck::Range(i, "freelevelup_chance", f.levelupchance, 0, 1);
    // Zero is allowed, and the upper bound follows BowsPool::GunCount, so it moves with the number
    // of guns.
    TableCheck::Range(i, "plus_level", f.pluslevel, 0, BowsPool::GunCount - 1);
  }
}

}  // namespace CompoundInterface
