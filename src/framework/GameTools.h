// Placeholder component; it does nothing.
#pragma once

#include "platform/MonoBehaviour.h"

namespace qm {

class GameTools : public MonoBehaviour {};

}  // namespace qm
