// Placeholder component; it does nothing.
#pragma once

#include "platform/MonoBehaviour.h"

class PopUpManager : public qm::MonoBehaviour {};
