/*
 * Animates the crosshair by moving four bars per cross through kick, settle and relax, and picks
 * which cross is visible. A shot calls a scale method, which starts the kick, and the kick's last
 * bar starts the settle. SetAimerColor chooses the red or white form and starts the relax, while
 * CrosshairCheck repeats it after a release until AimIsShake falls. The tween arrays and the two
 * relaxed flags are shared by all these steps, so their slot ranges must stay in step.
 */
#include "battle/HudCrosshair.h"

#include "battle/PlayerWeapon.h"
#include "battle/WeaponType.h"
#include "framework/SaveDataCom.h"
#include "platform/Engine.h"

using qm::Entity;
using qm::Handle;
using qm::Tween;

namespace {

void ShowPart(const Handle<Entity>& e, bool on) {
  if (e) e->SetShown(on);
}

// Stops the slots from `from` up to but not including `to`, and empties them so that no old tween
// is left in the array.
void KillRange(std::array<Tween, 12>& handles, int from, int to) {
  for (int i = from; i < to; ++i) {
    handles[static_cast<size_t>(i)].Stop();
    handles[static_cast<size_t>(i)] = Tween();
  }
}

}  // namespace

void HudCrosshair::Link(qm::Script& host, const Handle<Entity>& player, const bool& autoFire) {
  host_ = &host;
  player_ = &player;
  autoFire_ = &autoFire;
}

// Moves the first four children of the set and stores their tweens from slot `first` on. Callers
// hang their callback on slot first + 3, the fourth bar, so it runs once per move.
void HudCrosshair::MoveBars(Entity* set, const qm::Vec3* to, float duration, qm::Ease ease,
                            std::array<Tween, 12>& handles, int first) {
  if (!set) return;
  for (int i = 0; i < 4 && i < set->transform()->childCount(); ++i)
    handles[static_cast<size_t>(first + i)] =
        qm::TweenLocalMove(set->transform()->GetChild(i), to[i], duration).Easing(ease);
}

CrosshairStyle::Gun HudCrosshair::GunNow() const {
  return {SaveDataCom::Instance().SelectGun, *autoFire_, SaveDataCom::Instance().NowLevel};
}

void HudCrosshair::SetAimerColor(bool b, bool isReload) {
  ShowPart(AimerTaiQi, false);
  const std::string type = PlayerWeapon::TypeOn(player_->get());
  // The sniper rifle has no cross of its own here, so both white forms are hidden and nothing is
  // animated.
  if (type == WeaponType::SniperRifle) {
    ShowPart(SanDanNoAimer, false);
    ShowPart(NoAimer, false);
    return;
  }
  const bool shotgun = type == WeaponType::Shotgun;
  const bool autoFire = *autoFire_;
  Handle<qm::Script> host(host_);
  auto clearShake = [host, this] {
    if (host) AimIsShake = false;
  };
  if (b) {
    if (shotgun) {
      SanDanAimerToRed();
      ShowPart(NoAimer, false);
    } else {
      AimerToRed();
    }
    return;
  }
  if (shotgun) {
    if (autoFire) {
      SanDanAimerToWhite();
      return;
    }
    if (isReload) {
      // A reload must not cut into a running kick or repeat a finished relax.
      if (AimIsShake || scatterRelaxed_) return;
    } else {
      SanDanAimerToWhite();
      // Kick and settle move the same bars, so they are stopped before the relax takes over.
      KillRange(SanDanNoAimerTween, 0, 8);
      if (scatterRelaxed_) return;
    }
    scatterRelaxed_ = true;
    MoveBars(SanDanAimer.get(), CrosshairStyle::ScatterRest, isReload ? 0.1f : 0.5f, qm::Ease::OutSine,
             SanDanNoAimerTween, 8);
    SanDanNoAimerTween[11].WhenDone(clearShake);
    return;
  }
  AimerToWhite();
  // During a reload just the white cross is drawn in, and it waits for a running kick.
  if (isReload) {
    if (AimIsShake) return;
    MoveBars(NoAimer.get(), CrosshairStyle::RestSpread, 0.1f, qm::Ease::OutQuint, NoAimerTween, 8);
    NoAimerTween[11].WhenDone(clearShake);
    return;
  }
  // With the powerful gun on and a finger still down, the bars stay spread between shots.
  if (autoFire && !AimIsTaiQi) return;
  KillRange(NoAimerTween, 0, 8);
  KillRange(AimerTween, 0, 8);
  // This may be called every frame, and without the flag each call would start the 0.4 s move
  // again, so it would keep being pushed back. SetAimerScale lowers the flag at the next kick.
  if (relaxed_) return;
  relaxed_ = true;
  MoveBars(Aimer.get(), CrosshairStyle::RestSpread, 0.4f, qm::Ease::OutQuint, AimerTween, 8);
  MoveBars(NoAimer.get(), CrosshairStyle::RestSpread, 0.4f, qm::Ease::OutQuint, NoAimerTween, 8);
  // The plain cross has no other place that lowers AimIsShake: its settle sets no callback, so the
  // flag stays up until this relax or the reload one has finished.
  NoAimerTween[11].WhenDone(clearShake);
}

void HudCrosshair::AimerToRed() {
  ShowPart(NoAimer, false);
  ShowPart(Aimer, true);
  if (!isFireEnemy) {
    ShowPart(Aimer2, false);
    return;
  }
  if (Aimer2) {
    const float a = CrosshairStyle::HitMarkerDistance(GunNow());
    // The four marks sit on the corners of a square: a distance of 20 gives (-20, 20), (20, 20),
    // (-20, -20) and (20, -20) for children 0 to 3.
    const qm::Vec3 corners[4] = {{-a, a, 0}, {a, a, 0}, {-a, -a, 0}, {a, -a, 0}};
    for (int i = 0; i < 4 && i < Aimer2->transform()->childCount(); ++i)
      Aimer2->transform()->GetChild(i)->SetLocalPosition(corners[i]);
  }
  ShowPart(Aimer2, true);
}

void HudCrosshair::AimerToWhite() {
  ShowPart(NoAimer, true);
  ShowPart(Aimer, false);
  ShowPart(Aimer2, false);
}

void HudCrosshair::SanDanAimerToRed() {
  ShowPart(SanDanNoAimer, false);
  ShowPart(SanDanAimer, true);
  ShowPart(Aimer3, isFireEnemy);
}

void HudCrosshair::SanDanAimerToWhite() {
  ShowPart(SanDanNoAimer, true);
  ShowPart(SanDanAimer, false);
  ShowPart(Aimer3, false);
}

void HudCrosshair::SetAimerScale() {
  // A new shot overrides all three phases, otherwise an older settle or relax would pull the bars
  // against the kick.
  KillRange(AimerTween, 0, 12);
  KillRange(NoAimerTween, 0, 12);
  relaxed_ = false;
  AimIsShake = true;
  const CrosshairStyle::Move kick = CrosshairStyle::Kick(GunNow());
  MoveBars(Aimer.get(), CrosshairStyle::KickSpread, kick.duration, kick.ease, AimerTween, 0);
  MoveBars(NoAimer.get(), CrosshairStyle::KickSpread, kick.duration, kick.ease, NoAimerTween, 0);
  Handle<qm::Script> host(host_);
  // Both crosses kick with the same duration, so the white one's last bar is enough to time the
  // settle of both.
  NoAimerTween[3].WhenDone([host, this] {
    if (host) SetAimerScale1();
  });
}

void HudCrosshair::SetAimerScale1() {
  const CrosshairStyle::Gun gun = GunNow();
  const CrosshairStyle::Move settle = CrosshairStyle::Settle(gun);
  MoveBars(Aimer.get(), CrosshairStyle::SettlePositions(gun), settle.duration, settle.ease, AimerTween, 4);
  MoveBars(NoAimer.get(), CrosshairStyle::SettlePositions(gun), settle.duration, settle.ease, NoAimerTween, 4);
}

void HudCrosshair::SetSanDanAimerScale() {
  // Stops just the relax; the kick and settle slots are overwritten as their new moves start.
  KillRange(SanDanNoAimerTween, 8, 12);
  scatterRelaxed_ = false;
  AimIsShake = true;
  ShowPart(NoAimer, false);
  MoveBars(SanDanAimer.get(), CrosshairStyle::ScatterKick, 0.05f, qm::Ease::OutElastic, SanDanNoAimerTween, 0);
  Handle<qm::Script> host(host_);
  SanDanNoAimerTween[3].WhenDone([host, this] {
    if (host) SetSanDanAimerScale1();
  });
}

void HudCrosshair::SetSanDanAimerScale1() {
  MoveBars(SanDanAimer.get(), CrosshairStyle::ScatterRest, 0.7f, qm::Ease::OutQuint, SanDanNoAimerTween, 4);
  Handle<qm::Script> host(host_);
  // Unlike the plain cross, the scatter form lowers AimIsShake at the end of its settle, 0.75 s
  // after the shot.
  SanDanNoAimerTween[7].WhenDone([host, this] {
    if (host) AimIsShake = false;
  });
}

void HudCrosshair::SetAimTaiQiShow() {
  ShowPart(SanDanNoAimer, false);
  ShowPart(SanDanAimer, false);
  ShowPart(NoAimer, false);
  ShowPart(Aimer2, false);
  ShowPart(Aimer3, false);
  ShowPart(AimerTaiQi, true);
}

// Closing the scope brings back the released form.
void HudCrosshair::SetJvJiAim(bool b) {
  ShowPart(JvJiAim, b);
  if (!b) ShowPart(AimerTaiQi, true);
}

void HudCrosshair::CrosshairCheck() {
  // After a release, each frame asks for the relax while the cross still shakes. Once it is still,
  // the released form is shown and the flag is dropped, so the check rests until the next release.
  // While the powerful gun is on, the flag is kept and the switch waits.
  if (!AimIsTaiQi) return;
  if (AimIsShake) {
    SetAimerColor(false, false);
  } else if (!*autoFire_) {
    SetAimTaiQiShow();
    AimIsTaiQi = false;
  }
}
