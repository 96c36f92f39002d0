/*
 * Fills the shared level field of analytics records and converts amounts to int.
 */
#include "services/AppLogRecords.h"

#include <climits>
#include <cmath>

#include "framework/SaveDataCom.h"

int SaturateToInt(double amount) {
  if (std::isnan(amount)) return 0;
  // Tested before the cast, which is undefined outside the int range; 3e9 gives INT_MAX.
  if (amount >= static_cast<double>(INT_MAX)) return INT_MAX;
  if (amount <= static_cast<double>(INT_MIN)) return INT_MIN;
  return static_cast<int>(amount);
}

header::header() : lev(SaveDataCom::Instance().MaxGunLevel) {}
