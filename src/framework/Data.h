// A data component without operations.
#pragma once

#include "platform/MonoBehaviour.h"

class Data : public qm::MonoBehaviour {
 public:
  int spacecount = 0;
};
