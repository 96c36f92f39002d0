/*
 * Fits the canvas into a window and converts points both ways. The conversions divide the rounded
 * area size by the canvas size instead of using the scale, so canvas edges land exactly on the
 * area's edges.
 */
#include "platform/backend/sdl/CanvasViewport.h"

#include <algorithm>
#include <cmath>

#include "platform/device/App.h"

namespace qm {

namespace {
constexpr float kW = static_cast<float>(Screen::width);
constexpr float kH = static_cast<float>(Screen::height);
}  // namespace

CanvasViewport CanvasViewport::Fit(int outW, int outH) {
  CanvasViewport v;
  outW = std::max(outW, 1);
  outH = std::max(outH, 1);
  // The tighter axis decides: a 1080 x 960 output gives min(1, 0.5), so the area is 540 x 960 with
  // 270 pixels left on either side.
  v.scale = std::min(static_cast<float>(outW) / kW, static_cast<float>(outH) / kH);
  v.width = std::clamp(static_cast<int>(std::lround(kW * v.scale)), 1, outW);
  v.height = std::clamp(static_cast<int>(std::lround(kH * v.scale)), 1, outH);
  v.x = (outW - v.width) / 2;
  v.y = (outH - v.height) / 2;
  return v;
}

Vec2 CanvasViewport::ToCanvas(float px, float py) const {
  float sx = static_cast<float>(width) / kW, sy = static_cast<float>(height) / kH;
  return {(px - static_cast<float>(x)) / sx, kH - (py - static_cast<float>(y)) / sy};
}

Vec2 CanvasViewport::ToAreaPixels(Vec2 canvas) const {
  float sx = static_cast<float>(width) / kW, sy = static_cast<float>(height) / kH;
  return {canvas.x * sx, (kH - canvas.y) * sy};
}

}  // namespace qm
