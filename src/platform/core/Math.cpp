/*
 * Does the rotation and matrix work too long for the header: building quaternions from an axis or
 * a facing direction, blending them, reading angles back, and multiplying and inverting
 * transforms. Angles enter and leave in degrees and are turned into radians just around the
 * trigonometric calls. The rotation code relies on unit quaternions, so the functions that divide
 * or blend restore unit length where rounding would spoil it.
 */
#include "platform/core/Math.h"

namespace qm {

namespace {
// fmod keeps the sign of its input, so -30 stays -30 and gets 360 added, giving 330. Results
// within 0.0001 of a full turn become 0, so a tiny negative angle does not read as nearly 360.
float Wrap360(float deg) {
  float r = std::fmod(deg, 360.0f);
  if (r < 0) r += 360.0f;
  if (r >= 360.0f - 1e-4f) r = 0.0f;
  return r;
}

// Takes a pure rotation matrix, m[row][col]. Each branch takes the root for a component that is
// not near zero and divides by s, four times that component, which keeps the division stable. A
// half turn about x has diagonal 1, -1, -1 and trace -1: the second branch gets s = 4 and x = 1,
// the rest 0.
Quat FromMatrix3(const float m[3][3]) {
  Quat q;
  float trace = m[0][0] + m[1][1] + m[2][2];
  if (trace > 0) {
    float s = std::sqrt(trace + 1.0f) * 2;
    q.w = 0.25f * s;
    q.x = (m[2][1] - m[1][2]) / s;
    q.y = (m[0][2] - m[2][0]) / s;
    q.z = (m[1][0] - m[0][1]) / s;
  } else if (m[0][0] > m[1][1] && m[0][0] > m[2][2]) {
    float s = std::sqrt(1.0f + m[0][0] - m[1][1] - m[2][2]) * 2;
    q.w = (m[2][1] - m[1][2]) / s;
    q.x = 0.25f * s;
    q.y = (m[0][1] + m[1][0]) / s;
    q.z = (m[0][2] + m[2][0]) / s;
  } else if (m[1][1] > m[2][2]) {
    float s = std::sqrt(1.0f + m[1][1] - m[0][0] - m[2][2]) * 2;
    q.w = (m[0][2] - m[2][0]) / s;
    q.x = (m[0][1] + m[1][0]) / s;
    q.y = 0.25f * s;
    q.z = (m[1][2] + m[2][1]) / s;
  } else {
    float s = std::sqrt(1.0f + m[2][2] - m[0][0] - m[1][1]) * 2;
    q.w = (m[1][0] - m[0][1]) / s;
    q.x = (m[0][2] + m[2][0]) / s;
    q.y = (m[1][2] + m[2][1]) / s;
    q.z = 0.25f * s;
  }
  return q;
}
}  // namespace

// The axis may have any usable length. 90 degrees about up uses a half angle of 45 and gives
// roughly (0, 0.707, 0, 0.707).
Quat Quat::AboutAxis(float degrees, Vec3 axis) {
  Vec3 n = axis.normalized();
  float half = degrees * Calc::Deg2Rad * 0.5f;
  float s = std::sin(half);
  return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

// Undoes Euler: with its order, r[1][2] is minus the sine of the x angle, and the other two angles
// come from ratios in which the cosine of x cancels. The clamp keeps rounding just past 1 from
// making asin return NaN.
Vec3 Quat::eulerAngles() const {
  float r[3][3];
  ToRows(r);
  float sx = Calc::Clamp(-r[1][2], -1.0f, 1.0f);
  float ex = std::asin(sx);
  float ey, ez;
  if (std::fabs(sx) < 0.99999f) {
    ey = std::atan2(r[0][2], r[2][2]);
    ez = std::atan2(r[1][0], r[1][1]);
  } else {
    // With x near 90 or 270 degrees, the y and z turns share one axis and only their combination
    // is known. z is set to 0 and y takes it all: Euler(90, 30, 10) reads back as about (90, 20,
    // 0), the same rotation.
    ey = std::atan2(-r[2][0], r[0][0]);
    ez = 0;
  }
  return {Wrap360(ex * Calc::Rad2Deg), Wrap360(ey * Calc::Rad2Deg), Wrap360(ez * Calc::Rad2Deg)};
}

// Equals q * v * inverse(q) for a unit quaternion, worked out with two cross products instead of
// two full quaternion products.
Vec3 Quat::operator*(Vec3 v) const {
  Vec3 u{x, y, z};
  Vec3 t = Vec3::Cross(u, v) * 2.0f;
  return v + t * w + Vec3::Cross(u, t);
}

// The columns r, u, f are where the x, y and z axes end up. A forward too short to normalize gives
// no turn. When up lies along f their cross product vanishes, so the right axis is taken from the
// world's forward instead.
Quat Quat::Facing(Vec3 forward, Vec3 up) {
  Vec3 f = forward.normalized();
  if (f.squaredMagnitude() < 1e-10f) return identity();
  Vec3 r = Vec3::Cross(up, f).normalized();
  if (r.squaredMagnitude() < 1e-10f) r = Vec3::Cross(Vec3::forward(), f).normalized();
  Vec3 u = Vec3::Cross(f, r);
  float m[3][3] = {{r.x, u.x, f.x}, {r.y, u.y, f.y}, {r.z, u.z, f.z}};
  return FromMatrix3(m);
}

Quat Quat::Slerp(Quat a, Quat b, float t) {
  t = Calc::Clamp01(t);
  float dot = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  // q and -q are the same rotation; flipping one makes the blend take the shorter way round.
  if (dot < 0) { b = {-b.x, -b.y, -b.z, -b.w}; dot = -dot; }
  // For nearly equal rotations sin(theta) approaches 0 and the division below breaks down, so
  // blend linearly and normalize. This also keeps a dot rounded above 1 away from acos.
  if (dot > 0.9995f) {
    Quat q{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
    float n = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
    return {q.x / n, q.y / n, q.z / n, q.w / n};
  }
  float theta = std::acos(dot);
  float s = std::sin(theta);
  float wa = std::sin((1 - t) * theta) / s, wb = std::sin(t * theta) / s;
  return {a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
}

// The product applies `o` first and this matrix second, so a parent's matrix goes on the left.
Mat4 Mat4::operator*(const Mat4& o) const {
  Mat4 out;
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) {
      float s = 0;
      for (int k = 0; k < 4; ++k) s += m[i][k] * o.m[k][j];
      out.m[i][j] = s;
    }
  return out;
}

Mat4 Mat4::inverse() const {
  // The engine only builds affine matrices: invert the 3x3 part, then the translation.
  const auto& a = m;
  float c00 = a[1][1] * a[2][2] - a[1][2] * a[2][1];
  float c01 = a[1][2] * a[2][0] - a[1][0] * a[2][2];
  float c02 = a[1][0] * a[2][1] - a[1][1] * a[2][0];
  float det = a[0][0] * c00 + a[0][1] * c01 + a[0][2] * c02;
  Mat4 out;
  // `out` is still the identity here. A uniform scale of 0.00005 has a determinant of 1.25e-13 and
  // ends up in this case.
  if (std::fabs(det) < 1e-12f) return out;
  float id = 1.0f / det;
  out.m[0][0] = c00 * id;
  out.m[0][1] = (a[0][2] * a[2][1] - a[0][1] * a[2][2]) * id;
  out.m[0][2] = (a[0][1] * a[1][2] - a[0][2] * a[1][1]) * id;
  out.m[1][0] = c01 * id;
  out.m[1][1] = (a[0][0] * a[2][2] - a[0][2] * a[2][0]) * id;
  out.m[1][2] = (a[0][2] * a[1][0] - a[0][0] * a[1][2]) * id;
  out.m[2][0] = c02 * id;
  out.m[2][1] = (a[0][1] * a[2][0] - a[0][0] * a[2][1]) * id;
  out.m[2][2] = (a[0][0] * a[1][1] - a[0][1] * a[1][0]) * id;
  // Needs the finished 3x3 part: the old translation goes through it and is negated. Scale 2 with
  // translation (4, 0, 0) inverts to scale 0.5 with translation (-2, 0, 0). The bottom row keeps
  // its default 0, 0, 0, 1.
  for (int i = 0; i < 3; ++i)
    out.m[i][3] = -(out.m[i][0] * a[0][3] + out.m[i][1] * a[1][3] + out.m[i][2] * a[2][3]);
  return out;
}

}  // namespace qm
