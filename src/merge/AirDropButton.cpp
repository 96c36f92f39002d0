/*
 * Runs one appearance of the roaming button: AirdropMove puts it at its start, sends it back and
 * forth and starts a named routine that closes it after 20 seconds. Closing hands the controller a
 * new 60-second countdown. KeepAirDropPositions has to run first, since the path is taken from the
 * two places it stores.
 */
#include "merge/AirDropButton.h"

#include "merge/ComposeGameController.h"
#include "platform/core/Entity.h"
#include "services/LogServerManager.h"

namespace {
constexpr const char* kCloseAirButtonRoutine = "waitToCloseAirbutton";
constexpr float kAirButtonSeconds = 20;
// Ten loops of 3 s last at least 30 s, longer than the button's 20 s, so the button is still
// moving when the routine closes it.
constexpr float kAirRoamSeconds = 3;
constexpr int kAirRoamLoops = 10;
constexpr float kAirDropSeconds = 60;
}  // namespace

void AirDropButton::KeepAirDropPositions() {
  if (btn_Airdrop) AirdropInitPos = btn_Airdrop->transform()->localPosition();
  if (LastPosObj) AirdropLastPos = LastPosObj->transform()->localPosition();
}

void AirDropButton::AirdropMove() {
  if (!btn_Airdrop) return;
  // The previous roam may have been stopped anywhere on the path, so each appearance starts again
  // from the stored place.
  btn_Airdrop->transform()->SetLocalPosition(AirdropInitPos);
  btn_Airdrop->SetShown(true);
  AirMovetween.Stop();
  AirMovetween = qm::TweenLocalMoveX(btn_Airdrop->transform(), AirdropLastPos.x, kAirRoamSeconds)
                     .Easing(qm::Ease::Linear)
                     .Repeat(kAirRoamLoops, qm::RepeatMode::BackAndForth);
  host().StopRoutine(kCloseAirButtonRoutine);
  host().StartRoutine(kCloseAirButtonRoutine, waitToCloseAirbutton());
}

qm::Routine AirDropButton::waitToCloseAirbutton() {
  co_await qm::WaitSeconds(kAirButtonSeconds);
  CloseAirDrop();
}

// Also ends the button's 20-second life, which would start the countdown again.
void AirDropButton::CloseAirDrop() {
  host().StopRoutine(kCloseAirButtonRoutine);
  AirMovetween.Stop();
  if (btn_Airdrop) btn_Airdrop->SetShown(false);
  if (ComposeGameController* controller = ComposeGameController::Instance()) {
    controller->FreshAirDropTime = kAirDropSeconds;
    controller->OutWaitToAirDrop();
  }
}

// Hides the button but leaves the 20-second routine running: unless CloseAirDrop is called sooner,
// that routine still ends the tween and restarts the countdown.
void AirDropButton::ClickAirdrop() {
  if (!TutorialDone()) return;
  PlayClick();
  OpenPanel(ComPanelType::AirDropPanel);
  if (btn_Airdrop) btn_Airdrop->SetShown(false);
  if (LogServerManager* log = LogServerManager::Instance()) log->LogKongTouOpen();
}
