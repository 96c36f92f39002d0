/*
 * Builds the gun list from an imported table and checks that the gun with id n sits at index n -
 * 1, so id 50 is found at 49.
 */
#include "framework/GunTypePool.h"

#include "framework/RecordImport.h"
#include "framework/TableCheck.h"
#include "framework/TableLoader.h"

GunTypePool::GunTypePool(const TableRows& allData) : gunTypeDatas(RecordImport::Rows<GunTypeData>(allData)) {}

std::optional<GunTypePool> GunTypePool::Load(const std::string& resourcePath) {
  return TableLoader::Load<GunTypePool>(resourcePath);
}

void GunTypePool::Validate() const {
  // Counted first, because the loop reads 50 rows without a bounds test.
  TableCheck::RowCount(static_cast<int>(gunTypeDatas.size()), GunCount);
  for (int i = 0; i < GunCount; ++i) {
    const GunTypeData& g = gunTypeDatas[static_cast<size_t>(i)];
    TableCheck::Key(i, "Id", g.id, i + 1);
    TableCheck::Require(g.bulletCount >= 1, i, "BulletCount", "must be at least 1");
    TableCheck::Require(g.speed > 0, i, "Speed", "must be above 0");
  }
}
