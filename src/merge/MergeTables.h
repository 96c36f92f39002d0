// The sixteen tables of the merge board, loaded when the merge screen starts (with "zh"
// appended for the Chinese texts), and the income cards among the buff cards. A missing or
// damaged asset leaves its table unset.
#pragma once

#include <memory>
#include <vector>

#include "framework/AchievementPool.h"
#include "framework/AirDropPool.h"
#include "framework/BowsPool.h"
#include "framework/BuffCardPool.h"
#include "framework/DailyADPool.h"
#include "framework/DailyMissionPool.h"
#include "framework/FreeGiftPool.h"
#include "framework/FreeLevelUpPool.h"
#include "framework/LuckyWheelPool.h"
#include "framework/OfflineIncomePool.h"
#include "framework/PlayerLevelData.h"
#include "framework/QuickBuyPool.h"
#include "framework/RankRewardPool.h"
#include "framework/RankTaskPool.h"
#include "framework/SignInPool.h"
#include "framework/TimeItemPool.h"

class MergeTables {
 public:
  static constexpr const char* kTableFolder = "ComResources/Data/";

  std::shared_ptr<const CompoundInterface::BowsPool> bowsPool;
  std::shared_ptr<const CompoundInterface::SignInPool> SignInPool;
  std::shared_ptr<const CompoundInterface::AirDropPool> AirDropPool;
  std::shared_ptr<const CompoundInterface::FreeGiftPool> FreeGiftPool;
  std::shared_ptr<const CompoundInterface::BuffCardPool> BuffCardPool;
  std::shared_ptr<const CompoundInterface::QuickBuyPool> QuickBuyPool;
  std::shared_ptr<const CompoundInterface::TimeItemPool> TimeItemPool;
  std::shared_ptr<const CompoundInterface::LuckyWheelPool> LuckyWheelPool;
  std::shared_ptr<const CompoundInterface::FreeLevelUpPool> FreeLevelUpPool;
  std::shared_ptr<const CompoundInterface::AchievementPool> AchievementPool;
  std::shared_ptr<const CompoundInterface::PlayerLevelData> PlayerLevelData;
  std::shared_ptr<const CompoundInterface::DailyMissionPool> DailyMissionPool;
  std::shared_ptr<const CompoundInterface::OfflineIncomePool> OfflineIncomePool;
  std::shared_ptr<const CompoundInterface::RankRewardPool> RankRewardPool;
  std::shared_ptr<const CompoundInterface::RankTaskPool> RankTaskPool;
  std::shared_ptr<const CompoundInterface::DailyADPool> DailyADPool;

  std::vector<CompoundInterface::BuffCard> card1List;  // income cards, in table order

  // The gun table's row of gun `id`, or null (no table, or no such gun).
  [[nodiscard]] const CompoundInterface::Bow* GunRow(int id) const { return bowsPool ? bowsPool->Row(id) : nullptr; }

 protected:
  // Every table in the fixed order, then the income cards.
  void LoadTables();
};
