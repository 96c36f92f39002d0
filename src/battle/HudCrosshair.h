// The battle HUD's crosshair: white and red crosses, hit markers, the scatter form of
// shotguns, the released form and the scope overlay; the kick, settle and relax moves.
#pragma once

#include <array>
#include <string>

#include "battle/CrosshairStyle.h"
#include "platform/core/Entity.h"
#include "platform/world/Tween.h"

namespace qm {
class Script;
}

class HudCrosshair {
 public:
  qm::Handle<qm::Entity> NoAimer, Aimer, Aimer2, SanDanNoAimer, SanDanAimer, Aimer3, AimerTaiQi, JvJiAim;
  bool AimIsShake = false;   // a kick or its settle is still running
  bool AimIsTaiQi = false;   // no finger is down
  bool isFireEnemy = false;  // the last shot hit a live bandit
  // 0-3 kick, 4-7 settle, 8-11 relax.
  std::array<qm::Tween, 12> AimerTween, NoAimerTween, SanDanNoAimerTween;

  void SetAimerColor(bool b, bool isReload);
  void AimerToRed();
  void AimerToWhite();
  void SanDanAimerToRed();
  void SanDanAimerToWhite();
  void SetAimerScale();
  void SetAimerScale1();
  void SetSanDanAimerScale();
  void SetSanDanAimerScale1();
  void SetAimTaiQiShow();
  void SetAimIsTaiQi(bool b) { AimIsTaiQi = b; }
  void SetJvJiAim(bool b);

 protected:
  // `host` carries the moves' callbacks; the crosshair takes its form from the weapon on
  // `player` and from `autoFire` (the powerful gun is on).
  void Link(qm::Script& host, const qm::Handle<qm::Entity>& player, const bool& autoFire);
  // Once a frame after a release: the released form once the kick has settled.
  void CrosshairCheck();

 private:
  void MoveBars(qm::Entity* set, const qm::Vec3* to, float duration, qm::Ease ease,
                std::array<qm::Tween, 12>& handles, int first);
  [[nodiscard]] CrosshairStyle::Gun GunNow() const;

  qm::Script* host_ = nullptr;
  const qm::Handle<qm::Entity>* player_ = nullptr;
  const bool* autoFire_ = nullptr;
  // A relax ran since the last kick (at most one relax between two kicks).
  bool relaxed_ = false;
  bool scatterRelaxed_ = false;
};
