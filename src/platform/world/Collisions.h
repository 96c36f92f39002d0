// Queries over the colliders of the loaded scenes: the nearest ray hit and the colliders
// touching a sphere. Every query goes through this one place: each collider's world box is
// kept once per frame (taken again only for colliders whose transform or values changed),
// a tree over the boxes picks the few shapes a ray or sphere comes near, and only those
// have their exact world shape made.
//
// What a query sees: colliders that are enabled, on an active object, on a layer in the
// mask, and not scaled to zero on any axis.
#pragma once

#include <limits>
#include <optional>
#include <vector>

#include "platform/world/Collider.h"
#include "platform/world/Layers.h"
#include "platform/world/Ray.h"

namespace qm {

class Entity;

// The nearest surface a ray met.
struct RayHit {
  Collider* collider = nullptr;  // the shape hit
  Vec3 point;                    // where, in world space
  Vec3 normal;                   // the surface's outward unit normal there
  float distance = 0;            // from the ray's origin to `point`

  [[nodiscard]] Entity* entity() const;
  [[nodiscard]] Transform* transform() const;
};

struct Collisions {
  static constexpr float kEndless = std::numeric_limits<float>::infinity();

  // Nearest hit within `maxDistance` on the layers of `mask`. Triggers are passed through;
  // a shape the ray starts inside is not hit (ground counts as solid below its plane).
  [[nodiscard]] static std::optional<RayHit> CastRay(const Ray& ray, float maxDistance = kEndless,
                                                     LayerBits mask = kAllLayers);
  // Colliders (triggers included) touching the sphere, in creation order.
  [[nodiscard]] static std::vector<Collider*> InSphere(Vec3 center, float radius, LayerBits mask = kAllLayers);

  // World centre of a collider's shape.
  [[nodiscard]] static Vec3 WorldCenter(const Collider& c);
  // How far the shape reaches from its world centre along a unit direction (infinite for
  // ground).
  [[nodiscard]] static float Reach(const Collider& c, Vec3 direction);
};

namespace detail {
// Ray cast that skips the colliders of one body (a body looking for the ground under it).
std::optional<RayHit> CastRayPast(const Ray& ray, float maxDistance, LayerBits mask, const Body* skip);
}  // namespace detail

}  // namespace qm
