/*
 * Builds the list of daily tasks from imported table rows, one record per row, with loading by
 * resource path left to TableLoader.
 */
#include "framework/DailyMissionPool.h"

#include "framework/RecordImport.h"
#include "framework/TableLoader.h"

namespace CompoundInterface {

DailyMissionPool::DailyMissionPool(const TableRows& allData)
    : dailyMissionDatas(RecordImport::Rows<DailyMissionData>(allData)) {}

std::optional<DailyMissionPool> DailyMissionPool::Load(const std::string& resourcePath) {
  return TableLoader::Load<DailyMissionPool>(resourcePath);
}

}  // namespace CompoundInterface
