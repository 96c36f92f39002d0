// The 3D view's shapes made in code: boxes, spheres, capsules, cylinders, cones and planes as
// flat-shaded triangle lists (every triangle carries its face normal), centred on the
// origin, y up, counter-clockwise seen from outside.
#pragma once

#include <vector>

#include "platform/core/DrawList.h"
#include "platform/core/Math.h"

namespace qm {

struct MeshVertex {
  Vec3 position;
  Vec3 normal;
};

// Three vertices per triangle.
using ShapeMesh = std::vector<MeshVertex>;

// A cube of side 1.
[[nodiscard]] ShapeMesh MakeBox();
// Diameter 1, in `rings` bands of `segments` facets.
[[nodiscard]] ShapeMesh MakeSphere(int segments = 16, int rings = 8);
// Diameter 1, height 2 from cap to cap.
[[nodiscard]] ShapeMesh MakeCapsule(int segments = 16, int capRings = 4);
// Diameter 1, height 2.
[[nodiscard]] ShapeMesh MakeCylinder(int segments = 16);
// Diameter 1, height 1, the tip up.
[[nodiscard]] ShapeMesh MakeCone(int segments = 16);
// A square of side 10 in the x-z plane, facing up.
[[nodiscard]] ShapeMesh MakePlane();
// The mesh of a kind, made once; `coarse` gives one of fewer facets, for solids that cover
// only a few pixels.
[[nodiscard]] const ShapeMesh& ShapeMeshOf(ShapeKind kind, bool coarse = false);

}  // namespace qm
