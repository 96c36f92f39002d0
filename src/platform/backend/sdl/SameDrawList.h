// Whether two draw lists draw the same picture: every item alike, value for value (a value
// that is not a number never matches, so it is drawn again).
#pragma once

#include "platform/core/DrawList.h"

namespace qm {

[[nodiscard]] bool SameDrawList(const DrawList& a, const DrawList& b);

}  // namespace qm
