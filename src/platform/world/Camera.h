// The 3D view: a perspective camera on a transform, the main camera, and the mapping
// between world points, the viewport (0..1) and screen pixels (origin bottom left).
// Camera space: x right, y up, z forward (the transform's forward axis).
#pragma once

#include "platform/core/Component.h"
#include "platform/world/Layers.h"
#include "platform/core/Math.h"
#include "platform/world/Ray.h"

namespace qm {

// The size of the 3D view in pixels: 1080 x 1920 unless set, the canvas the touches come in
// (the window scales it to fit, keeping its shape; tests set other shapes of phone).
struct ScreenPixels {
  [[nodiscard]] static int width();
  [[nodiscard]] static int height();
  static void Set(int width, int height);
  static void Reset();  // back to 1080 x 1920
};

class Camera final : public Switchable {
 public:
  Camera();
  ~Camera() override;

  /* LENS */
  float fieldOfView = 60.0f;  // vertical, degrees; a scope zoom writes it every frame
  float nearClip = 0.3f;      // distance of the near plane
  float farClip = 1000.0f;    // distance of the far plane
  LayerBits drawnLayers = kAllLayers;  // objects on layers outside the mask are not drawn

  // Shows or hides one layer in this camera.
  void ShowLayer(int layer, bool shown);
  [[nodiscard]] bool Draws(int layer) const { return (drawnLayers & Layers::Bit(layer)) != 0; }

  /* THE MAIN CAMERA */
  // The first enabled camera on an active object tagged "MainCamera", or null.
  [[nodiscard]] static Camera* main();

  /* SCREEN */
  [[nodiscard]] int pixelWidth() const { return ScreenPixels::width(); }
  [[nodiscard]] int pixelHeight() const { return ScreenPixels::height(); }
  [[nodiscard]] float aspect() const;  // width / height

  /* MAPPING */
  // The ray from the near plane through a screen point in pixels (z ignored).
  [[nodiscard]] Ray RayThroughScreen(Vec3 pixel) const;
  // The ray from the near plane through a viewport point (0..1 on both axes).
  [[nodiscard]] Ray RayThroughViewport(Vec2 point) const;
  // A world point in pixels; z is its distance in front of the camera (negative behind).
  [[nodiscard]] Vec3 ScreenPointOf(Vec3 world) const;
  // A world point in the viewport (0..1 inside the view); z as above.
  [[nodiscard]] Vec3 ViewportPointOf(Vec3 world) const;
  // World to camera space (no scale).
  [[nodiscard]] Mat4 worldToCamera() const;
};

}  // namespace qm
