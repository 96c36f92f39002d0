/*
 * Implements the rotation and matrix arithmetic that is too long for the header. Rotations pass
 * between quaternion and 3x3 matrix form through two private helpers: Euler extraction and TRS
 * read the matrix, while LookRotation builds one from axes and converts it back. The conversions
 * expect unit quaternions and do not normalize their input.
 */
#include "platform/Math.h"

namespace qm {

namespace {
// fmod keeps the sign of its input, so -90 stays -90 and is then lifted to 270. A tiny negative
// angle would round up to 360 itself, so values within 0.0001 of a full turn become 0.
float Wrap360(float deg) {
  float r = std::fmod(deg, 360.0f);
  if (r < 0) r += 360.0f;
  if (r >= 360.0f - 1e-4f) r = 0.0f;
  return r;
}

void ToMatrix3(Quaternion q, float r[3][3]) {
  float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
  float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
  float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
  r[0][0] = 1 - 2 * (yy + zz); r[0][1] = 2 * (xy - wz);     r[0][2] = 2 * (xz + wy);
  r[1][0] = 2 * (xy + wz);     r[1][1] = 1 - 2 * (xx + zz); r[1][2] = 2 * (yz - wx);
  r[2][0] = 2 * (xz - wy);     r[2][1] = 2 * (yz + wx);     r[2][2] = 1 - 2 * (xx + yy);
}

Quaternion FromMatrix3(const float m[3][3]) {
  Quaternion q;
  float trace = m[0][0] + m[1][1] + m[2][2];
  // Each branch divides by a component known to be large: here w is above 0.5, and the others pick
  // the largest diagonal entry. In each, s is four times that component. A half turn about x has
  // diagonal 1, -1, -1, so the second branch gets s = 4 and x = 1.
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

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
  Vector3 n = axis.normalized();
  // Quaternions store half the angle: 90 degrees about up gives y and w of about 0.707.
  float half = degrees * Mathf::Deg2Rad * 0.5f;
  float s = std::sin(half);
  return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Quaternion Quaternion::Euler(float ex, float ey, float ez) {
  // The rightmost factor acts first, which gives the z, x, y order.
  return AngleAxis(ey, Vector3::up()) * AngleAxis(ex, Vector3::right()) * AngleAxis(ez, Vector3::forward());
}

Vector3 Quaternion::eulerAngles() const {
  float r[3][3];
  ToMatrix3(*this, r);
  // For the y * x * z order this entry is minus the sine of x. Rounding can push it just past 1,
  // where asin would return NaN.
  float sx = Mathf::Clamp(-r[1][2], -1.0f, 1.0f);
  float ex = std::asin(sx);
  float ey, ez;
  if (std::fabs(sx) < 0.99999f) {
    ey = std::atan2(r[0][2], r[2][2]);
    ez = std::atan2(r[1][0], r[1][1]);
  } else {
    // Within about a quarter degree of x = ±90, y and z turn about the same line and cannot be
    // told apart. z is fixed at 0 and y takes the whole turn: Euler(90, 30, 10) reads back as (90,
    // 20, 0).
    ey = std::atan2(-r[2][0], r[0][0]);
    ez = 0;
  }
  return {Wrap360(ex * Mathf::Rad2Deg), Wrap360(ey * Mathf::Rad2Deg), Wrap360(ez * Mathf::Rad2Deg)};
}

Vector3 Quaternion::operator*(Vector3 v) const {
  Vector3 u{x, y, z};
  // Same result as q * v * inverse(q) for a unit quaternion, with two cross products instead of
  // two full multiplications.
  Vector3 t = Vector3::Cross(u, v) * 2.0f;
  return v + t * w + Vector3::Cross(u, t);
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
  Vector3 f = forward.normalized();
  if (f.sqrMagnitude() < 1e-10f) return identity();
  Vector3 r = Vector3::Cross(up, f).normalized();
  // When up is parallel to the view direction their cross product vanishes, so world forward
  // stands in for up.
  if (r.sqrMagnitude() < 1e-10f) r = Vector3::Cross(Vector3::forward(), f).normalized();
  Vector3 u = Vector3::Cross(f, r);
  float m[3][3] = {{r.x, u.x, f.x}, {r.y, u.y, f.y}, {r.z, u.z, f.z}};
  return FromMatrix3(m);
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
  t = Mathf::Clamp01(t);
  float dot = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  // q and -q are the same rotation; flipping b makes the blend take the shorter way round.
  if (dot < 0) { b = {-b.x, -b.y, -b.z, -b.w}; dot = -dot; }
  // For nearly equal rotations sin(theta) approaches 0 and the division below loses precision, so
  // blend linearly and restore unit length.
  if (dot > 0.9995f) {
    Quaternion q{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
    float n = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
    return {q.x / n, q.y / n, q.z / n, q.w / n};
  }
  float theta = std::acos(dot);
  float s = std::sin(theta);
  float wa = std::sin((1 - t) * theta) / s, wb = std::sin(t * theta) / s;
  return {a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
}

Matrix4x4 Matrix4x4::TRS(Vector3 t, Quaternion q, Vector3 s) {
  float r[3][3];
  ToMatrix3(q, r);
  Matrix4x4 out;
  for (int i = 0; i < 3; ++i) {
    // Scaling the columns applies scale before rotation; the bottom row keeps its identity
    // default.
    out.m[i][0] = r[i][0] * s.x;
    out.m[i][1] = r[i][1] * s.y;
    out.m[i][2] = r[i][2] * s.z;
  }
  out.m[0][3] = t.x;
  out.m[1][3] = t.y;
  out.m[2][3] = t.z;
  return out;
}

Matrix4x4 Matrix4x4::operator*(const Matrix4x4& o) const {
  Matrix4x4 out;
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) {
      float s = 0;
      for (int k = 0; k < 4; ++k) s += m[i][k] * o.m[k][j];
      out.m[i][j] = s;
    }
  return out;
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
  // No divide by w, which holds only while the bottom row is 0, 0, 0, 1.
  return {m[0][0] * p.x + m[0][1] * p.y + m[0][2] * p.z + m[0][3],
          m[1][0] * p.x + m[1][1] * p.y + m[1][2] * p.z + m[1][3],
          m[2][0] * p.x + m[2][1] * p.y + m[2][2] * p.z + m[2][3]};
}

Vector3 Matrix4x4::MultiplyVector(Vector3 v) const {
  return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z, m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
          m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
}

Matrix4x4 Matrix4x4::inverse() const {
  // The engine only builds affine matrices: invert the 3x3 part, then the translation.
  const auto& a = m;
  float c00 = a[1][1] * a[2][2] - a[1][2] * a[2][1];
  float c01 = a[1][2] * a[2][0] - a[1][0] * a[2][2];
  float c02 = a[1][0] * a[2][1] - a[1][1] * a[2][0];
  float det = a[0][0] * c00 + a[0][1] * c01 + a[0][2] * c02;
  Matrix4x4 out;
  // `out` is still identity here. The determinant grows with the cube of a uniform scale, so
  // scales below about 0.0001 count as singular.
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
  // The new offset is the old one, negated and passed through the inverted 3x3 part: scale 2 with
  // offset 10 inverts to scale 0.5 with offset -5.
  for (int i = 0; i < 3; ++i)
    out.m[i][3] = -(out.m[i][0] * a[0][3] + out.m[i][1] * a[1][3] + out.m[i][2] * a[2][3]);
  return out;
}

}  // namespace qm
