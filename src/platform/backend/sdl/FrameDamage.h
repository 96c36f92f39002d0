// Where a frame differs from the one the window shows: the boxes of the canvas area to draw
// again, or the whole frame. Interface items are compared index by index; an item that
// differs adds the pixels it covered and the pixels it covers now. Where items came or went,
// the items alike at the start and at the end of both lists are skipped and every item
// between them adds its pixels. A change of the 3D view adds the part of it that shows, or
// finer boxes where the caller knows them.
#pragma once

#include <functional>
#include <vector>

#include "platform/core/DrawList.h"
#include "platform/backend/sdl/CanvasViewport.h"
#include "platform/backend/sdl/OpenArea.h"

namespace qm {

// The pixels of the canvas area an item may touch when it draws over `drawn` (local units:
// its rectangle, or more for a text laid out past it): the box around it through the item's
// matrix, a margin for filtering and smoothing, cut by its clip and by the area.
[[nodiscard]] PixelBox ItemPixels(const DrawItem2D& item, const Rect& drawn, const CanvasViewport& view);

struct FrameDamage {
  bool whole = false;           // draw the whole frame again
  std::vector<PixelBox> boxes;  // else only these (none: nothing changed), apart from each other
};

// The pixels an interface item may touch.
using ItemPixelsFn = std::function<PixelBox(const DrawItem2D&)>;
// Boxes of the canvas area where the 3D view of `now` may differ from `before`; false when it
// may differ anywhere.
using WorldBoxesFn = std::function<bool(const DrawList& before, const DrawList& now, std::vector<PixelBox>* boxes)>;

// What must be drawn again of a `width` x `height` canvas area that shows `before` for it to
// show `now`; `world`: where the 3D view shows. The whole frame when the 3D view comes or
// goes, or the boxes would cover most of the area.
[[nodiscard]] FrameDamage FindDamage(const DrawList& before, const DrawList& now, int width, int height,
                                     const PixelBox& world, const ItemPixelsFn& pixels,
                                     const WorldBoxesFn& worldBoxes = {});

}  // namespace qm
