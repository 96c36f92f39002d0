// Placeholder component; it does nothing.
#pragma once

#include "platform/MonoBehaviour.h"

namespace qm {

class WuRenJiShow : public MonoBehaviour {};

}  // namespace qm
