// A half-line in world space: where it starts and the way it points.
#pragma once

#include "platform/core/Math.h"

namespace qm {

struct Ray {
  Vec3 origin;     // start point, world space
  Vec3 direction;  // unit length (the constructor normalises it)

  Ray() : direction(Vec3::forward()) {}
  Ray(Vec3 o, Vec3 d) : origin(o), direction(d.normalized()) {}
  // The point `distance` units along the ray.
  Vec3 PointAt(float distance) const { return origin + direction * distance; }
};

}  // namespace qm
