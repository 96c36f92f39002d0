// Placeholder component; it does nothing.
#pragma once

#include "platform/MonoBehaviour.h"

class PropertyManager : public qm::MonoBehaviour {};
