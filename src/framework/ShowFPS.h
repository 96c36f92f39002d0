// On-screen frame rate, measured on real time every half second.
#pragma once

#include "platform/core/Script.h"

namespace qm { class Text; }

class ShowFPS : public qm::Script {
 public:
  float updateInterval = 0.5f;
  qm::Handle<qm::Text> fpsText;
  int frames = 0;
  float lastInterval = 0;
  float fps = 0;

  void Start() override;
  void Update() override;
};
