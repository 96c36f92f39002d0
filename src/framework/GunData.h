// A row of the unused enemy table.
#pragma once

#include <string>

class GunData {
 public:
  int id = 0;
  std::string name;
  int level = 0;
  float attack = 0;
  int bulletCount = 0;
};
