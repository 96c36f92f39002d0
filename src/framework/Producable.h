// A merge-board data component without operations.
#pragma once

#include "platform/core/Script.h"

class Producable : public qm::Script {
 public:
  int id = 0;
  double profitPerSecond = 0;
};
