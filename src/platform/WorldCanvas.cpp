/*
 * Copies the camera's rotation, roll included, rather than aiming at its position.
 */
#include "platform/WorldCanvas.h"

#include "platform/Camera.h"
#include "platform/Transform.h"

namespace qm {

void WorldCanvas::FaceCamera() {
  Camera* cam = Camera::main();
  if (cam) transform()->SetRotation(cam->transform()->rotation());
}

}  // namespace qm
