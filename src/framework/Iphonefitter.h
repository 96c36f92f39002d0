// Placeholder component; it does nothing.
#pragma once

#include "platform/core/Script.h"

class Iphonefitter : public qm::Script {
 public:
  void OpeniPhoneX() {}
};
