// The star result screen: the victory face awards one to three stars, one for the win and
// one for each goal of the level met (headshots, a kill streak), each star worth diamonds
// on the screen; the final defeat face shows home and retry.
#pragma once

#include "battle/popups/SettleMentBase.h"
#include "platform/core/Sound.h"

class SettleMentPanelStar : public SettleMentBase {
 public:
  qm::Handle<qm::Text> ErXingText, SanXingText, FailText;
  // The band and the star image of stars one to three.
  qm::Handle<qm::Image> HuYiXing, YiXingStar, HuErXing, ErXingStar, HuSanXing, SanXingStar;
  qm::Handle<qm::SoundPlayer> audioSource;
  qm::SoundClip StarSound;

 protected:
  void InitVariant() override;
  void TutorialVictory() override;
  void VictoryEntrance() override;
  void FinalDefeatFace() override;
  [[nodiscard]] const char* AmountPrefix() const override { return "x "; }

 private:
  // A goal's caption, band and star: gold when met, else white with its band and star hidden.
  void ShowGoal(bool met, qm::Text* caption, qm::Image* band, qm::Image* star);
  // Shows a star, rings and pops it; `then` runs when the pop ends.
  void PopStar(qm::Image* star, std::function<void()> then);
  void SecondStar();
  void ThirdStar();
  void PlayStar();
};
