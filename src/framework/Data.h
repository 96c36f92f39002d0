// A data component without operations.
#pragma once

#include "platform/core/Script.h"

class Data : public qm::Script {
 public:
  int spacecount = 0;
};
