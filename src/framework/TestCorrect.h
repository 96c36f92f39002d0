// Test component; it does nothing.
#pragma once

#include "platform/MonoBehaviour.h"

class TestCorrect : public qm::MonoBehaviour {};
