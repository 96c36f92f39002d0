// Placeholder component; it does nothing.
#pragma once

#include "platform/Script.h"

class WuRenJiShow : public qm::Script {};
