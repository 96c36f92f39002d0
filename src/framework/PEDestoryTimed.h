// Placeholder component; it does nothing.
#pragma once

#include "platform/Script.h"

class PEDestoryTimed : public qm::Script {};
