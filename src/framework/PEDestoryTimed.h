// Placeholder component; it does nothing.
#pragma once

#include "platform/MonoBehaviour.h"

class PEDestoryTimed : public qm::MonoBehaviour {};
