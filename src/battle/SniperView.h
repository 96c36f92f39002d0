// The weapon controller's view: turns the player's view with one or two fingers, builds the
// five aiming rays each frame and zooms the sniper rifle's scope.
#pragma once

#include "platform/core/Math.h"
#include "platform/world/Ray.h"

namespace qm {
class Transform;
}

class SniperView {
 public:
  float Yup = 20, Ydown = -20;     // pitch limits
  float Xleft = -60, Xright = 60;  // yaw limits
  qm::Vec3 oldMousePosition, newMousePosition, oldMousePosition1, newMousePosition1;
  qm::Ray ray, ray1, ray2, ray3, ray4;  // centre, 60 px left, right, down, up
  bool temp_B = false;                  // the scope is zoomed in and must be restored
  float initFOV = 60;
  float zoomLevel = 8, zoomInSpeed = 600, zoomOutSpeed = 600;

  [[nodiscard]] static float ClampAngle(float angle, float min, float max);
  // The scope, a step each frame: in to one eighth of the field of view at half game speed
  // (layer 9 not drawn), or back out.
  void ZoomInView();
  void ZoomOutView();

 protected:
  // Turns `view` so the main camera looks at `world`, clamped as a drag is.
  void TurnTowards(qm::Transform& view, qm::Vec3 world) const;
  void BuildRays();
  // Turns `view` by the drag of one or two fingers, `sliding` degrees per pixel of smoothed
  // travel; false with no finger or three or more (the view stays).
  [[nodiscard]] bool MoveView(qm::Transform& view, float sliding);
  // No finger holds the panel: the next drag starts afresh.
  void ForgetFingers() { lastTouchCount_ = 0; }

 private:
  void TurnBy(qm::Transform& view, float sliding, qm::Vec3 newer, qm::Vec3& older);
  int lastTouchCount_ = 0;
};
