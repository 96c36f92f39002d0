// Small value types for positions, rotations and colours.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace qm {

// Provides the scalar helpers that the vector, rotation, colour and matrix types below build on,
// all plain values copied freely and holding no shared state. Defaults are neutral: zero vectors,
// no turn, opaque black, the identity matrix. A placement flows from a position, a Quat and a
// scale into Mat4::FromPlacement, matrices are chained with *, and points or directions are then
// sent through the result. Public angles are in degrees. The Lerp functions hold t to 0..1, while
// the LerpAny ones let it run past the ends.
struct Calc {
  static constexpr float PI = 3.14159265358979323846f;
  static constexpr float Deg2Rad = PI / 180.0f;
  static constexpr float Rad2Deg = 180.0f / PI;
  static constexpr float Epsilon = 1.0e-6f;

  // Expects lo <= hi. A NaN fails both tests and comes back unchanged.
  static float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
  static int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
  static float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
  static float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
  // Extrapolates: from 0 to 10 with t = 1.5 this gives 15, where Lerp stops at 10.
  static float LerpAny(float a, float b, float t) { return a + (b - a) * t; }
  // Never overshoots for a maxDelta of 0 or more: from 0 towards 10 in steps of 3 it gives 3, 6,
  // 9, then exactly 10. A negative maxDelta moves away from the target.
  static float Approach(float cur, float target, float maxDelta) {
    if (std::fabs(target - cur) <= maxDelta) return target;
    return cur + (target > cur ? maxDelta : -maxDelta);
  }
  // The tolerance is a millionth of the larger magnitude, but at least 0.000008 so that values
  // near zero can match. The fixed part rules up to a magnitude of 8; around 1000 the tolerance is
  // about 0.001.
  static bool RoughlyEqual(float a, float b) {
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), Epsilon * 8);
  }
  // floor rounds down, so negative input wraps forwards: Wrap(-1, 5) is -1 + 5 = 4. `length` must
  // be positive. The clamp catches rounding at the ends, which means the result can equal
  // `length`.
  static float Wrap(float t, float length) { return Clamp(t - std::floor(t / length) * length, 0.0f, length); }
  // Zero counts as positive, so the result can be used as a factor without wiping out the other
  // operand.
  static float Sign(float v) { return v >= 0.0f ? 1.0f : -1.0f; }
};

struct Vec2 {
  float x = 0, y = 0;
  constexpr Vec2() = default;
  constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
  static constexpr Vec2 zero() { return {0, 0}; }
  static constexpr Vec2 one() { return {1, 1}; }
  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
  Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
  Vec2& operator-=(Vec2 o) { x -= o.x; y -= o.y; return *this; }
  // Exact comparison without tolerance; results of different calculations may differ in the last
  // bits.
  constexpr bool operator==(const Vec2&) const = default;
  // Multiplies part by part, unlike a dot product, which would add the parts up.
  static constexpr Vec2 Scale(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
  float magnitude() const { return std::sqrt(x * x + y * y); }
  static float Distance(Vec2 a, Vec2 b) { return (a - b).magnitude(); }
  static Vec2 Lerp(Vec2 a, Vec2 b, float t) { t = Calc::Clamp01(t); return a + (b - a) * t; }
};

// Axes are x right, y up and z forward, and Cross(up, forward) gives right. Facing depends on that
// order of operands; swapping them mirrors the result.
struct Vec3 {
  float x = 0, y = 0, z = 0;
  constexpr Vec3() = default;
  constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
  // A Vec2 converts silently, landing on z = 0. The way back must be written out, because it drops
  // z.
  constexpr Vec3(Vec2 v) : x(v.x), y(v.y), z(0) {}
  constexpr explicit operator Vec2() const { return {x, y}; }
  static constexpr Vec3 zero() { return {0, 0, 0}; }
  static constexpr Vec3 one() { return {1, 1, 1}; }
  static constexpr Vec3 up() { return {0, 1, 0}; }
  static constexpr Vec3 down() { return {0, -1, 0}; }
  static constexpr Vec3 right() { return {1, 0, 0}; }
  static constexpr Vec3 left() { return {-1, 0, 0}; }
  static constexpr Vec3 forward() { return {0, 0, 1}; }
  static constexpr Vec3 back() { return {0, 0, -1}; }
  constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vec3 operator-() const { return {-x, -y, -z}; }
  constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
  Vec3& operator+=(Vec3 o) { x += o.x; y += o.y; z += o.z; return *this; }
  Vec3& operator-=(Vec3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
  Vec3& operator*=(float s) { x *= s; y *= s; z *= s; return *this; }
  constexpr bool operator==(const Vec3&) const = default;
  float magnitude() const { return std::sqrt(x * x + y * y + z * z); }
  // Saves the square root when only comparing; the limit must then be squared too, as with 1e-10
  // in Facing for a length of 1e-5.
  constexpr float squaredMagnitude() const { return x * x + y * y + z * z; }
  // Vectors of length 1e-5 or less give zero rather than a division by almost nothing. Callers
  // that need a real direction have to test for that zero, as Facing does.
  Vec3 normalized() const {
    float m = magnitude();
    return m > 1e-5f ? *this / m : zero();
  }
  static constexpr Vec3 Scale(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  static constexpr float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
  static constexpr Vec3 Cross(Vec3 a, Vec3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  }
  static float Distance(Vec3 a, Vec3 b) { return (a - b).magnitude(); }
  static Vec3 Lerp(Vec3 a, Vec3 b, float t) { t = Calc::Clamp01(t); return a + (b - a) * t; }
  static Vec3 LerpAny(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
  // Moves in a straight line by length, not per axis: from the origin towards (3, 4, 0) with a
  // step of 1 it reaches (0.6, 0.8, 0). The test for m == 0 prevents a division by zero when
  // maxDelta is negative.
  static Vec3 Approach(Vec3 cur, Vec3 target, float maxDelta) {
    Vec3 d = target - cur;
    float m = d.magnitude();
    if (m <= maxDelta || m == 0.0f) return target;
    return cur + d / m * maxDelta;
  }
  // Unsigned, 0 to 180 degrees, whatever the lengths of the two vectors. A vector of almost no
  // length gives 0. The clamp is needed because rounding can put the cosine of parallel vectors
  // just past 1, where acos returns NaN.
  static float Angle(Vec3 a, Vec3 b) {
    float den = std::sqrt(a.squaredMagnitude() * b.squaredMagnitude());
    if (den < 1e-15f) return 0.0f;
    return std::acos(Calc::Clamp(Dot(a, b) / den, -1.0f, 1.0f)) * Calc::Rad2Deg;
  }
};
constexpr Vec3 operator*(float s, Vec3 v) { return v * s; }
constexpr Vec2 operator*(float s, Vec2 v) { return v * s; }

// x, y, z hold the turn axis times the sine of half the angle, w the cosine of half the angle. A
// quaternion and its negation turn things the same way, yet == tells them apart.
struct Quat {
  float x = 0, y = 0, z = 0, w = 1;
  constexpr Quat() = default;
  constexpr Quat(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
  static constexpr Quat identity() { return {0, 0, 0, 1}; }
  // Rotation by Euler angles in degrees, applied z, then x, then y.
  static Quat Euler(float ex, float ey, float ez) {
    float sx, cx, sy, cy, sz, cz;
    HalfTurn(ex, sx, cx);
    HalfTurn(ey, sy, cy);
    HalfTurn(ez, sz, cz);
    // The turns about y, x and z multiplied out: each has two parts that are zero, so the
    // general products reduce to these terms, the same sums in the same order (a part that
    // comes out zero may differ in sign).
    const float ax = cy * sx, ay = sy * cx, az = -(sy * sx), aw = cy * cx;  // about y, then x
    // Multiplies the z turn in on the right, so it acts first. Euler(0, 90, 0) has ax = az = 0 and
    // ay = aw = 0.707, which pass through unchanged as (0, 0.707, 0, 0.707).
    return {ax * cz + ay * sz, ay * cz - ax * sz, aw * sz + az * cz, aw * cz - az * sz};
  }
  static Quat Euler(Vec3 e) { return Euler(e.x, e.y, e.z); }
  static Quat AboutAxis(float degrees, Vec3 axis);
  static Quat Facing(Vec3 forward, Vec3 up = Vec3::up());
  static Quat Slerp(Quat a, Quat b, float t);
  Vec3 eulerAngles() const;  // degrees in [0, 360)
  // The rotation as a 3x3 matrix, r[row][col] (for a unit quaternion).
  void ToRows(float r[3][3]) const {
    float xx = x * x, yy = y * y, zz = z * z;
    float xy = x * y, xz = x * z, yz = y * z;
    float wx = w * x, wy = w * y, wz = w * z;
    r[0][0] = 1 - 2 * (yy + zz); r[0][1] = 2 * (xy - wz);     r[0][2] = 2 * (xz + wy);
    r[1][0] = 2 * (xy + wz);     r[1][1] = 1 - 2 * (xx + zz); r[1][2] = 2 * (yz - wx);
    r[2][0] = 2 * (xz - wy);     r[2][1] = 2 * (yz + wx);     r[2][2] = 1 - 2 * (xx + yy);
  }
  // Flipping the axis reverses the turn; this is the inverse only at unit length, as there is no
  // division by the squared length.
  Quat inverse() const { return {-x, -y, -z, w}; }
  // a * b turns by b first and then by a, the same order as the matrix product. The order of the
  // operands matters.
  Quat operator*(Quat o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y + y * o.w + z * o.x - x * o.z,
            w * o.z + z * o.w + x * o.y - y * o.x, w * o.w - x * o.x - y * o.y - z * o.z};
  }
  Vec3 operator*(Vec3 v) const;
  constexpr bool operator==(const Quat&) const = default;

 private:
  // Sine and cosine of half a turn of `degrees`. No turn (the most common angle of a pose)
  // skips them: sin(±0) is ±0 and cos(±0) is 1.
  static void HalfTurn(float degrees, float& s, float& c) {
    float half = degrees * Calc::Deg2Rad * 0.5f;
    if (half == 0) {
      s = half;
      c = 1;
      return;
    }
    s = std::sin(half);
    c = std::cos(half);
  }
};

// Channels run from 0 to 1 by convention only: nothing here clamps them, so values outside that
// range pass through.
struct Color {
  float r = 0, g = 0, b = 0, a = 1;
  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
  // Channels given in 0..255 (alpha too).
  static constexpr Color FromBytes(int r, int g, int b, int a = 255) {
    // Dividing by a float keeps the fraction: 51 becomes 0.2, where integer division would give 0.
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
  }
  static constexpr Color white() { return {1, 1, 1, 1}; }
  static constexpr Color black() { return {0, 0, 0, 1}; }
  static constexpr Color clear() { return {0, 0, 0, 0}; }
  static constexpr Color red() { return {1, 0, 0, 1}; }
  static constexpr Color green() { return {0, 1, 0, 1}; }
  static constexpr Color yellow() { return {1, 0.92f, 0.016f, 1}; }
  static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1}; }
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  // Alpha is blended on its own, like the other channels; colours are not weighted by it. Fading
  // to clear() therefore darkens the colour as well, whereas fading to WithAlpha(0) keeps it.
  static Color Lerp(Color a, Color b, float t) {
    t = Calc::Clamp01(t);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
  }
  constexpr bool operator==(const Color&) const = default;
};

// All four edges count as inside, so a point on the border between two adjoining rectangles is in
// both. A negative width or height contains no point.
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;  // x, y: the lower-left corner
  constexpr Rect() = default;
  constexpr Rect(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}
  constexpr float xMin() const { return x; }
  constexpr float yMin() const { return y; }
  constexpr float xMax() const { return x + width; }
  constexpr float yMax() const { return y + height; }
  constexpr Vec2 center() const { return {x + width / 2, y + height / 2}; }
  constexpr Vec2 size() const { return {width, height}; }
  constexpr Vec2 min() const { return {x, y}; }
  constexpr bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
  constexpr bool operator==(const Rect&) const = default;
};

// Affine transform as a 4x4 matrix, column vectors, m[row][col].
struct Mat4 {
  // Starts as the identity. FromPlacement and inverse fill only the top three rows and rely on the
  // bottom row set here.
  float m[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
  // Scales first, then turns, then moves. Scaling by column puts s.x on the local x axis, before
  // the turn. With scale (2, 1, 1), no turn and t = (5, 0, 0), the point (1, 0, 0) goes to (7, 0,
  // 0).
  static Mat4 FromPlacement(Vec3 t, Quat r, Vec3 s) {
    float rows[3][3];
    r.ToRows(rows);
    Mat4 out;
    for (int i = 0; i < 3; ++i) {
      out.m[i][0] = rows[i][0] * s.x;
      out.m[i][1] = rows[i][1] * s.y;
      out.m[i][2] = rows[i][2] * s.z;
    }
    out.m[0][3] = t.x;
    out.m[1][3] = t.y;
    out.m[2][3] = t.z;
    return out;
  }
  Mat4 operator*(const Mat4& o) const;
  // In the header: called in the hot loops of the queries and the placements, where a call
  // would pass the result through memory.
  Vec3 ApplyToPoint(Vec3 p) const {
    return {m[0][0] * p.x + m[0][1] * p.y + m[0][2] * p.z + m[0][3],
            m[1][0] * p.x + m[1][1] * p.y + m[1][2] * p.z + m[1][3],
            m[2][0] * p.x + m[2][1] * p.y + m[2][2] * p.z + m[2][3]};
  }
  // Leaves out the translation column, since a direction has no position. Scale still applies, so
  // a unit vector may not stay one.
  Vec3 ApplyToVector(Vec3 v) const {
    return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z, m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
            m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
  }
  Mat4 inverse() const;  // general inverse; identity when singular
  Vec3 translation() const { return {m[0][3], m[1][3], m[2][3]}; }
};

}  // namespace qm
