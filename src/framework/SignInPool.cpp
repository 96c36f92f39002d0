/*
 * Builds the sign-in list from table rows; loading goes through TableLoader, which calls Validate
 * on the finished table.
 */
#include "framework/SignInPool.h"

#include "framework/RecordImport.h"
#include "framework/TableCheck.h"
#include "framework/TableLoader.h"

namespace CompoundInterface {

SignInPool::SignInPool(const TableRows& allData) : signInDatas(RecordImport::Rows<SignInData>(allData)) {}

std::optional<SignInPool> SignInPool::Load(const std::string& resourcePath) {
  return TableLoader::Load<SignInPool>(resourcePath);
}

// Both a missing and an extra day throw.
void SignInPool::Validate() const { TableCheck::RowCount(static_cast<int>(signInDatas.size()), DayCount); }

}  // namespace CompoundInterface
