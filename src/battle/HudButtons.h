// The battle HUD's touch panel and buttons: the touch state that the weapon controller
// reads, reload, pause and the vibration switch, with their click sound.
#pragma once

#include "platform/core/Assets.h"
#include "platform/core/Sound.h"
#include "platform/core/Entity.h"

class HudButtons {
 public:
  qm::Handle<qm::Entity> ReloadBullet, GamePause, ShakeButtonOpen, ShakeButtonStop;
  qm::Handle<qm::Entity> TouchPanel;
  qm::SoundClip ButtonClickSound;
  bool touchOnScreen = false;

  void OnTouchPanelDown();
  void OnTouchPanelUp();
  void PauseGame();
  void ClickReloadBullet();
  void SetShakeOpen();
  void SetShakeStop();
  [[nodiscard]] bool GetShake() const;

 protected:
  // The clicks play on `sound`; the reload and the touch rule go to the weapon on `player`.
  void Link(const qm::Handle<qm::SoundPlayer>& sound, const qm::Handle<qm::Entity>& player);
  // The vibration switch's two buttons: the "on" face when `on`.
  void ShowShake(bool on);

 private:
  void SetShake(bool on);
  void PlayClick(bool evenWhenMuted);

  const qm::Handle<qm::SoundPlayer>* sound_ = nullptr;
  const qm::Handle<qm::Entity>* player_ = nullptr;
};
