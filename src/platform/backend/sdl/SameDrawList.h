// Whether two draw lists draw the same picture: every item alike, value for value (a value
// that is not a number never matches, so it is drawn again).
#pragma once

#include "platform/core/DrawList.h"

namespace qm {

[[nodiscard]] bool SameDrawList(const DrawList& a, const DrawList& b);
// The same for one interface item.
[[nodiscard]] bool SameItem(const DrawItem2D& a, const DrawItem2D& b);
// The same for the 3D view: its eye and its solids, in order (both lists have an eye).
[[nodiscard]] bool SameWorld(const DrawList& a, const DrawList& b);

}  // namespace qm
