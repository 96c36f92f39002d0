// Test component; it does nothing.
#pragma once

#include "platform/core/Script.h"

class TestCorrect : public qm::Script {};
