// A merge-board data component without operations.
#pragma once

#include "platform/MonoBehaviour.h"

namespace qm {

class Producable : public MonoBehaviour {
 public:
  int id = 0;
  double profitPerSecond = 0;
};

}  // namespace qm
