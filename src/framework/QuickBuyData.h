// What can be bought how, for one best gun level (row = best level − 1).
#pragma once

#include <vector>

#include "framework/TableRow.h"

namespace CompoundInterface {

class QuickBuyData {
 public:
  int level = 0;                // best gun level
  std::vector<int> diamondBuy;  // gun levels sold for diamonds
  std::vector<int> coinsBuy;    // gun levels sold for coins, highest first
  int AdGift = 0;               // gun level free for a video

  QuickBuyData() = default;
  // Import of one row (column name to cell text).
  explicit QuickBuyData(const TableRow& data);
};

}  // namespace CompoundInterface
