// Puts a canvas in the 3D world (a bandit's hit-point bar, damage numbers): its interface
// children are laid out in canvas units and shown at the object's world placement, where
// `unitsPerPixel` of world space make one canvas unit. With `faceCamera` it turns after
// the late callbacks to lie parallel to the main camera's view, so it reads upright.
#pragma once

#include "platform/Script.h"

namespace qm {

class WorldCanvas final : public Script {
 public:
  bool faceCamera = true;
  float unitsPerPixel = 0.01f;

  // Turns the canvas to face the main camera now (no camera: unchanged).
  void FaceCamera();
  void AfterUpdate() override {
    if (faceCamera) FaceCamera();
  }
};

}  // namespace qm
