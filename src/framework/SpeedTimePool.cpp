/*
 * Builds the list of speed-up records from table rows through RecordImport.
 */
#include "framework/SpeedTimePool.h"

#include "framework/RecordImport.h"

namespace CompoundInterface {

SpeedTimePool::SpeedTimePool(const TableRows& allData) : speedTimeDatas(RecordImport::Rows<SpeedTimeData>(allData)) {}

}  // namespace CompoundInterface
