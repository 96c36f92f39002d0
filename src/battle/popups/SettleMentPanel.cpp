/*
 * Fills in the base screen's hooks for the plain layout. In normal play GetButton starts hidden
 * and VictoryEntrance hands it to a delayed routine; in the tutorial GetButton1 takes its place at
 * once. The entrance routines can be cut short, since BeforeRevive stops all of them.
 */
#include "battle/popups/SettleMentPanel.h"

#include "framework/LanguageManager.h"
#include "platform/ui/UI.h"

namespace {
constexpr float kPulseDelay = 0.5f;
}

void SettleMentPanel::InitVariant() {
  Show(GetButton, false);
  using popup::OnPress;
  OnPress<SettleMentBase>(GetButton1, this, &SettleMentBase::ClickGet);
  OnPress<SettleMentBase>(FailHomeButton, this, &SettleMentBase::ClickHome);
  OnPress<SettleMentBase>(ChangeAgain, this, &SettleMentBase::Restart);
}

void SettleMentPanel::FillLevelLabels(const std::string& padded) {
  const std::string label = (LanguageManager::isChineseVersion ? "关卡" : "level") + padded;
  if (FailLevelText) FailLevelText->text = label;
  if (VLevelText) VLevelText->text = label;
}

void SettleMentPanel::TutorialVictory() {
  // Hiding the parent takes the whole reward row away, not just the picture.
  if (DiamondImage)
    if (qm::Transform* parent = DiamondImage->transform()->parent()) parent->entity()->SetShown(false);
  ShowGraphic(DiamondCount.get(), false);
  Show(ThreeTimeButton, false);
  if (GetButton) GetButton->transform()->SetLocalPosition({-4, -475, 0});
  Show(GetButton, false);
  Show(GetButton1, true);
}

void SettleMentPanel::VictoryEntrance() {
  if (!InTutorialScene()) {
    Show(GetButton, false);
    StartRoutine(DelayShowGetButton(GetButton));
  }
  // The template builds both at scale 0, so they grow from nothing: the banner in 0.15 s, the
  // title over it in 0.3 s.
  if (VectoryBg) qm::TweenScale(VectoryBg->transform(), 1.0f, 0.15f).Easing(qm::Ease::InOutQuad);
  if (VectoryWenZi) qm::TweenScale(VectoryWenZi->transform(), 1.0f, 0.3f).Easing(qm::Ease::InOutQuad);
  StartRoutine(PulseLater());
}

qm::Routine SettleMentPanel::PulseLater() {
  co_await qm::WaitSeconds(kPulseDelay);
  PlayAdButtonAnimation(ThreeTimeButton.get());
}

void SettleMentPanel::ReviveFaceShown() { PlayAdButtonAnimation(movieButton.get()); }

void SettleMentPanel::FinalDefeatFace() {
  Show(MegerText, false);
  Show(Fail, true);
}
