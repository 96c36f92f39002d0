/*
 * Spins a child transform each frame while a named routine counts down to hiding the entity. Each
 * enable restarts the countdown.
 */
#include "framework/JuHuaPanel.h"

#include "platform/core/Entity.h"

using namespace qm;

namespace {
const char* const kHideRoutine = "HideLater";
}

void JuHuaPanel::OnCreate() {
  if (!JuHua && transform()->childCount() > 0) JuHua = transform()->GetChild(0);
}

void JuHuaPanel::OnEnable() {
  if (JuHua) JuHua->SetLocalRotation(Quat::identity());
  // Drops any countdown left from an earlier showing, which could otherwise hide the spinner too
  // soon.
  StopRoutine(kHideRoutine);
  StartRoutine(kHideRoutine, HideLater());
}

Routine JuHuaPanel::HideLater() {
  co_await WaitSeconds(kShowSeconds);
  entity()->SetShown(false);
}

void JuHuaPanel::Update() {
  if (JuHua) JuHua->Rotate(vector);
}

void JuHuaPanel::CloseMySelf() {
  StopRoutine(kHideRoutine);
  entity()->SetShown(false);
}
