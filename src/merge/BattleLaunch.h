// The merge HUD's way into battle: the start button with its pulse, its two arrows and the
// campaign level label, and the three launches (the campaign at NowLevel, or the battle tutorial before the
// merge tutorial is done; the endless mode for 5 stamina; the collection book).
#pragma once

#include <string>

#include "merge/HudPart.h"

namespace qm {
class Entity;
class Text;
}  // namespace qm

class StaminaMeter;

class BattleLaunch : public HudPart {
 public:
  qm::Handle<qm::Entity> btn_Start;
  qm::Handle<qm::Entity> btn_StartEndless;
  qm::Handle<qm::Entity> btn_Book;
  qm::Handle<qm::Entity> btn_DistanceRace;
  bool isClickFire = false;  // a launch is under way
  qm::Handle<qm::Text> text_NowGameLevel;
  qm::Handle<qm::Text> text_NowGameLevelForZh;
  qm::Handle<qm::Entity> StartImage;
  qm::Handle<qm::Entity> jianTou1;
  qm::Handle<qm::Entity> jianTou2;

  void ClickStartGame();
  void ClickEndlessMode();
  void ClickBookMode();
  void ClickStartDis() {}
  // mode "wujin" endless, "tujian" collection book, anything else the campaign.
  void GoGameScene(const std::string& mode);
  void ShowNowGameLevel();

 protected:
  // The stamina the endless mode spends; set once, when the HUD is created.
  void SpendFrom(StaminaMeter& meter) { stamina_ = &meter; }
  // Every frame: the rest between two pairs of pulses.
  void UpdatePulse();
  void PlayStartBtnAnimation(qm::Entity* obj);
  // The two arrows, back and forth without end.
  void JianTouTween1();

 private:
  void PlayStartBtnAnimation2(qm::Entity* obj);
  void JianTouTween2();

  StaminaMeter* stamina_ = nullptr;
  // Start-button pulse: two pulses on real time, a rest of 2 s of game time.
  qm::Handle<qm::Entity> pulseObj_;
  int pulseCount_ = 0;
  float pulseRest_ = 0;
  bool canPulse_ = true;
};
