// Sells 150 seconds of double coin-tick speed for 5 diamonds or a rewarded video;
// purchases add up. A gauge shows the bought time as lit segments and a needle that swings
// in, vibrates while the speed-up runs and swings out when it ends.
#pragma once

#include "framework/PanelBase.h"
#include "framework/Subscriptions.h"
#include "merge/PopupCalls.h"
#include "platform/world/Tween.h"

namespace qm { class Text; }

class SpeedPanel : public PanelBase {
 public:
  static constexpr int kVideoCode = 6;
  static constexpr int kPrice = 5;
  static constexpr float kNeedleRest = -70;  // the needle's angle while the speed-up runs
  static constexpr float kNeedleSwing = -80;
  static constexpr float kNeedleOut = 226;   // the swing out when the speed-up ends

  qm::Handle<qm::Entity> btn_Close;
  qm::Handle<qm::Entity> btn_Diamond;
  qm::Handle<qm::Entity> btn_Ad;
  qm::Handle<qm::Transform> Slider_Panel;  // its children are the gauge segments, in order
  qm::Handle<qm::Transform> Arrow;         // the needle
  qm::Handle<qm::Text> text_ShowTime;
  float speedTime = 150;  // seconds bought per purchase
  bool isfirst = true;    // the panel has not started yet
  qm::Tween t1;           // swing in
  qm::Tween t2;           // swing out
  qm::Tween t3;           // vibration

  // Lit segments; a change updates the gauge first.
  [[nodiscard]] int SliderCount() const { return sliderCount; }
  void SetSliderCount(int value);

  void Start() override;
  void OnDestroy() override;
  void OnEnter() override;

  void Close();
  void Diamond();
  void Ad();
  // Listener of SpeedAdCallBack.
  void AdCallback();

  // An angle in degrees in (-180, 180].
  [[nodiscard]] static float NormalizedAngle(float degrees);

 private:
  void Grant();
  void RestartShow();
  qm::Routine waitToShow();
  void WhenMyValueChange(int value);
  void Rotateyoyo();
  [[nodiscard]] int SegmentsFor(float seconds) const;
  [[nodiscard]] float NeedleAngle() const;

  int sliderCount = 0;
  Subscriptions events_;
  bool pulsing_ = false;
  popup::VideoOffer video_;
};
