/*
 * Finds the body above a collider and stores a mesh's triangles with their local bounding sphere,
 * calling Reshaped() for empty meshes too.
 */
#include "platform/world/Collider.h"

#include <algorithm>

#include "platform/world/Body.h"
#include "platform/core/Entity.h"

namespace qm {

Body* Collider::body() const { return GetUpward<Body>(); }

void MeshShape::SetTriangles(std::vector<Vec3> vertices, std::vector<uint32_t> indices) {
  vertices_ = std::move(vertices);
  indices_ = std::move(indices);
  if (vertices_.empty()) {
    boundCenter_ = {};
    boundRadius_ = 0;
    Reshaped();
    return;
  }
  Vec3 lo = vertices_.front(), hi = lo;
  for (Vec3 v : vertices_) {
    lo = {std::min(lo.x, v.x), std::min(lo.y, v.y), std::min(lo.z, v.z)};
    hi = {std::max(hi.x, v.x), std::max(hi.y, v.y), std::max(hi.z, v.z)};
  }
  // The middle of the bounding box, not the average vertex; the farthest vertex then sets the
  // radius, so the sphere holds them all.
  boundCenter_ = (lo + hi) * 0.5f;
  boundRadius_ = 0;
  for (Vec3 v : vertices_) boundRadius_ = std::max(boundRadius_, Vec3::Distance(v, boundCenter_));
  Reshaped();
}

}  // namespace qm
