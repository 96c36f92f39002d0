/*
 * Forwards the HUD parts' shared actions to framework singletons; the click is skipped without an
 * audio instance, while the panel manager has to exist.
 */
#include "merge/HudPart.h"

#include "framework/AudioType.h"
#include "framework/ComAudio.h"
#include "framework/PanelManager.h"
#include "framework/SaveDataCom.h"

bool HudPart::TutorialDone() { return SaveDataCom::Instance().HaveComputeEnterGame; }

void HudPart::PlayClick() {
  if (ComAudio* audio = ComAudio::Instance()) audio->PlaySound(AudioType::Click);
}

void HudPart::OpenPanel(ComPanelType panelType) { PanelManager::Instance()->PushPanel(panelType, false); }
