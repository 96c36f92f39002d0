// A scene's waypoint graph: points on the ground joined by walkable links. Agents use it
// when cover (a collider on a blocking layer) stands between them and their destination.
#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/world/Layers.h"
#include "platform/core/Math.h"

namespace qm {

class NavGraph final : public Switchable {
 public:
  NavGraph();
  ~NavGraph() override;

  // Colliders on these layers block a straight walk (the cover of the scene).
  LayerBits blockingLayers = Layers::Bit(0);

  // Adds a waypoint (world space) and returns its index.
  int AddPoint(Vec3 at);
  // Joins two waypoints both ways.
  void Link(int a, int b);
  [[nodiscard]] const std::vector<Vec3>& points() const { return points_; }

  // The graph of the loaded scenes (the first enabled one), or null.
  [[nodiscard]] static NavGraph* current();
  // True when nothing on the blocking layers stands on the line from `a` to `b`.
  [[nodiscard]] bool Clear(Vec3 a, Vec3 b) const;
  // Corners from `from` to `to`: the straight line when it is clear, else through the
  // waypoints (shortest way), else the straight line as a last resort. The result ends
  // with `to` and does not hold `from`.
  [[nodiscard]] std::vector<Vec3> Route(Vec3 from, Vec3 to) const;

 private:
  std::vector<Vec3> points_;
  std::vector<std::vector<int>> links_;
};

}  // namespace qm
