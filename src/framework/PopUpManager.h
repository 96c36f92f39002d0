// Placeholder component; it does nothing.
#pragma once

#include "platform/MonoBehaviour.h"

namespace qm {

class PopUpManager : public MonoBehaviour {};

}  // namespace qm
