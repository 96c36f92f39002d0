/*
 * Binds the dialog's two buttons and moves the panel stack on from the break, raising EndlessStage
 * when the run continues.
 */
#include "battle/popups/EndlessPanel.h"

#include "framework/PanelManager.h"
#include "framework/SaveDataCom.h"
#include "merge/PopupCalls.h"
#include "services/LogServerManager.h"

void EndlessPanel::Start() {
  popup::OnPress(homeButton, this, &EndlessPanel::ClickHome);
  popup::OnPress(continueButton, this, &EndlessPanel::ClickContinue);
}

void EndlessPanel::ClickHome() {
  PanelManager* panels = PanelManager::Instance();
  // The dialog leaves the stack first, so the result screen does not lie on top of it.
  panels->PopPanel();
  panels->PushPanel(ComPanelType::SettleMentPanel);
}

void EndlessPanel::ClickContinue() {
  if (LogServerManager* log = LogServerManager::Instance()) log->LogEndlessResume();
  SaveDataCom::Instance().EndlessStage += 1;
  PanelManager::Instance()->PopPanel();
}
