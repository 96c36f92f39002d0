// A particle effect: played for a duration (or looping), then stopped. The window backend
// draws a simple burst while it plays; headless runs keep only the timing.
#pragma once

#include "platform/core/Math.h"
#include "platform/core/Script.h"

namespace qm {

class Particles : public Script {
 public:
  float duration = 1.0f;  // game seconds
  bool loop = false;
  bool playOnCreate = false;
  Color color = Color(1, 0.9f, 0.4f, 1);
  float size = 40;   // canvas units
  float radius = 120;     // how far the burst spreads

  void Play();
  void Stop();
  bool isPlaying() const { return playing_; }
  // Seconds since the last Play.
  float time() const { return time_; }

  void OnCreate() override;
  void Update() override;
  void OnDisable() override { playing_ = false; }

 private:
  bool playing_ = false;
  float time_ = 0;
};

}  // namespace qm
