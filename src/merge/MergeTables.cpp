/*
 * Loads the merge board's tables, one asset each, then picks the income cards out of the buff
 * cards. A table that fails to load becomes a null pointer, so users test it before reading.
 * Loading again replaces the tables and rebuilds the card list.
 */
#include "merge/MergeTables.h"

#include <optional>
#include <string>

#include "framework/LanguageManager.h"
#include "framework/TableLoader.h"

using namespace CompoundInterface;

namespace {
template <class Table>
std::shared_ptr<const Table> LoadTable(const char* name) {
  std::string path = std::string(MergeTables::kTableFolder) + name;
  // "BowsPool" becomes "ComResources/Data/BowsPoolzh" for Chinese. The flag is read at load time,
  // so a language change reaches the tables only with the next load.
  if (LanguageManager::isChineseVersion) path += "zh";
  std::optional<Table> table = TableLoader::TryLoad<Table>(path);
  if (!table) return nullptr;
  return std::make_shared<const Table>(std::move(*table));
}
}  // namespace

void MergeTables::LoadTables() {
  bowsPool = LoadTable<BowsPool>("BowsPool");
  // The type is qualified because the member of the same name hides it inside this class.
  SignInPool = LoadTable<CompoundInterface::SignInPool>("SignInPool");
  AirDropPool = LoadTable<CompoundInterface::AirDropPool>("AirDropPool");
  FreeGiftPool = LoadTable<CompoundInterface::FreeGiftPool>("FreeGiftPool");
  BuffCardPool = LoadTable<CompoundInterface::BuffCardPool>("BuffCardPool");
  QuickBuyPool = LoadTable<CompoundInterface::QuickBuyPool>("QuickBuyPool");
  TimeItemPool = LoadTable<CompoundInterface::TimeItemPool>("TimeItemPool");
  LuckyWheelPool = LoadTable<CompoundInterface::LuckyWheelPool>("LuckyWheelPool");
  AchievementPool = LoadTable<CompoundInterface::AchievementPool>("AchievementPool");
  FreeLevelUpPool = LoadTable<CompoundInterface::FreeLevelUpPool>("FreeLevelUpPool");
  PlayerLevelData = LoadTable<CompoundInterface::PlayerLevelData>("PlayerLevelData");
  DailyMissionPool = LoadTable<CompoundInterface::DailyMissionPool>("DailyMissionPool");
  OfflineIncomePool = LoadTable<CompoundInterface::OfflineIncomePool>("OfflineIncomePool");
  DailyADPool = LoadTable<CompoundInterface::DailyADPool>("DailyADPool");
  RankRewardPool = LoadTable<CompoundInterface::RankRewardPool>("RankRewardPool");
  RankTaskPool = LoadTable<CompoundInterface::RankTaskPool>("RankTaskPool");
  // Cleared first so that a second load doesn't double the cards; without a buff card table the
  // list stays empty.
  card1List.clear();
  if (BuffCardPool)
    for (const BuffCard& card : BuffCardPool->allCards)
      if (card.card1 == 1) card1List.push_back(card);
}
