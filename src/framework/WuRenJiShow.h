// Placeholder component; it does nothing.
#pragma once

#include "platform/MonoBehaviour.h"

class WuRenJiShow : public qm::MonoBehaviour {};
