/*
 * Fills one sign-in record from a table row, reading both cells as counts through RecordImport.
 */
#include "framework/SignInData.h"

#include "framework/RecordImport.h"

namespace CompoundInterface {

SignInData::SignInData(const TableRow& data) {
  RecordImport in(data, "登录签到", "check_in_days");
  checkdays = in.Count("check_in_days");
  rewarddiamond = in.Count("reward_diamond");
}

}  // namespace CompoundInterface
