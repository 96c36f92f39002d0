// The plain result screen: the victory title's entrance with the pulsing double-reward
// button and the collect button that comes late, the level labels, the final defeat
// content with its home and retry buttons.
#pragma once

#include "battle/popups/SettleMentBase.h"

class SettleMentPanel : public SettleMentBase {
 public:
  qm::Handle<qm::Entity> GetButton1, FailHomeButton, ChangeAgain, Fail, MegerText;
  qm::Handle<qm::Text> FailLevelText, VLevelText;

 protected:
  void InitVariant() override;
  void FillLevelLabels(const std::string& padded) override;
  void TutorialVictory() override;
  void VictoryEntrance() override;
  void ReviveFaceShown() override;
  void FinalDefeatFace() override;
  void BeforeRevive() override { StopAllRoutines(); }
  void BeforeRestart() override { Show(Fail, false); }
  [[nodiscard]] const char* AmountPrefix() const override { return "x"; }

 private:
  qm::Routine PulseLater();
};
