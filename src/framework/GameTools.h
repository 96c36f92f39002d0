// Placeholder component; it does nothing.
#pragma once

#include "platform/MonoBehaviour.h"

class GameTools : public qm::MonoBehaviour {};
