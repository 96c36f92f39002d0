/*
 * Builds the offers from table rows and checks that there is one for each gun level, in order, and
 * that the levels they name exist.
 */
#include "framework/QuickBuyPool.h"

#include "framework/BowsPool.h"
#include "framework/RecordImport.h"
#include "framework/TableCheck.h"
#include "framework/TableLoader.h"

namespace CompoundInterface {

QuickBuyPool::QuickBuyPool(const TableRows& allData) : quickBuyPools(RecordImport::Rows<QuickBuyData>(allData)) {}

std::optional<QuickBuyPool> QuickBuyPool::Load(const std::string& resourcePath) {
  return TableLoader::Load<QuickBuyPool>(resourcePath);
}

void QuickBuyPool::Validate() const {
  TableCheck::RowCount(static_cast<int>(quickBuyPools.size()), BowsPool::GunCount);
  for (int i = 0; i < static_cast<int>(quickBuyPools.size()); ++i) {
    const QuickBuyData& q = quickBuyPools[static_cast<size_t>(i)];
    // Row 0 belongs to best gun level 1, so an offer can be found by index without a search.
    TableCheck::Key(i, "gun_level", q.level, i + 1);
    TableCheck::Require(!q.coinsBuy.empty() && q.coinsBuy.size() <= 5, i, "coin_buy", "must list 1 to 5 gun levels");
    for (int level : q.coinsBuy) TableCheck::Range(i, "coin_buy", level, 1, BowsPool::GunCount);
    // The shop reads the first diamond level once the best gun is level 6.
    TableCheck::Require(i < 5 || !q.diamondBuy.empty(), i, "diamond_buy", "must list a gun level");
    // Rows 0 to 4, for best gun levels 1 to 5, may have an empty list, and the loop then checks
    // nothing.
    for (int level : q.diamondBuy) TableCheck::Range(i, "diamond_buy", level, 1, BowsPool::GunCount);
    TableCheck::Range(i, "AD_gift", q.AdGift, 1, BowsPool::GunCount);
  }
}

}  // namespace CompoundInterface
