// The attributes of an SVG drawing's root <svg> element, read from its text without a full
// parse: the native size and the layout hints that the interface reads.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Math.h"

namespace qm {

// The value of `attribute` on the root element ("" when absent).
[[nodiscard]] std::string SvgRootAttribute(std::string_view svg, std::string_view attribute);
// The root's width and height as plain numbers (canvas units); none when either is missing,
// not a number, carries a unit other than px, or is not positive.
[[nodiscard]] std::optional<Vec2> SvgNativeSize(std::string_view svg);

}  // namespace qm
