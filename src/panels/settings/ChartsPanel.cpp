/*
 * Plays the click sound and closes the popup when btn_Close is pressed.
 */
#include "panels/settings/ChartsPanel.h"

#include "merge/PopupCalls.h"

void ChartsPanel::Start() { popup::OnPress(btn_Close, this, &ChartsPanel::Close); }

void ChartsPanel::Close() {
  popup::Sound(AudioType::Click);
  CloseSelf();
}
