/*
 * Turns a fill method, origin, direction and amount into triangles covering the filled part of the
 * unit square. Straight fills become one rectangle; radial fills become a fan whose rays are cut
 * at the square's border. Angles run counter-clockwise from +u, so clockwise fills use a negative
 * sweep.
 */
#include "platform/backend/sdl/FillGeometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace qm {

namespace {
constexpr float kFillPi = 3.14159265358979f;

void AddQuad(FillShape& s, float u0, float v0, float u1, float v1) {
  s.points.insert(s.points.end(), {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v0}, {u1, v1}, {u0, v1}});
}

// Where a ray from `c` at `angle` (radians, counter-clockwise from +u) leaves the unit square.
Vec2 ExitPoint(Vec2 c, float angle) {
  float dx = std::cos(angle), dy = std::sin(angle);
  float t = std::numeric_limits<float>::max();
  // Per axis, the distance to the side the ray heads for; the smallest is the first side hit.
  // Directions below 1e-6 are skipped to avoid dividing by almost nothing.
  if (dx > 1e-6f) t = std::min(t, (1 - c.x) / dx);
  if (dx < -1e-6f) t = std::min(t, -c.x / dx);
  if (dy > 1e-6f) t = std::min(t, (1 - c.y) / dy);
  if (dy < -1e-6f) t = std::min(t, -c.y / dy);
  if (t == std::numeric_limits<float>::max()) t = 0;
  return {std::clamp(c.x + dx * t, 0.0f, 1.0f), std::clamp(c.y + dy * t, 0.0f, 1.0f)};
}

// A fan about `c` from angle `start` over `sweep` (negative: clockwise), cut by the square.
// The square's corners seen from `c` are added as breakpoints, so every triangle's outer
// edge lies on one side of the square.
void AddPie(FillShape& s, Vec2 c, float start, float sweep) {
  if (std::fabs(sweep) < 1e-6f) return;
  std::vector<float> angles{start, start + sweep};
  const Vec2 corners[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  float lo = std::min(start, start + sweep), hi = std::max(start, start + sweep);
  for (const Vec2& k : corners) {
    float dx = k.x - c.x, dy = k.y - c.y;
    if (std::fabs(dx) < 1e-6f && std::fabs(dy) < 1e-6f) continue;
    float a = std::atan2(dy, dx);
    // Every turn of the corner's direction that falls inside the sweep.
    for (float k2 = std::floor((lo - a) / (2 * kFillPi)); a + k2 * 2 * kFillPi <= hi; k2 += 1) {
      float b = a + k2 * 2 * kFillPi;
      // Strictly inside only, as the two ends are in the list already.
      if (b > lo && b < hi) angles.push_back(b);
    }
  }
  std::sort(angles.begin(), angles.end());
  for (size_t i = 0; i + 1 < angles.size(); ++i) {
    // Angles that nearly coincide would give a sliver without area.
    if (angles[i + 1] - angles[i] < 1e-7f) continue;
    Vec2 a = ExitPoint(c, angles[i]), b = ExitPoint(c, angles[i + 1]);
    s.points.insert(s.points.end(), {c, a, b});
  }
}

float Deg(float d) { return d * kFillPi / 180.0f; }
}  // namespace

float FillShape::Area() const {
  float sum = 0;
  for (size_t i = 0; i + 2 < points.size(); i += 3) {
    const Vec2 &a = points[i], &b = points[i + 1], &c = points[i + 2];
    // The absolute value makes the sum independent of winding, which differs between clockwise and
    // counter-clockwise corners.
    sum += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
  }
  return sum;
}

FillShape MakeFillShape(ImageLook::FillMethod method, int origin, bool clockwise, float amount) {
  FillShape s;
  float f = std::clamp(amount, 0.0f, 1.0f);
  if (f <= 0) return s;
  // Wraps every integer into 0..3, negatives included: -1 becomes 3, where a plain % would leave
  // -1 and index outside the tables.
  origin = ((origin % 4) + 4) % 4;
  switch (method) {
    case ImageLook::FillMethod::Horizontal:
      if (origin % 2 == 0)
        AddQuad(s, 0, 0, f, 1);
      else
        AddQuad(s, 1 - f, 0, 1, 1);
      return s;
    case ImageLook::FillMethod::Vertical:
      if (origin % 2 == 0)
        AddQuad(s, 0, 0, 1, f);
      else
        AddQuad(s, 0, 1 - f, 1, 1);
      return s;
    case ImageLook::FillMethod::Radial90: {
      const Vec2 centre[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
      const float inward[4] = {45, 315, 225, 135};
      // The quarter turn spans 45 degrees either side of the direction into the square. Origin 0,
      // clockwise, amount 0.5 starts at 90 and sweeps -45, giving the triangle (0,0), (1,1),
      // (0,1).
      float n = Deg(inward[origin]);
      float start = clockwise ? n + Deg(45) : n - Deg(45);
      AddPie(s, centre[origin], start, (clockwise ? -1.0f : 1.0f) * Deg(90) * f);
      return s;
    }
    case ImageLook::FillMethod::Radial180: {
      const Vec2 centre[4] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
      const float inward[4] = {90, 0, 270, 180};
      // The half turn spans 90 degrees either side of the inward direction: origin 0 clockwise
      // starts at 180, along the bottom edge to the left, and passes over the top towards 0.
      float n = Deg(inward[origin]);
      float start = clockwise ? n + Deg(90) : n - Deg(90);
      AddPie(s, centre[origin], start, (clockwise ? -1.0f : 1.0f) * Deg(180) * f);
      return s;
    }
    case ImageLook::FillMethod::Radial360: {
      const float towards[4] = {270, 0, 90, 180};
      // Origin 0, clockwise, amount 0.25 runs from 270 to 180 degrees and fills the lower left
      // quarter.
      AddPie(s, {0.5f, 0.5f}, Deg(towards[origin]), (clockwise ? -1.0f : 1.0f) * Deg(360) * f);
      return s;
    }
  }
  return s;
}

}  // namespace qm
