// Placeholder component; it does nothing.
#pragma once

#include "platform/core/Script.h"

class PopUpManager : public qm::Script {};
