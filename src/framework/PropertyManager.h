// Placeholder component; it does nothing.
#pragma once

#include "platform/MonoBehaviour.h"

namespace qm {

class PropertyManager : public MonoBehaviour {};

}  // namespace qm
