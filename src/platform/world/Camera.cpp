/*
 * Maps between world points, the 0..1 viewport and pixels for a perspective camera, and finds the
 * main camera. Each camera joins a shared list when constructed and leaves it when destroyed, and
 * main() searches that list. The pixel size is one pair of values shared by all cameras; the
 * screen conversions are the viewport ones scaled by it.
 */
#include "platform/world/Camera.h"

#include "platform/core/Entity.h"
#include "platform/core/InstanceList.h"
#include "platform/core/RunState.h"

namespace qm {

namespace {
constexpr int kDefaultWidth = 1080;
constexpr int kDefaultHeight = 1920;
int pixelsWide = kDefaultWidth;
int pixelsHigh = kDefaultHeight;

InstanceList<Camera>& Cameras() {
  static InstanceList<Camera> list;
  return list;
}
}  // namespace

int ScreenPixels::width() { return pixelsWide; }
int ScreenPixels::height() { return pixelsHigh; }
void ScreenPixels::Set(int width, int height) {
  // Sizes below 1 become 1, so aspect() and RayThroughScreen never divide by zero.
  pixelsWide = width > 0 ? width : 1;
  pixelsHigh = height > 0 ? height : 1;
}
void ScreenPixels::Reset() { Set(kDefaultWidth, kDefaultHeight); }

namespace {
const RunState::Registrar kClearScreenAtStart{[] { ScreenPixels::Reset(); }};
}  // namespace

Camera::Camera() { Cameras().Add(this); }
Camera::~Camera() { Cameras().Remove(this); }

void Camera::ShowLayer(int layer, bool shown) {
  if (shown)
    drawnLayers |= Layers::Bit(layer);
  else
    drawnLayers &= ~Layers::Bit(layer);
}

Camera* Camera::main() {
  for (Camera* c : Cameras().items())
    if (c && c->enabledAndShown() && c->entity()->HasTag("MainCamera")) return c;
  return nullptr;
}

float Camera::aspect() const { return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight()); }

Ray Camera::RayThroughViewport(Vec2 point) const {
  float halfHeight = std::tan(fieldOfView * 0.5f * Calc::Deg2Rad);
  // At depth 1 the view reaches halfHeight up and down: 60 degrees gives about 0.577, so viewport
  // point (0.5, 1) becomes (0, 0.577, 1).
  Vec3 local{(point.x * 2 - 1) * halfHeight * aspect(), (point.y * 2 - 1) * halfHeight, 1};
  Quat rot = transform()->rotation();
  return Ray(transform()->position() + rot * (local * nearClip), rot * local);
}

Ray Camera::RayThroughScreen(Vec3 pixel) const {
  return RayThroughViewport({pixel.x / static_cast<float>(pixelWidth()), pixel.y / static_cast<float>(pixelHeight())});
}

Vec3 Camera::ViewportPointOf(Vec3 world) const {
  Vec3 local = transform()->rotation().inverse() * (world - transform()->position());
  float halfHeight = std::tan(fieldOfView * 0.5f * Calc::Deg2Rad);
  // Keeps the divisions finite for a point level with the camera. A point behind has negative
  // depth, which mirrors x and y, so callers must check z.
  float depth = std::fabs(local.z) > 1e-7f ? local.z : 1e-7f;
  float nx = local.x / (depth * halfHeight * aspect());
  float ny = local.y / (depth * halfHeight);
  return {(nx + 1) * 0.5f, (ny + 1) * 0.5f, local.z};
}

Vec3 Camera::ScreenPointOf(Vec3 world) const {
  Vec3 v = ViewportPointOf(world);
  return {v.x * static_cast<float>(pixelWidth()), v.y * static_cast<float>(pixelHeight()), v.z};
}

Mat4 Camera::worldToCamera() const {
  return Mat4::FromPlacement(transform()->position(), transform()->rotation(), Vec3::one()).inverse();
}

}  // namespace qm
