/*
 * Drives the pause dialog for both campaign and endless battles. Start binds the buttons; OnEnter
 * shows the panel, stops game time and fills the level label; either button logs, resumes time and
 * then leaves the battle or pops the panel. Endless() picks the log call and the label.
 */
#include "battle/popups/PausePanel.h"

#include <cstdio>

#include "framework/GameManager.h"
#include "framework/LanguageManager.h"
#include "framework/LoadSceneManager.h"
#include "framework/PanelManager.h"
#include "framework/SaveDataCom.h"
#include "merge/PopupCalls.h"
#include "platform/ui/UI.h"
#include "services/LogServerManager.h"

namespace {
// False without a GameManager, so the dialog then acts as in the campaign.
bool Endless() { return GameManager::Instance && GameManager::Instance->isWuJin; }
}  // namespace

void PausePanel::Start() {
  popup::OnPress(homeButton, this, &PausePanel::ClickHome);
  popup::OnPress(continueButton, this, &PausePanel::ClickContinue);
}

void PausePanel::OnEnter() {
  transform()->SetLocalScale(qm::Vec3::one());
  if (LogServerManager* log = LogServerManager::Instance()) Endless() ? log->LogEndlessPause() : log->LogPause();
  GameManager::MyPauseGame();
  if (!CurrentLevel) return;
  if (Endless()) {
    CurrentLevel->text = LanguageManager::isChineseVersion ? "无尽模式" : "Endless Mode";
  } else {
    char padded[16];
    // At least three digits: 7 gives 007, 1234 stays 1234. Sixteen bytes hold any 32-bit int.
    std::snprintf(padded, sizeof padded, "%03d", SaveDataCom::Instance().NowLevel);
    CurrentLevel->text = padded;
  }
}

void PausePanel::OnExit() { transform()->SetLocalScale(qm::Vec3::zero()); }

void PausePanel::ClickHome() {
  if (LogServerManager* log = LogServerManager::Instance())
    Endless() ? log->LogEndlessBackToMain() : log->LogBackToMain();
  GameManager::MyResumeGame();
  LoadSceneManager::LoadImmediately(LoadSceneManager::ComposeScene);
  SaveDataCom::Instance().IsFromLevel = true;
}

void PausePanel::ClickContinue() {
  if (LogServerManager* log = LogServerManager::Instance()) Endless() ? log->LogEndlessResume() : log->LogResume();
  GameManager::MyResumeGame();
  PanelManager::Instance()->PopPanel();
}
