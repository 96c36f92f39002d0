// The weapon controller's fire loop: the fire gate that spaces the shots, the aim phases
// that steer the gun's animation, the two fire styles, the sniper rifle's shot on release,
// the release itself, and the reload. It works on the gun in hand, the aiming rays and the
// shot layers that the controller hands it, and runs its timed routine on the controller.
#pragma once

#include "platform/core/Routine.h"

class ShotResolver;
class SniperArms;
class SniperView;
namespace qm {
class Script;
}

class FirePhases {
 public:
  enum class Phase { Idle = 0, Snipe = 1, Watch = 2, RunNext = 3, Reload = 4 };

  Phase CurrentPhase = Phase::Idle;
  int lastFireBullet = 0;  // the fire gate; -5 while a shot is pending
  float time1 = 0;         // seconds since the last shot
  bool jvjistate = false;  // the sniper rifle was aimed during this touch
  bool isClickChangeBullet = false;
  bool isReload1 = false;  // the gun's reload clip has started

  // The battle HUD's touch panel holds a finger.
  [[nodiscard]] bool touchOnScreen() const;
  void Reload();
  // Completes the reload: a full magazine and the gate open on the next frame.
  void test();
  // The reload button: ignored with more than two fingers down or while the gun reloads.
  void ChangeBullet();

 protected:
  // What the loop works on; `host` runs its routine.
  void Link(qm::Script& host, SniperArms& arms, SniperView& view, ShotResolver& shots);
  // Once a frame: completes a reload the gun has finished, else re-arms the gate once the
  // shot interval has passed.
  void GateTick();
  // No finger steers the view: the phases and the gun start over with a full magazine.
  void FingersLost();
  void FireStyle1();
  void FireStyle2();
  void JvJiFireStyle();
  // The release, every frame without a finger on the panel.
  void TaiQi();

 private:
  void RequestShot();
  void PhaseStep();
  [[nodiscard]] bool GateArmed() const;
  qm::Routine DelayFire(float t);

  qm::Script* host_ = nullptr;
  SniperArms* arms_ = nullptr;
  SniperView* view_ = nullptr;
  ShotResolver* shots_ = nullptr;
  qm::RoutineHandle c, d;
};
