// A table type that nothing loads.
#pragma once

namespace qm {

class CompoundSavedData {
 public:
  int playerLevel = 0;
};

}  // namespace qm
