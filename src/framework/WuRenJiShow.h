// Placeholder component; it does nothing.
#pragma once

#include "platform/core/Script.h"

class WuRenJiShow : public qm::Script {};
