// The firing of a showcase gun model: a burst of shots by gun level, each shot the model's
// "Fire" state once the last one has finished, with the muzzle flash and the shot sound.
// Animation cues "Fire" (level) and "ResetStartState" of the model call it.
#pragma once

#include "platform/core/Sound.h"
#include "platform/world/CueReceiver.h"
#include "platform/core/Script.h"

namespace qm {
class MotionPlayer;
class Particles;
class Transform;
}  // namespace qm

class GunBehaviourToShow : public qm::Script, public qm::CueReceiver {
 public:
  static constexpr const char* kFlashTemplate = "Prefabs/QiangKouToShow";

  qm::Handle<qm::Transform> FirePoint;
  qm::Handle<qm::Entity> KaiHuoEffect;  // the muzzle flash, made at start
  qm::SoundClip FireSound;
  qm::Handle<qm::SoundPlayer> audiosource;
  float shotSpeed = 0.05f;     // seconds between shots
  float shotTimer = 0;
  float shotAllTime = 0;       // since the burst began
  float shotAllTime1 = 0.3f;   // burst length; 0 fires once
  bool isShotJiShi = false;    // a burst is running

  GunBehaviourToShow();

  void Start() override;
  void Update() override;

  // Starts the burst of gun `level`; nothing while that level is not yet unlocked.
  void Fire(int level);
  void ResetStartState();

 private:
  qm::MotionPlayer* Animator();
  void Shoot();
};
