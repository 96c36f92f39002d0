/*
 * Turns a fire cue into timed shots. Fire sets the interval and burst length, Update counts both
 * timers and calls Shoot, and Shoot plays the animation, flash and sound and restarts the
 * interval.
 */
#include "merge/GunBehaviourToShow.h"

#include "framework/SaveDataCom.h"
#include "platform/Engine.h"
#include "platform/core/Objects.h"

namespace {
constexpr const char* kFire = "Fire";
constexpr const char* kFireStart = "FireStart";

// Guns that fire a single shot among the fast ones.
bool SingleShot(int level) { return level == 7 || level == 11 || level == 19 || level == 28; }
}  // namespace

GunBehaviourToShow::GunBehaviourToShow() {
  OnCueWithInt("Fire", [this](int level) { Fire(level); });
  OnCue("ResetStartState", [this] { ResetStartState(); });
}

void GunBehaviourToShow::Start() {
  if (!audiosource) audiosource = Get<qm::SoundPlayer>();
  // Without the template or a FirePoint, KaiHuoEffect stays null and Shoot simply skips the flash.
  qm::Template flash = qm::Assets::LoadTemplate(kFlashTemplate);
  if (!flash.valid() || !FirePoint) return;
  qm::Entity* copy = qm::CloneTemplate(flash, FirePoint.get());
  copy->transform()->SetLocalPosition({});
  copy->transform()->SetLocalRotation({});
  copy->transform()->SetLocalScale({1, 1, 1});
  // The flash waits for the first shot.
  if (auto* burst = copy->Get<qm::Particles>()) burst->Stop();
  KaiHuoEffect = copy;
}

qm::MotionPlayer* GunBehaviourToShow::Animator() { return Get<qm::MotionPlayer>(); }

void GunBehaviourToShow::Fire(int level) {
  if (SaveDataCom::Instance().MaxGunLevel < level) return;
  // Level 3 gets a 0.1 second interval and length 0, so the burst ends at the first interval.
  // Level 6 gets 0.05 and 0.3, which leaves room for several shots; level 7 keeps 0.05 but has
  // length 0.
  if (level <= 5) {
    shotSpeed = 0.1f;
    shotAllTime1 = 0;
  } else {
    shotSpeed = 0.05f;
    shotAllTime1 = SingleShot(level) ? 0 : 0.3f;
  }
  shotAllTime = 0;
  isShotJiShi = true;
}

void GunBehaviourToShow::Update() {
  if (!isShotJiShi) return;
  const float dt = qm::Time::Delta();
  shotTimer += dt;
  shotAllTime += dt;
  if (shotTimer <= shotSpeed) return;
  qm::MotionPlayer* animator = Animator();
  // While the last animation is still playing no shot is made and shotTimer keeps growing, so the
  // next shot comes in the first frame after it has finished, as long as the burst lasts.
  if (!animator || animator->normalizedTime() >= 1) Shoot();
  if (shotAllTime > shotAllTime1) {
    shotAllTime = 0;
    isShotJiShi = false;
  }
}

void GunBehaviourToShow::Shoot() {
  if (qm::MotionPlayer* animator = Animator()) animator->PlayState(kFire, 0);
  if (KaiHuoEffect)
    if (auto* flash = KaiHuoEffect->Get<qm::Particles>()) flash->Play();
  shotTimer = 0;
  const SaveDataCom& save = SaveDataCom::Instance();
  // The sound comes last, so muting leaves the animation, flash and timer reset untouched.
  if (save.MuteEffect || !audiosource) return;
  audiosource->pitch = 1;
  audiosource->PlayOnce(FireSound, save.EffectVolume);
}

void GunBehaviourToShow::ResetStartState() {
  if (qm::MotionPlayer* animator = Animator()) {
    animator->PlayState(kFireStart, 0);
    animator->Advance(0);
  }
}
