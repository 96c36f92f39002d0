// The settings popup: music, sound effects and vibration switched on and off in the
// player record, each with its on/off indicator pair.
#pragma once

#include "framework/PanelBase.h"

class SettingPanel : public PanelBase {
 public:
  qm::Handle<qm::Entity> btn_Close;
  qm::Handle<qm::Entity> btn_Sound;
  qm::Handle<qm::Entity> btn_FX;
  qm::Handle<qm::Entity> btn_Vibrate;
  qm::Handle<qm::Entity> onObj, offObj;    // music
  qm::Handle<qm::Entity> onObj2, offObj2;  // sound effects
  qm::Handle<qm::Entity> onObj3, offObj3;  // vibration

  void Start() override;

  void Close();
  void ClickMusic();
  void ClickFX();
  void ClickVibrate();

 private:
  void ShowIndicators();
};
