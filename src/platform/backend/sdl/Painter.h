// Anti-aliased drawing into a picture of 32-bit pixels (0xAARRGGBB, straight alpha), for
// the generated placeholder art and for composing text. Coordinates are pixels, x right,
// y down; a shape covers a pixel by the part of it inside the shape's outline.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Math.h"

namespace qm {

// A fill: one colour, or a vertical gradient from `top` to `bottom` over the shape.
struct Paint {
  Color top, bottom;
  Paint(Color c) : top(c), bottom(c) {}
  Paint(Color t, Color b) : top(t), bottom(b) {}
};

class Painter {
 public:
  Painter(int width, int height);  // transparent
  // A picture made elsewhere: `pixels` holds width x height pixels, row by row.
  Painter(int width, int height, std::vector<uint32_t> pixels);

  int width() const { return w_; }
  int height() const { return h_; }
  const std::vector<uint32_t>& pixels() const { return px_; }
  uint32_t At(int x, int y) const { return px_[static_cast<size_t>(y) * static_cast<size_t>(w_) + static_cast<size_t>(x)]; }

  void RoundRect(float x0, float y0, float x1, float y1, float radius, const Paint& p);
  void Circle(float cx, float cy, float r, const Paint& p);
  void Ring(float cx, float cy, float r, float thickness, const Paint& p);
  // A pie slice: angles in degrees, 0 to the right, counter-clockwise on screen.
  void Pie(float cx, float cy, float r, float fromDeg, float toDeg, const Paint& p);
  void Polygon(const std::vector<Vec2>& points, const Paint& p);
  // A line with round ends.
  void Line(Vec2 a, Vec2 b, float width, const Paint& p);
  // Another picture laid over this one at (x, y), its colour multiplied by `tint`.
  void Draw(const uint32_t* src, int srcW, int srcH, int srcPitchPixels, int x, int y, Color tint = Color::white());

  // A checkerboard of two colours in squares of `cell` pixels.
  void Checker(int cell, Color a, Color b);

 private:
  template <class Dist>
  void Shade(float x0, float y0, float x1, float y1, const Paint& p, Dist dist);
  void Blend(int x, int y, Color c, float coverage);

  int w_, h_;
  std::vector<uint32_t> px_;
};

}  // namespace qm
