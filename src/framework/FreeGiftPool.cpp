/*
 * Builds the free gift table from imported rows, one per gun level, and leaves its validation to
 * the shared GiftLevels check.
 */
#include "framework/FreeGiftPool.h"

#include "framework/GiftLevels.h"
#include "framework/RecordImport.h"
#include "framework/TableCheck.h"
#include "framework/TableLoader.h"

namespace CompoundInterface {

FreeGiftPool::FreeGiftPool(const TableRows& allData) : freeGiftDatas(RecordImport::Rows<FreeGiftData>(allData)) {}

std::optional<FreeGiftPool> FreeGiftPool::Load(const std::string& resourcePath) {
  return TableLoader::Load<FreeGiftPool>(resourcePath);
}

void FreeGiftPool::Validate() const { GiftLevels::Check(freeGiftDatas); }

}  // namespace CompoundInterface
