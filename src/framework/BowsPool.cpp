/*
 * Turns table rows into gun records, finds them by id and checks their shape. Row answers an id
 * out of range with null, while Validate indexes the rows directly.
 */
#include "framework/BowsPool.h"

#include "framework/RecordImport.h"
#include "framework/TableCheck.h"
#include "framework/TableLoader.h"
#include "framework/TableNumber.h"

namespace CompoundInterface {

BowsPool::BowsPool(const TableRows& allData) : allBows(RecordImport::Rows<Bow>(allData)) {}

const Bow* BowsPool::Row(int id) const {
  if (id < 0 || id >= static_cast<int>(allBows.size())) return nullptr;
  return &allBows[static_cast<size_t>(id)];
}

std::optional<BowsPool> BowsPool::Load(const std::string& resourcePath) {
  return TableLoader::Load<BowsPool>(resourcePath);
}

void BowsPool::Validate() const {
  // The loop below indexes GunCount rows without a bounds check, so the count has to be settled
  // first.
  TableCheck::RowCount(static_cast<int>(allBows.size()), GunCount);
  for (int i = 0; i < GunCount; ++i) {
    const Bow& b = allBows[static_cast<size_t>(i)];
    // Id 0 must carry level 1 and id 49 level 50, which keeps id = level − 1 true.
    TableCheck::Key(i, "gun_level", b.level, i + 1);
    TableCheck::Require(TableNumber::IsMoneyText(b.planePrice), i, "gun_price",
                        "\"" + b.planePrice + "\" is not a money text");
    TableCheck::Require(b.revenuecycle > 0, i, "revenue_cycle", "must be above 0");
  }
}

}  // namespace CompoundInterface
