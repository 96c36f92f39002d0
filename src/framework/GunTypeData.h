// Battle stats of one gun; id = gun level.
#pragma once

#include <string>

#include "framework/TableRow.h"

class GunTypeData {
 public:
  int id = 0;
  std::string name;
  float attack = 0;     // damage per hit
  int bulletCount = 0;  // magazine
  float speed = 0;      // seconds between shots
  float range = 0;      // reach

  GunTypeData() = default;
  // Import of one row (column name to cell text).
  explicit GunTypeData(const TableRow& data);
};
