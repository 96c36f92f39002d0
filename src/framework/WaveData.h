// A row of the unused enemy table.
#pragma once

class WaveData {
 public:
  int id = 0;
  int level = 0;
  int waves = 0;
  float totalCE = 0;
  int zombieLevel = 0;
};
