// Puts a canvas in the 3D world (a bandit's hit-point bar, damage numbers): its interface
// children are laid out in canvas units and shown at the object's world placement, where
// `unitsPerPixel` of world space make one canvas unit. With `faceCamera` it turns after
// the late callbacks to lie parallel to the main camera's view, so it reads upright.
#pragma once

#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Script.h"

namespace qm {

class Camera;

class WorldCanvas final : public Script {
 public:
  WorldCanvas();
  ~WorldCanvas() override;

  bool faceCamera = true;
  float unitsPerPixel = 0.01f;

  // Turns the canvas to face the main camera now (no camera: unchanged).
  void FaceCamera();
  void AfterUpdate() override {
    if (faceCamera) FaceCamera();
  }

  // World points near the canvas to screen canvas units (origin lower left), as `camera`
  // shows them: the view's projection made flat at the canvas's place. False when the
  // canvas is not in front of the camera.
  [[nodiscard]] bool ScreenMatrix(const Camera& camera, Mat4& out) const;

  // Every world canvas that exists, in creation order (the draw list reads them).
  [[nodiscard]] static const std::vector<WorldCanvas*>& all();
};

}  // namespace qm
