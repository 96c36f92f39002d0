/*
 * Builds the list of gift records by converting each table row through AirDropContentData.
 */
#include "framework/AirDropContentPool.h"

#include "framework/RecordImport.h"

namespace CompoundInterface {

AirDropContentPool::AirDropContentPool(const TableRows& allData)
    : airDropContentDatas(RecordImport::Rows<AirDropContentData>(allData)) {}

}  // namespace CompoundInterface
