// The point on a bandit's body that the support drone aims at.
#pragma once

#include "platform/core/Script.h"

class AutoFirePos : public qm::Script {
 public:
  qm::Handle<qm::Entity> Obj;
};
