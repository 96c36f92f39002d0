/*
 * Turns a world position into a side of the main camera's view and keeps the HUD's two arrows in
 * step with it. OutOfViewStep works out the side and stores it in isOutView; the two flags
 * remember which arrow is up, so a change of side hides the other one and an empty side hides
 * both.
 */
#include "enemies/OffViewArrows.h"

#include "battle/UIManager.h"
#include "platform/world/Camera.h"

void OffViewArrows::OutOfViewStep(qm::Vec3 position) {
  qm::Camera* cam = qm::Camera::main();
  if (!cam) return;
  const qm::Vec3 p = position;
  const qm::Vec3 toPoint = (p - cam->transform()->position()).normalized();
  const qm::Vec3 v = cam->ViewportPointOf(p);
  std::string side;
  // A point behind the camera can still project to plausible viewport coordinates, so the dot
  // product rules it out first.
  const bool behind = qm::Vec3::Dot(cam->transform()->forward(), toPoint) <= 0;
  const bool inside = v.x >= 0 && v.x <= 1 && v.y >= 0 && v.y <= 1;
  // Only x picks a side: x = -0.2 gives "left", while x = 0.5 with y = 1.3 is out of view yet
  // gives an empty side.
  if (!behind && !inside) side = v.x < 0 ? "left" : v.x > 1 ? "right" : "";
  UIManager* hud = UIManager::GetInstance();
  isOutView = side;
  if (side == "left") {
    if (hud) hud->SetArrow("left", true);
    LeftArrowShow = true;
    if (RightArrowShow) {
      RightArrowShow = false;
      if (hud) hud->SetArrow("right", false);
    }
  } else if (side == "right") {
    if (hud) hud->SetArrow("right", true);
    RightArrowShow = true;
    if (LeftArrowShow) {
      LeftArrowShow = false;
      if (hud) hud->SetArrow("left", false);
    }
  } else if (LeftArrowShow || RightArrowShow) {
    if (hud) {
      hud->SetArrow("left", false);
      hud->SetArrow("right", false);
    }
    LeftArrowShow = RightArrowShow = false;
  }
}
