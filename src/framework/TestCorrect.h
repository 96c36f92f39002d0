// Test component; it does nothing.
#pragma once

#include "platform/Script.h"

class TestCorrect : public qm::Script {};
