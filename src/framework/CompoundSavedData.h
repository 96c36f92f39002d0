// A table type that nothing loads.
#pragma once

class CompoundSavedData {
 public:
  int playerLevel = 0;
};
