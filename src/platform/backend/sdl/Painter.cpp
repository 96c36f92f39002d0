/*
 * Rasterises shapes by signed distance: each shape method hands its bounding box and a distance
 * function, negative inside, to Shade, which turns distance into coverage and passes covered
 * pixels to Blend. Blend is the one place that writes the pixel buffer, so Draw and Checker go
 * through it too. It does no bounds check, which leaves clipping to its callers.
 */
#include "platform/backend/sdl/Painter.h"

#include <algorithm>
#include <cmath>

namespace qm {

namespace {
float Clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }

// Projects p onto the segment and clamps to its ends, which is what gives Line its round caps. A
// segment of zero length falls back to the distance to point a.
float SegmentDistance(Vec2 p, Vec2 a, Vec2 b) {
  Vec2 ab = b - a, ap = p - a;
  float len2 = ab.x * ab.x + ab.y * ab.y;
  float t = len2 > 0 ? Clamp01((ap.x * ab.x + ap.y * ab.y) / len2) : 0;
  Vec2 d = ap - ab * t;
  return std::sqrt(d.x * d.x + d.y * d.y);
}
}  // namespace

Painter::Painter(int width, int height)
    : w_(std::max(width, 1)), h_(std::max(height, 1)), px_(static_cast<size_t>(w_) * static_cast<size_t>(h_), 0) {}

Painter::Painter(int width, int height, std::vector<uint32_t> pixels)
    : w_(std::max(width, 1)), h_(std::max(height, 1)), px_(std::move(pixels)) {
  // Forces the buffer to match the clamped size: missing pixels become transparent and surplus
  // ones are dropped, so indexing by w_ and h_ stays in range.
  px_.resize(static_cast<size_t>(w_) * static_cast<size_t>(h_), 0);
}

// Source-over for straight alpha; x and y must lie inside the picture. White at half alpha over
// opaque black gives oa 1 and channels of 0.5, stored as 128.
void Painter::Blend(int x, int y, Color c, float coverage) {
  float sa = Clamp01(c.a * coverage);
  if (sa <= 0) return;
  uint32_t& d = px_[static_cast<size_t>(y) * static_cast<size_t>(w_) + static_cast<size_t>(x)];
  float da = static_cast<float>(d >> 24) / 255.0f;
  float dr = static_cast<float>((d >> 16) & 0xFF) / 255.0f;
  float dg = static_cast<float>((d >> 8) & 0xFF) / 255.0f;
  float db = static_cast<float>(d & 0xFF) / 255.0f;
  float oa = sa + da * (1 - sa);
  // The weighted sum is divided by the resulting alpha because colours are stored unmultiplied;
  // without it, edges over transparent pixels would darken.
  auto mix = [&](float s, float dc) { return oa > 0 ? (s * sa + dc * da * (1 - sa)) / oa : 0.0f; };
  auto byte = [](float v) { return static_cast<uint32_t>(std::lround(Clamp01(v) * 255.0f)); };
  d = (byte(oa) << 24) | (byte(mix(c.r, dr)) << 16) | (byte(mix(c.g, dg)) << 8) | byte(mix(c.b, db));
}

// Samples dist at pixel centres. A distance of -0.5 or less is full coverage, 0 is half and 0.5 or
// more is none, so the soft edge is one pixel wide.
template <class Dist>
void Painter::Shade(float x0, float y0, float x1, float y1, const Paint& p, Dist dist) {
  // The box grows by a pixel for the soft edge, then is clipped to the picture, which keeps Blend
  // in range.
  int ix0 = std::max(0, static_cast<int>(std::floor(x0 - 1)));
  int iy0 = std::max(0, static_cast<int>(std::floor(y0 - 1)));
  int ix1 = std::min(w_ - 1, static_cast<int>(std::ceil(x1 + 1)));
  int iy1 = std::min(h_ - 1, static_cast<int>(std::ceil(y1 + 1)));
  // At least 1, so a flat shape does not divide by zero in the gradient.
  float span = std::max(y1 - y0, 1.0f);
  for (int y = iy0; y <= iy1; ++y) {
    float py = static_cast<float>(y) + 0.5f;
    Color c = Color::Lerp(p.top, p.bottom, (py - y0) / span);
    for (int x = ix0; x <= ix1; ++x) {
      float d = dist(Vec2(static_cast<float>(x) + 0.5f, py));
      float cov = Clamp01(0.5f - d);
      if (cov > 0) Blend(x, y, c, cov);
    }
  }
}

void Painter::RoundRect(float x0, float y0, float x1, float y1, float radius, const Paint& p) {
  float hw = (x1 - x0) / 2, hh = (y1 - y0) / 2;
  if (hw <= 0 || hh <= 0) return;
  float r = std::clamp(radius, 0.0f, std::min(hw, hh));
  Vec2 c((x0 + x1) / 2, (y0 + y1) / 2);
  Shade(x0, y0, x1, y1, p, [&](Vec2 q) {
    // Measured from the rectangle left after taking the radius off each side. Beyond its corner
    // the distance is Euclidean, which rounds the corner; elsewhere the nearer side decides.
    float qx = std::fabs(q.x - c.x) - (hw - r), qy = std::fabs(q.y - c.y) - (hh - r);
    float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
    return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - r;
  });
}

void Painter::Circle(float cx, float cy, float r, const Paint& p) {
  if (r <= 0) return;
  Shade(cx - r, cy - r, cx + r, cy + r, p, [&](Vec2 q) {
    float dx = q.x - cx, dy = q.y - cy;
    return std::sqrt(dx * dx + dy * dy) - r;
  });
}

void Painter::Ring(float cx, float cy, float r, float thickness, const Paint& p) {
  if (r <= 0 || thickness <= 0) return;
  Shade(cx - r, cy - r, cx + r, cy + r, p, [&](Vec2 q) {
    float dx = q.x - cx, dy = q.y - cy;
    // r is the outer radius, so the band's middle lies half a thickness inside it: r 10 and
    // thickness 4 cover radii 6 to 10.
    return std::fabs(std::sqrt(dx * dx + dy * dy) - (r - thickness / 2)) - thickness / 2;
  });
}

void Painter::Pie(float cx, float cy, float r, float fromDeg, float toDeg, const Paint& p) {
  std::vector<Vec2> pts{{cx, cy}};
  // One step for about 6 degrees, at least two: a 90 degree slice gets 15 steps, so 16 arc points
  // plus the centre.
  int steps = std::max(2, static_cast<int>(std::fabs(toDeg - fromDeg) / 6));
  for (int i = 0; i <= steps; ++i) {
    float a = (fromDeg + (toDeg - fromDeg) * static_cast<float>(i) / static_cast<float>(steps)) * 3.14159265f / 180;
    pts.push_back({cx + std::cos(a) * r, cy - std::sin(a) * r});
  }
  Polygon(pts, p);
}

void Painter::Polygon(const std::vector<Vec2>& pts, const Paint& p) {
  if (pts.size() < 3) return;
  float x0 = pts[0].x, x1 = pts[0].x, y0 = pts[0].y, y1 = pts[0].y;
  for (const Vec2& q : pts) {
    x0 = std::min(x0, q.x);
    x1 = std::max(x1, q.x);
    y0 = std::min(y0, q.y);
    y1 = std::max(y1, q.y);
  }
  Shade(x0, y0, x1, y1, p, [&](Vec2 q) {
    float best = 1e9f;
    bool inside = false;
    // j starts at the last point, so the closing edge counts. The nearest edge gives the size of
    // the distance and even-odd crossings give its sign. Horizontal edges fail the first crossing
    // test, so the division has no zero divisor.
    for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
      const Vec2 &a = pts[i], &b = pts[j];
      best = std::min(best, SegmentDistance(q, a, b));
      if ((a.y > q.y) != (b.y > q.y) && q.x < (b.x - a.x) * (q.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside ? -best : best;
  });
}

void Painter::Line(Vec2 a, Vec2 b, float width, const Paint& p) {
  float r = width / 2;
  Shade(std::min(a.x, b.x) - r, std::min(a.y, b.y) - r, std::max(a.x, b.x) + r, std::max(a.y, b.y) + r, p,
        [&](Vec2 q) { return SegmentDistance(q, a, b) - r; });
}

void Painter::Draw(const uint32_t* src, int srcW, int srcH, int srcPitchPixels, int x, int y, Color tint) {
  for (int sy = 0; sy < srcH; ++sy) {
    int dy = y + sy;
    if (dy < 0 || dy >= h_) continue;
    for (int sx = 0; sx < srcW; ++sx) {
      int dx = x + sx;
      if (dx < 0 || dx >= w_) continue;
      // The pitch counts pixels, not bytes, and may exceed srcW when source rows are padded.
      uint32_t s = src[static_cast<size_t>(sy) * static_cast<size_t>(srcPitchPixels) + static_cast<size_t>(sx)];
      if ((s >> 24) == 0) continue;
      Color c(static_cast<float>((s >> 16) & 0xFF) / 255.0f * tint.r, static_cast<float>((s >> 8) & 0xFF) / 255.0f * tint.g,
              static_cast<float>(s & 0xFF) / 255.0f * tint.b, static_cast<float>(s >> 24) / 255.0f * tint.a);
      Blend(dx, dy, c, 1);
    }
  }
}

void Painter::Checker(int cell, Color a, Color b) {
  cell = std::max(cell, 1);
  for (int y = 0; y < h_; ++y)
    for (int x = 0; x < w_; ++x) Blend(x, y, ((x / cell + y / cell) % 2) ? b : a, 1);
}

}  // namespace qm
