// Makes a grey image blink: its alpha falls from 1 to 0 and rises back in steps of 0.1,
// one step every 0.1 / twinkleSpeed seconds of game time, while the component is enabled.
// A speed of 0 or less holds the image still at alpha 1.
#pragma once

#include "platform/core/Script.h"

namespace qm { class Image; }

class TwinkleController : public qm::Script {
 public:
  static constexpr int kGrey = 164;

  float twinkleSpeed = 1;
  qm::Handle<qm::Image> twinkleImage;

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  qm::Routine Twinkle();
  void Show(int tenths);
};
