// A bandit's floating hit-point bar on its "Bip001/Canvas": turned to the camera and sized
// by the distance each frame, shown for `mtimeSpan` seconds after a hit, with the damage
// numbers that rise beside it.
#pragma once

#include "platform/core/Entity.h"

namespace qm {
class Slider;
}

class BanditHpBar {
 public:
  qm::Handle<qm::Transform> EnemyCanvas;  // "Bip001/Canvas"
  qm::Handle<qm::Slider> HPslider;
  float distance = 1;  // to the main camera at start-up
  bool isHit = false;  // the bar is showing
  float mtimeSpan = 2, mtime = 0;

  // One floating damage number: red for a headshot.
  void HitEffectText(float damage, bool isHead, float scale);

 protected:
  void FindBar(qm::Transform& body);
  // Start-up: the bar's info hidden, its slider, the distance of `body` to the camera.
  void TakeBar(const qm::Transform& body);
  // Once a frame: the bar faces the camera, and shows `hp` of `maxhp` while a hit is fresh.
  void StepBar(float hp, float maxhp);
  // A hit shows the bar's info for another `mtimeSpan` seconds.
  void ShowBarHit();
  void ShowCanvas(bool on);

 private:
  void ShowInfo(bool on);
};
