// Placeholder component; it does nothing.
#pragma once

#include "platform/MonoBehaviour.h"

namespace qm {

class Iphonefitter : public MonoBehaviour {
 public:
  void OpeniPhoneX() {}
};

}  // namespace qm
