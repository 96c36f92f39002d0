/*
 * Tracks the canvases that exist, approximates a camera's perspective around one canvas with an
 * affine matrix, and copies the main camera's rotation to a canvas. ScreenMatrix projects the
 * canvas's position and three points close to it, so its result is exact at that position and less
 * accurate further away.
 */
#include "platform/world/WorldCanvas.h"

#include "platform/device/App.h"
#include "platform/world/Camera.h"
#include "platform/core/InstanceList.h"
#include "platform/core/Transform.h"

namespace qm {

namespace {
InstanceList<WorldCanvas>& Canvases() {
  static InstanceList<WorldCanvas> list;
  return list;
}
}  // namespace

WorldCanvas::WorldCanvas() { Canvases().Add(this); }
WorldCanvas::~WorldCanvas() { Canvases().Remove(this); }

const std::vector<WorldCanvas*>& WorldCanvas::all() { return Canvases().items(); }

bool WorldCanvas::ScreenMatrix(const Camera& camera, Mat4& out) const {
  const Vec3 origin = transform()->position();
  auto screen = [&](Vec3 world) {
    Vec3 v = camera.ViewportPointOf(world);
    return Vec3{v.x * Screen::width, v.y * Screen::height, v.z};
  };
  const Vec3 o = screen(origin);
  // On failure `out` is left untouched.
  if (o.z <= camera.nearClip) return false;
  // The projection's slope along each world axis, over a step small beside the distance.
  const float step = 0.01f * o.z;
  const Vec3 axes[3] = {{step, 0, 0}, {0, step, 0}, {0, 0, step}};
  out = Mat4{};
  for (int a = 0; a < 3; ++a) {
    // Each column is screen units per world unit: at distance 10 the step is 0.1, so a shift of 8
    // gives 80.
    Vec3 d = (screen(origin + axes[a]) - o) / step;
    out.m[0][a] = d.x;
    out.m[1][a] = d.y;
    out.m[2][a] = 0;
  }
  // This offset makes the canvas's own position land exactly on `o`.
  out.m[0][3] = o.x - (out.m[0][0] * origin.x + out.m[0][1] * origin.y + out.m[0][2] * origin.z);
  out.m[1][3] = o.y - (out.m[1][0] * origin.x + out.m[1][1] * origin.y + out.m[1][2] * origin.z);
  out.m[2][2] = 0;  // flat: every point lands on the screen's plane
  return true;
}

void WorldCanvas::FaceCamera() {
  Camera* cam = Camera::main();
  if (cam) transform()->SetRotation(cam->transform()->rotation());
}

}  // namespace qm
