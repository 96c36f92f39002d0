// A data component without operations.
#pragma once

#include "platform/MonoBehaviour.h"

namespace qm {

class Data : public MonoBehaviour {
 public:
  int spacecount = 0;
};

}  // namespace qm
