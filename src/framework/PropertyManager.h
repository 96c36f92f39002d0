// Placeholder component; it does nothing.
#pragma once

#include "platform/Script.h"

class PropertyManager : public qm::Script {};
