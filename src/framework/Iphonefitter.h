// Placeholder component; it does nothing.
#pragma once

#include "platform/MonoBehaviour.h"

class Iphonefitter : public qm::MonoBehaviour {
 public:
  void OpeniPhoneX() {}
};
