/*
 * Runs the dialog's pause cycle: OnEnter shows the panel and stops game time, and both button
 * handlers start it again, one before loading the merge screen, the other before popping the
 * panel.
 */
#include "battle/popups/MinLevelPanel.h"

#include "framework/GameManager.h"
#include "framework/LoadSceneManager.h"
#include "framework/PanelManager.h"
#include "framework/SaveDataCom.h"
#include "framework/UIEventListener.h"
#include "services/LogServerManager.h"

void MinLevelPanel::Start() {
  qm::Handle<MinLevelPanel> self(this);
  auto onClick = [&self](const qm::Handle<qm::Entity>& button, void (MinLevelPanel::*handler)()) {
    if (!button) return;
    // The handle makes a late click on a destroyed panel do nothing; onClick's own reference to
    // self ends with Start, so the inner lambda copies it.
    UIEventListener::Get(button.get())->OnClick.Add([self, handler](qm::Entity*) {
      if (self) (self.get()->*handler)();
    });
  };
  onClick(btn_home, &MinLevelPanel::home);
  onClick(btn_continue, &MinLevelPanel::Continue);
}

void MinLevelPanel::OnEnter() {
  transform()->SetLocalScale(qm::Vec3::one());
  GameManager::MyPauseGame();
}

void MinLevelPanel::home() {
  if (LogServerManager* log = LogServerManager::Instance()) log->LogMinLevelHome();
  GameManager::MyResumeGame();
  LoadSceneManager::LoadImmediately(LoadSceneManager::ComposeScene);
  SaveDataCom::Instance().TiLiCount += 1;
}

void MinLevelPanel::Continue() {
  if (LogServerManager* log = LogServerManager::Instance()) log->LogMinLevelContinue();
  GameManager::MyResumeGame();
  PanelManager::Instance()->PopPanel();
}
