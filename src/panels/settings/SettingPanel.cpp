/*
 * Switches music, sound effects and vibration by flipping mute flags in the shared player record,
 * SaveDataCom. A press changes the flag, passes it to ComAudio where sound is concerned, redraws
 * the indicators from the record, then plays the click and logs the new state. The record stores
 * "muted" while the log calls take "on", so the value is negated on the way out.
 */
#include "panels/settings/SettingPanel.h"

#include "framework/ComAudio.h"
#include "framework/SaveDataCom.h"
#include "merge/PopupCalls.h"
#include "services/LogServerManager.h"

namespace {
// Takes the muted flag, not the on state: muted = false shows `on` and hides `off`, so exactly one
// of the two is asked to show.
void ShowPair(const qm::Handle<qm::Entity>& on, const qm::Handle<qm::Entity>& off, bool muted) {
  popup::Show(on, !muted);
  popup::Show(off, muted);
}
LogServerManager* SettingsLog() { return LogServerManager::Instance(); }
}  // namespace

void SettingPanel::Start() {
  using popup::OnPress;
  OnPress(btn_Close, this, &SettingPanel::Close);
  OnPress(btn_Sound, this, &SettingPanel::ClickMusic);
  OnPress(btn_FX, this, &SettingPanel::ClickFX);
  OnPress(btn_Vibrate, this, &SettingPanel::ClickVibrate);
  // The faces have to match the saved flags before the first press.
  ShowIndicators();
}

void SettingPanel::ShowIndicators() {
  const SaveDataCom& save = SaveDataCom::Instance();
  ShowPair(onObj, offObj, save.MuteBgm);
  ShowPair(onObj2, offObj2, save.MuteEffect);
  ShowPair(onObj3, offObj3, save.MuteVibrate);
}

void SettingPanel::Close() {
  popup::Sound(AudioType::Click);
  CloseSelf();
}

// Switching the music on starts the merge music again from its beginning; switching it off
// only silences it.
void SettingPanel::ClickMusic() {
  SaveDataCom& save = SaveDataCom::Instance();
  save.MuteBgm = !save.MuteBgm;
  ComAudio* audio = ComAudio::Instance();
  if (audio) audio->MuteBgm(save.MuteBgm);
  ShowIndicators();
  popup::Sound(AudioType::Click);
  const bool on = !save.MuteBgm;
  if (LogServerManager* log = SettingsLog()) log->LogBGM(on);
  // Comes after MuteBgm(false) above, so the restarted track is not started while still muted.
  if (on && audio) audio->ChangeBgm(AudioType::BGM, true);
}

// The click plays after the change: silent when effects were just switched off.
void SettingPanel::ClickFX() {
  SaveDataCom& save = SaveDataCom::Instance();
  save.MuteEffect = !save.MuteEffect;
  if (ComAudio* audio = ComAudio::Instance()) audio->MuteEffect(save.MuteEffect);
  ShowIndicators();
  popup::Sound(AudioType::Click);
  if (LogServerManager* log = SettingsLog()) log->LogEffect(!save.MuteEffect);
}

// Vibration has no ComAudio call: the flag in the record is all that changes here.
void SettingPanel::ClickVibrate() {
  SaveDataCom& save = SaveDataCom::Instance();
  save.MuteVibrate = !save.MuteVibrate;
  ShowIndicators();
  popup::Sound(AudioType::Click);
  if (LogServerManager* log = SettingsLog()) log->LogZhenDong(!save.MuteVibrate);
}
