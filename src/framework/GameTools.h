// Placeholder component; it does nothing.
#pragma once

#include "platform/Script.h"

class GameTools : public qm::Script {};
