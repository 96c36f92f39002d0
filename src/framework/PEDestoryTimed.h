// Placeholder component; it does nothing.
#pragma once

#include "platform/MonoBehaviour.h"

namespace qm {

class PEDestoryTimed : public MonoBehaviour {};

}  // namespace qm
