/*
 * Plays the headshot badge and the kill-streak icons as chains of tweens and routines, each step
 * starting the next and the last one hiding the pop-up. The handles of the running steps are kept
 * so that a new pop-up can stop an old one before it starts. Link must come first, since the host
 * runs the routines.
 */
#include "battle/HudKillPops.h"

#include "battle/PlayerDamageAnim.h"
#include "framework/SaveDataCom.h"
#include "platform/Engine.h"

namespace {

constexpr float kFadedAlpha = 50.0f / 255.0f;
constexpr size_t kMaxStreakIcons = 8;

qm::Image* FirstImage(qm::Entity* e) { return e ? e->GetInTree<qm::Image>(true) : nullptr; }

void SetAlpha(qm::Image* image, float a) {
  if (!image) return;
  qm::Color c = image->color;
  c.a = a;
  image->color = c;
}

}  // namespace

void HudKillPops::Link(qm::Script& host, const qm::Handle<qm::SoundPlayer>& sound) {
  host_ = &host;
  sound_ = &sound;
}

void HudKillPops::HeadshotTick() {
  if (!isBaoTou) return;
  // Stops the old badge's chain while the new one waits, so its pending hide cannot cut into the
  // new badge.
  if (BaoTou && BaoTou->shownSelf()) {
    BaoTouBigTween.Stop();
    BaoTouNormalTween.Stop();
    host_->StopRoutine(ShowBaoTouCor);
  }
  // The wait adds up frame times: at 60 frames a second, 0.2 s is about 12 frames. Further
  // headshots during the wait merge into the same badge.
  bt1 += qm::Time::Delta();
  if (bt1 >= bt2) {
    bt1 = 0;
    isBaoTou = false;
    ShowBaoTou();
  }
}

void HudKillPops::FlashDamagePanels() {
  for (const qm::Handle<qm::Entity>& panel : {DamagePanel, DamagePanel2})
    if (panel)
      if (auto* flash = panel->Get<PlayerDamageAnim>()) flash->PlayDamagedEffect(qm::Color::white());
}

void HudKillPops::ShowBaoTou() {
  if (!BaoTou) return;
  qm::Transform* t = BaoTou->transform();
  t->SetLocalScale({0.6f, 1.5f, 1});
  // The last hide left the image at alpha 50/255, so it is faded back to full.
  if (qm::Image* image = FirstImage(BaoTou.get())) qm::TweenFade(image, 1, 0.5f);
  BaoTou->SetShown(true);
  qm::Handle<qm::Script> host(host_);
  // The badge starts narrow and tall, snaps to 0.8 in 0.05 s, swells to 1.2 in 0.02 s and then
  // eases to 1 in HideBaoTou. With the 0.6 s wait and the 0.2 s fade it is gone after about 0.87
  // s.
  BaoTouBigTween = qm::TweenScale(t, 0.8f, 0.05f).Easing(qm::Ease::InOutExpo).WhenDone([host, this] {
    if (host) NormalBaoTou();
  });
}

void HudKillPops::NormalBaoTou() {
  if (!BaoTou) return;
  qm::Handle<qm::Script> host(host_);
  BaoTouNormalTween = qm::TweenScale(BaoTou->transform(), 1.2f, 0.02f).Easing(qm::Ease::InOutExpo).WhenDone([host, this] {
    if (host) ShowBaoTouCor = host->StartRoutine(HideBaoTou());
  });
}

qm::Routine HudKillPops::HideBaoTou() {
  if (!BaoTou) co_return;
  qm::TweenScale(BaoTou->transform(), 1.0f, 0.2f).Easing(qm::Ease::InOutSine);
  co_await qm::WaitSeconds(0.6f);
  // A copy of the handle, so the callback needs neither this object nor the routine, which has
  // ended by the time the fade is done.
  qm::Handle<qm::Entity> popup = BaoTou;
  if (qm::Image* image = FirstImage(BaoTou.get()))
    qm::TweenFade(image, kFadedAlpha, 0.2f).Easing(qm::Ease::InOutSine).SetRealTime(true).WhenDone([popup] {
      if (popup) popup->SetShown(false);
    });
}

// Shows the first i icons and pops the newest. For i = 3, icons 0 to 2 are shown and icon 2
// shrinks from 1.5 to 1. Above 8 the icons stay shown but none is enlarged, and 0 hides them all.
void HudKillPops::ShowLianSha(int i) {
  ShowLianShaObj();
  for (size_t k = 0; k < LianSha.size(); ++k) {
    qm::Entity* icon = LianSha[k].get();
    if (!icon) continue;
    if (static_cast<int>(k) >= i) {
      icon->SetShown(false);
      continue;
    }
    icon->SetShown(true);
    if (i <= static_cast<int>(kMaxStreakIcons) && i >= 1 && static_cast<size_t>(i - 1) < LianSha.size() &&
        LianSha[static_cast<size_t>(i - 1)])
      LianSha[static_cast<size_t>(i - 1)]->transform()->SetLocalScale({1.5f, 1.5f, 1.5f});
    qm::TweenScale(icon->transform(), 1.0f, 0.3f).Easing(qm::Ease::InOutElastic);
  }
}

void HudKillPops::ShowLianShaObj() {
  if (!LianShaObj) return;
  // A streak that grows while its icons are still up must stop the old hide, or the icons would
  // vanish early.
  if (LianShaObj->shownSelf()) {
    LianShaBigTween.Stop();
    LianShaNormalTween.Stop();
    LianShaHideTween.Stop();
    host_->StopRoutine(ShowLianShaCor);
  }
  const qm::Handle<qm::SoundPlayer>& sound = *sound_;
  if (sound && !SaveDataCom::Instance().MuteEffect) sound->PlayOnce(JiShaClickSound);
  // Undoes the faded alpha that the last hide left behind.
  SetAlpha(FirstImage(LianShaObj.get()), 1);
  LianShaObj->SetShown(true);
  ShowLianShaCor = host_->StartRoutine(HideLianSha());
}

// Holds the icons for 0.4 s, then fades and hides them 0.2 s later. The fade's tween is stored so
// that the next kill can stop it.
qm::Routine HudKillPops::HideLianSha() {
  co_await qm::WaitSeconds(0.4f);
  qm::Handle<qm::Entity> popup = LianShaObj;
  if (qm::Image* image = FirstImage(LianShaObj.get()))
    LianShaHideTween =
        qm::TweenFade(image, kFadedAlpha, 0.2f).Easing(qm::Ease::InOutSine).SetRealTime(true).WhenDone([popup] {
          if (popup) popup->SetShown(false);
        });
}

void HudKillPops::NormalLianSha() {
  if (!LianShaObj) return;
  qm::Handle<qm::Script> host(host_);
  LianShaNormalTween =
      qm::TweenScale(LianShaObj->transform(), 1.0f, 0.05f).Easing(qm::Ease::InOutSine).WhenDone([host, this] {
        if (host) ShowLianShaCor = host->StartRoutine(HideLianSha());
      });
}
