// The battle HUD's pop-ups: the headshot badge, the kill-streak icons and the white damage
// flash on both overlays.
#pragma once

#include <vector>

#include "platform/core/Assets.h"
#include "platform/core/Sound.h"
#include "platform/core/Entity.h"
#include "platform/core/Routine.h"
#include "platform/world/Tween.h"

namespace qm {
class Script;
}

class HudKillPops {
 public:
  qm::Handle<qm::Entity> BaoTou;
  qm::Handle<qm::Entity> LianShaObj;
  std::vector<qm::Handle<qm::Entity>> LianSha;
  qm::Handle<qm::Entity> DamagePanel;
  qm::Handle<qm::Entity> DamagePanel2;
  qm::SoundClip JiShaClickSound;
  bool isBaoTou = false;  // a headshot kill asks for the pop-up
  float bt1 = 0;
  float bt2 = 0.2f;
  qm::Tween BaoTouBigTween, BaoTouNormalTween;
  qm::RoutineHandle ShowBaoTouCor;
  qm::Tween LianShaBigTween, LianShaNormalTween, LianShaHideTween;
  qm::RoutineHandle ShowLianShaCor;

  // The white damage flash on both overlays.
  void FlashDamagePanels();
  void ShowBaoTou();
  void NormalBaoTou();
  void ShowLianSha(int i);
  void ShowLianShaObj();
  void NormalLianSha();

 protected:
  // `host` runs the pop-ups' routines and tweens; the medal sound plays on `sound`.
  void Link(qm::Script& host, const qm::Handle<qm::SoundPlayer>& sound);
  // Once a frame: a headshot asked for shows its badge `bt2` seconds later, cutting short
  // the one still on screen.
  void HeadshotTick();

 private:
  qm::Routine HideBaoTou();
  qm::Routine HideLianSha();

  qm::Script* host_ = nullptr;
  const qm::Handle<qm::SoundPlayer>* sound_ = nullptr;
};
