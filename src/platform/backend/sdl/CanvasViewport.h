// Where the 1080 x 1920 canvas sits in a window: scaled to fit, centred, the rest left as
// bars. Canvas units have their origin at the lower left with y up; window pixels at the
// upper left with y down.
#pragma once

#include "platform/core/Math.h"

namespace qm {

struct CanvasViewport {
  float scale = 1;     // pixels per canvas unit
  int x = 0, y = 0;    // upper-left corner of the canvas area, in pixels
  int width = 0, height = 0;  // size of the canvas area, in pixels

  // The canvas fitted into an output of `outW` x `outH` pixels.
  static CanvasViewport Fit(int outW, int outH);

  // A window pixel as a canvas point (outside the canvas area too).
  Vec2 ToCanvas(float px, float py) const;
  // A canvas point as a pixel of the canvas area (its upper-left corner is 0, 0).
  Vec2 ToAreaPixels(Vec2 canvas) const;
};

}  // namespace qm
