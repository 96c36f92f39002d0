// Test component; it does nothing.
#pragma once

#include "platform/MonoBehaviour.h"

namespace qm {

class TestCorrect : public MonoBehaviour {};

}  // namespace qm
