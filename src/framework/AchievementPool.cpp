/*
 * Builds the achievement list from table rows and checks it. The constructor converts each row
 * through AchievementData, Load leaves the reading to TableLoader, and Validate rejects an empty
 * table or unusable values.
 */
#include "framework/AchievementPool.h"

#include "framework/BowsPool.h"
#include "framework/RecordImport.h"
#include "framework/TableCheck.h"
#include "framework/TableLoader.h"

namespace CompoundInterface {

AchievementPool::AchievementPool(const TableRows& allData)
    : achievementDatas(RecordImport::Rows<AchievementData>(allData)) {}

std::optional<AchievementPool> AchievementPool::Load(const std::string& resourcePath) {
  return TableLoader::Load<AchievementPool>(resourcePath);
}

void AchievementPool::Validate() const {
  TableCheck::RowCountAtLeast(static_cast<int>(achievementDatas.size()), 1);
  for (int i = 0; i < static_cast<int>(achievementDatas.size()); ++i) {
    const AchievementData& a = achievementDatas[static_cast<size_t>(i)];
    TableCheck::Range(i, "accept_gun_level", a.unlockLevel, 1, BowsPool::GunCount);
    // A row with getNum 0 would ask for no merges at all, so it is refused.
    TableCheck::Require(a.getNum >= 1, i, "getNum", "must be at least 1");
  }
}

}  // namespace CompoundInterface
