// Developer component: when it starts, sends its navigation agent (the one on its object
// unless set) to the position of its target. Acts only in a developer build (the
// "developer" setting).
#pragma once

#include "platform/core/Script.h"

namespace qm { class NavAgent; }

class NavTest : public qm::Script {
 public:
  qm::Handle<qm::NavAgent> agent;
  qm::Handle<qm::Transform> target;

  void Start() override;
};
