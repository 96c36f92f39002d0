/*
 * Turns touches and button presses into the touch flag, calls on the player's weapon, the pause
 * panel and the vibration setting in the save record. Link must run before the handlers, which
 * follow its two pointers without testing them.
 */
#include "battle/HudButtons.h"

#include "battle/PlayerWeapon.h"
#include "battle/WeaponType.h"
#include "framework/ComPanelType.h"
#include "framework/GameManager.h"
#include "framework/PanelManager.h"
#include "framework/SaveDataCom.h"
#include "platform/Engine.h"
#include "services/LogServerManager.h"

using qm::Entity;
using qm::Handle;

namespace {

void Show(const Handle<Entity>& e, bool on) {
  if (e) e->SetShown(on);
}

}  // namespace

// Keeps the addresses of the handles, not copies, so a player or sound assigned later is still
// seen. Both handles must outlive this object.
void HudButtons::Link(const Handle<qm::SoundPlayer>& sound, const Handle<Entity>& player) {
  sound_ = &sound;
  player_ = &player;
}

void HudButtons::ShowShake(bool on) {
  Show(ShakeButtonOpen, on);
  Show(ShakeButtonStop, !on);
}

void HudButtons::OnTouchPanelDown() {
  const int n = qm::Input::touchCount();
  touchOnScreen = n == 1 || n == 2;
}

void HudButtons::OnTouchPanelUp() {
  const auto& touches = qm::Input::touches();
  const size_t n = touches.size();
  // With two fingers, lifting one keeps the touch alive until both have ended; the sniper rifle
  // gives it up at the first release. One finger, or three and more, clears it at once.
  const bool bothEnded = n == 2 && touches[0].phase == qm::TouchPhase::Ended && touches[1].phase == qm::TouchPhase::Ended;
  const bool rifle = n >= 2 && PlayerWeapon::TypeOn(player_->get()) == WeaponType::SniperRifle;
  if (n == 1 || rifle || bothEnded || n >= 3) touchOnScreen = false;
}

void HudButtons::PlayClick(bool evenWhenMuted) {
  const Handle<qm::SoundPlayer>& sound = *sound_;
  if (!sound || (!evenWhenMuted && SaveDataCom::Instance().MuteEffect)) return;
  sound->PlayOnce(ButtonClickSound);
}

void HudButtons::PauseGame() {
  PlayClick(false);
  // A won battle cannot be paused, but without a GameManager the panel still opens.
  const GameManager* gm = GameManager::Instance.get();
  if (!gm || !gm->IsVictory) PanelManager::Instance()->PushPanel(ComPanelType::PausePanel, false);
}

void HudButtons::ClickReloadBullet() {
  if (PlayerWeapon* weapon = PlayerWeapon::On(player_->get())) weapon->ReloadPressed();
}

void HudButtons::SetShakeOpen() { SetShake(true); }

void HudButtons::SetShakeStop() { SetShake(false); }

void HudButtons::SetShake(bool on) {
  // The record stores the muted state, so the flag is inverted here and again in GetShake.
  SaveDataCom::Instance().MuteVibrate = !on;
  PlayClick(true);
  ShowShake(on);
  if (LogServerManager* log = LogServerManager::Instance()) {
    if (on)
      log->LogOpenGameVibrate();
    else
      log->LogCloseGameVibrate();
  }
}

bool HudButtons::GetShake() const { return !SaveDataCom::Instance().MuteVibrate; }
