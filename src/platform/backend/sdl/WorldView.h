// The 3D view of a frame's draw list: flat-shaded solids with a colour each, lit by one sun
// and faded into distance fog, drawn with depth into the bound frame, and a sky gradient
// behind them.
// Solids outside the eye's pyramid are skipped and small ones drawn with fewer facets.
#pragma once

#include <epoxy/gl.h>

#include <array>
#include <string>
#include <vector>

#include "platform/core/DrawList.h"
#include "platform/core/Math.h"
#include "platform/backend/sdl/ShapeMeshes.h"

namespace qm {

// The view's weather: sky, fog and sun.
struct WorldLook {
  Color skyTop = Color::FromBytes(92, 148, 214);
  Color skyHorizon = Color::FromBytes(206, 222, 232);
  Color fog = Color::FromBytes(196, 210, 220);
  float fogStart = 50, fogEnd = 350;  // distance from the eye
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
  // Draws the list's eye and solids over the bound frame of `width` x `height` pixels (only
  // inside the scissor box when the scissor test is on). `topRowFirst`: the frame's first row
  // is the picture's top, as in the window renderer's targets.
  void Draw(const DrawList& list, int width, int height, bool topRowFirst = false);

  WorldLook look;

 private:
  struct Mesh {
    GLuint vao = 0, vbo = 0;
    GLsizei count = 0;
  };
  GLuint shapeProgram_ = 0, skyProgram_ = 0, skyVao_ = 0;
  std::array<Mesh, kShapeKindCount> meshes_{};       // by kind
  std::array<Mesh, kShapeKindCount> coarseMeshes_{};  // the same with fewer facets
};

}  // namespace qm
