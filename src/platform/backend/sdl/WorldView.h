// The 3D view: a sky gradient, then flat-shaded placeholder shapes with a colour each, lit
// by one sun and faded into distance fog, drawn with depth into the bound frame.
#pragma once

#include <epoxy/gl.h>

#include <array>
#include <string>
#include <vector>

#include "platform/Math.h"
#include "platform/backend/sdl/ShapeMeshes.h"

namespace qm {

// The eye: camera space is x right, y up, z forward.
struct ViewEye {
  Mat4 worldToCamera;
  float fieldOfView = 60;  // vertical, degrees
  float nearClip = 0.3f;
  float farClip = 1000;
};

// One shape to draw: the unit shape of its kind placed by `world`.
struct ShapeItem {
  ShapeKind kind = ShapeKind::Box;
  Mat4 world;
  Color color = Color::white();
};

struct WorldScene {
  ViewEye eye;
  std::vector<ShapeItem> shapes;
  Color skyTop = Color::FromBytes(92, 148, 214);
  Color skyHorizon = Color::FromBytes(206, 222, 232);
  Color fog = Color::FromBytes(196, 210, 220);
  float fogStart = 30, fogEnd = 220;  // distance from the eye
  Vec3 sunDirection{-0.4f, -1.0f, 0.55f};  // the way the light travels
};

// Perspective projection for a camera space with z forward, to GL clip space.
[[nodiscard]] Mat4 Projection(float fieldOfView, float aspect, float nearClip, float farClip);

class WorldView {
 public:
  WorldView() = default;
  ~WorldView();
  WorldView(const WorldView&) = delete;
  WorldView& operator=(const WorldView&) = delete;

  // Compiles the shaders and uploads the shapes; needs the current GL context.
  bool Init(std::string* error);
  // Draws the scene over the whole bound frame of `width` x `height` pixels.
  void Draw(const WorldScene& scene, int width, int height);

 private:
  struct Mesh {
    GLuint vao = 0, vbo = 0;
    GLsizei count = 0;
  };
  GLuint shapeProgram_ = 0, skyProgram_ = 0, skyVao_ = 0;
  std::array<Mesh, 5> meshes_{};
};

}  // namespace qm
