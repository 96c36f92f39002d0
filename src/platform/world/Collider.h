// Collision shapes on transforms: sphere, capsule, oriented box, ground plane and
// triangle mesh. Sizes are in the object's local units; the transform's world placement
// and scale apply. Queries over them live in Collisions.h.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace qm {

class Body;
struct ShapeCache;

class Collider : public Switchable {
 public:
  enum class Kind { Sphere, Capsule, Box, Ground, Mesh };

  ~Collider() override;

  // A trigger marks a volume: ray casts pass through it, overlaps report it.
  bool isTrigger = false;

  // Centre of the shape in the object's local space.
  Vec3 center{};

  [[nodiscard]] Kind kind() const { return kind_; }
  // Queries keep each shape's world form. A size or centre changed on a collider that a
  // query has seen shows from the next frame on, or at once after this call.
  void Reshaped();
  // The body on this object or the nearest parent that has one, or null.
  [[nodiscard]] Body* body() const;

 protected:
  explicit Collider(Kind k);

 private:
  friend struct ShapeCache;
  Kind kind_;
  // The world-space shape the queries keep between calls (see Collisions.cpp).
  mutable std::unique_ptr<ShapeCache> cache_;
};

class SphereShape final : public Collider {
 public:
  SphereShape() : Collider(Kind::Sphere) {}
  float radius = 0.5f;
};

// A cylinder with round ends along one local axis; `height` includes both ends.
class CapsuleShape final : public Collider {
 public:
  CapsuleShape() : Collider(Kind::Capsule) {}
  float radius = 0.5f;
  float height = 2.0f;
  int axis = 1;  // 0 x, 1 y, 2 z
};

class BoxShape final : public Collider {
 public:
  BoxShape() : Collider(Kind::Box) {}
  Vec3 size{1, 1, 1};  // full edge lengths
};

// Solid ground below an endless plane through `center` facing the local up axis.
class GroundShape final : public Collider {
 public:
  GroundShape() : Collider(Kind::Ground) {}
};

// Triangles, hit from either side; they enclose nothing, so a ray starting among them
// hits the first face it meets.
class MeshShape final : public Collider {
 public:
  MeshShape() : Collider(Kind::Mesh) {}
  // Takes the vertices (local space) and three indices per triangle.
  void SetTriangles(std::vector<Vec3> vertices, std::vector<uint32_t> indices);
  [[nodiscard]] const std::vector<Vec3>& vertices() const { return vertices_; }
  [[nodiscard]] const std::vector<uint32_t>& indices() const { return indices_; }
  // Local bounding sphere of the vertices.
  [[nodiscard]] Vec3 boundCenter() const { return boundCenter_; }
  [[nodiscard]] float boundRadius() const { return boundRadius_; }

 private:
  std::vector<Vec3> vertices_;
  std::vector<uint32_t> indices_;
  Vec3 boundCenter_{};
  float boundRadius_ = 0;
};

}  // namespace qm
