// What the core hands the backend each frame: the draw list and the audio levels. The
// backends only consume it; headless tests read it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Assets.h"
#include "platform/core/Math.h"
#include "platform/core/UiLook.h"

namespace qm {

// One interface picture, in drawing order.
struct DrawItem2D {
  enum class Kind { Image, Text };
  Kind kind = Kind::Image;
  Mat4 matrix;             // the object's local units to canvas units
  Rect rect;               // the object's rectangle in local units
  Vec3 scale{1, 1, 1};     // the object's scale in the canvas (texts pick their sharpness by it)
  Color color;             // tint; its alpha is replaced by `alpha`
  float alpha = 1;         // the colour's alpha times the alpha groups above, at most 1
  bool clipped = false;    // the masks above cut it to `clip`
  Rect clip;               // canvas units
  ImageLook image;         // for images
  TextLook text;           // for texts
  int object = 0;          // object id of the object drawn (for tests and tools)
};

// The sound sources that exist, with the volume the mixer should use now.
struct AudioLevel {
  int source = 0;      // object id of the source
  float volume = 0;    // of its own sound; 0 while muted
  bool muted = false;  // the sounds it plays once are silent too
};

// The solids of the 3D view; the backend makes their meshes in code.
enum class ShapeKind { Box, Sphere, Capsule, Cylinder, Cone, Plane };
inline constexpr int kShapeKindCount = static_cast<int>(ShapeKind::Plane) + 1;

// The camera the 3D view is seen through. Camera space: x right, y up, z forward.
struct ViewEye {
  Mat4 worldToCamera;
  float fieldOfView = 60;  // vertical, degrees
  float nearClip = 0.3f;
  float farClip = 1000;
};

// One solid of the 3D view: the unit solid of its kind (a box of side 1, a sphere, capsule,
// cylinder or cone of diameter 1 and height 1, 2, 2, 1 along y (the cone's tip up), a plane
// of side 10 facing up) placed by `world`, in one flat colour.
struct DrawItem3D {
  ShapeKind kind = ShapeKind::Box;
  Mat4 world;
  Color color = Color::white();
};

struct DrawList {
  std::vector<DrawItem2D> items2d;  // interface items, back to front
  // The 3D view under the interface: drawn only while a main camera sees it.
  bool hasEye = false;
  ViewEye eye;
  std::vector<DrawItem3D> items3d;  // no order; the depth test sorts them
};

struct FrameData {
  DrawList draw;                    // empty for a backend that does not draw
  std::vector<AudioLevel> audio;
};

}  // namespace qm
