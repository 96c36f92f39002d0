// The shape check shared by the free-gift and air-drop tables: one row per best gun
// level, each naming two gun levels and the chance of the first.
#pragma once

#include <vector>

#include "framework/BowsPool.h"
#include "framework/TableCheck.h"

class GiftLevels {
 public:
  template <class Row>
  static void Check(const std::vector<Row>& rows) {
    TableCheck::RowCount(static_cast<int>(rows.size()), CompoundInterface::BowsPool::GunCount);
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
      const Row& r = rows[static_cast<size_t>(i)];
      TableCheck::Key(i, "gun_level", r.level, i + 1);
      TableCheck::Range(i, "random_level_01", r.randomLevel1, 1, CompoundInterface::BowsPool::GunCount);
      TableCheck::Range(i, "random_level_02", r.randomLevel2, 1, CompoundInterface::BowsPool::GunCount);
      TableCheck::Range(i, "random_weight_01", r.randomWeight, 0, 1);
    }
  }
};
