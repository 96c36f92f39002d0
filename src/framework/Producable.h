// A merge-board data component without operations.
#pragma once

#include "platform/MonoBehaviour.h"

class Producable : public qm::MonoBehaviour {
 public:
  int id = 0;
  double profitPerSecond = 0;
};
