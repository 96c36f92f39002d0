// One SVG drawing of the assets, parsed once and drawn by librsvg at any pixel size.
// Two attributes of our own on the root <svg> element tell the interface how to lay it out:
//   data-slice="B"  a frame: nine-sliced with B units of the drawing at each edge kept
//                   unscaled, one unit of the drawing being one canvas unit;
//   (none)          a picture: drawn into the object's rectangle, fitted as the file's
//                   preserveAspectRatio says (SVG's default keeps the aspect, centred);
//   data-resolution="R"  a soft picture without fine detail (a glow, a vignette) is made at R
//                   (0 to 1) times the size shown and stretched: a full-screen glow costs a
//                   frame's time or more at full size.
#pragma once

#include <memory>
#include <string>

#include "platform/core/Math.h"
#include "platform/backend/sdl/Painter.h"

typedef struct _RsvgHandle RsvgHandle;

namespace qm {

class SvgDrawing {
 public:
  // Reads and parses `path`; null, with `error` set, when the file is not a drawing.
  static std::unique_ptr<SvgDrawing> Open(const std::string& path, std::string* error);
  ~SvgDrawing();
  SvgDrawing(const SvgDrawing&) = delete;
  SvgDrawing& operator=(const SvgDrawing&) = delete;

  // Its size in its own units (the view box).
  [[nodiscard]] Vec2 size() const { return size_; }
  // Nine-slice border in its own units; 0 for a picture drawn whole.
  [[nodiscard]] float slice() const { return slice_; }
  // The share of the shown size that a picture is made at (1 but for soft pictures).
  [[nodiscard]] float resolution() const { return resolution_; }
  // The drawing in `width` x `height` pixels (straight alpha), fitted as the file says.
  [[nodiscard]] Painter Render(int width, int height) const;

 private:
  SvgDrawing() = default;
  RsvgHandle* handle_ = nullptr;
  Vec2 size_;
  float slice_ = 0;
  float resolution_ = 1;
};

}  // namespace qm
