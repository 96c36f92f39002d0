// The shop's gun-row rules by best gun level and quick-buy row, and where the list opens.
#include <gtest/gtest.h>

#include "merge/popups/StoreRows.h"

namespace {

using CompoundInterface::QuickBuyPool;
using StoreRows::GunOffer;
using StoreRows::Look;
using StoreRows::Price;

// Rows like the shipped table (best level 10: diamonds 8, coins 7 to 3, video 6; best
// level 6: diamonds 4, coins 3 to 1, video 2) and one odd row (best level 8: diamonds 6 and
// 7, coins up to 4, no video level).
QuickBuyPool Pool() {
  QuickBuyPool pool;
  pool.quickBuyPools.resize(50);
  for (int i = 0; i < 50; ++i) pool.quickBuyPools[static_cast<size_t>(i)].level = i + 1;
  auto set = [&pool](int best, std::vector<int> diamonds, std::vector<int> coins, int ad) {
    auto& row = pool.quickBuyPools[static_cast<size_t>(best - 1)];
    row.diamondBuy = std::move(diamonds);
    row.coinsBuy = std::move(coins);
    row.AdGift = ad;
  };
  set(6, {4}, {3, 2, 1}, 2);
  set(8, {6, 7}, {4, 3, 2, 1}, 0);
  set(10, {8}, {7, 6, 5, 4, 3}, 6);
  set(50, {48}, {47, 46, 45, 44, 43}, 46);
  return pool;
}

TEST(StoreRows, EachGunLevelIsOfferedAsTheQuickBuyRowOfTheBestLevelSays) {
  const QuickBuyPool pool = Pool();
  const GunOffer coins{Price::Coins, false, Look::Gold};
  const GunOffer free{Price::Free, false, Look::Ad};
  const GunOffer diamonds{Price::Diamonds, false, Look::Diamond};
  const GunOffer locked{Price::None, true, Look::Locked};
  struct Case {
    int best, level;
    GunOffer offer;
  } cases[] = {
      // Below best level 6 only level 1 is sold (the button keeps its picture).
      {5, 1, {Price::Coins, false, Look::Keep}},
      {5, 2, locked},
      {1, 50, locked},
      {6, 1, coins},
      {6, 2, free},
      {6, 3, coins},
      {6, 4, diamonds},
      {6, 5, locked},
      {6, 6, locked},
      {10, 1, coins},  // below the lowest coin level of the row, still sold for coins
      {10, 6, free},
      {10, 7, coins},
      {10, 8, diamonds},
      {10, 9, locked},
      {10, 10, locked},
      {10, 50, locked},
      {50, 46, free},
      {50, 48, diamonds},
      {50, 49, locked},
      // A level the row offers in no way shows no price; one in the diamond list above the
      // first diamond level keeps its diamond price under the lock.
      {8, 5, {}},
      {8, 6, diamonds},
      {8, 7, {Price::Diamonds, true, Look::Locked}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(StoreRows::OfferOf(c.level, c.best, &pool), c.offer) << "best " << c.best << ", level " << c.level;
}

TEST(StoreRows, TheListOpensWithTheFreeRowAtTheTop) {
  const QuickBuyPool pool = Pool();
  EXPECT_EQ(StoreRows::OpeningY(5, &pool), 0);
  EXPECT_EQ(StoreRows::OpeningY(6, &pool), 188);
  EXPECT_EQ(StoreRows::OpeningY(10, &pool), 188 * 5);
  EXPECT_EQ(StoreRows::OpeningY(50, &pool), 188 * 45);
  // The row of the best level by its index, whatever its own level column says.
  QuickBuyPool shifted = pool;
  shifted.quickBuyPools[9].level = 3;
  EXPECT_EQ(StoreRows::OpeningY(10, &shifted), 188 * 5);
}

}  // namespace
