// Placeholder component; it does nothing.
#pragma once

#include "platform/Script.h"

class PopUpManager : public qm::Script {};
