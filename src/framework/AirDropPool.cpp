/*
 * Builds the reward list from table rows, loads it through TableLoader and leaves its validation
 * to the GiftLevels check, so the rules for these rows are kept there.
 */
#include "framework/AirDropPool.h"

#include "framework/GiftLevels.h"
#include "framework/RecordImport.h"
#include "framework/TableCheck.h"
#include "framework/TableLoader.h"

namespace CompoundInterface {

AirDropPool::AirDropPool(const TableRows& allData) : airDropDatas(RecordImport::Rows<AirDropData>(allData)) {}

std::optional<AirDropPool> AirDropPool::Load(const std::string& resourcePath) {
  return TableLoader::Load<AirDropPool>(resourcePath);
}

void AirDropPool::Validate() const { GiftLevels::Check(airDropDatas); }

}  // namespace CompoundInterface
