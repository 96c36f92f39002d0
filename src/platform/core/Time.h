// Frame time. The running engine owns its clock and advances it at the start of every
// frame; game code reads it here and sets the scale (0 pauses game time, timers,
// game-time routines and tweens). Without an engine the clock reads as stopped.
#pragma once

#include <cstdint>

namespace qm {

struct FrameClock {
  float scale = 1.0f;
  float delta = 0.0f;      // game seconds of this frame
  float realDelta = 0.0f;  // real seconds of this frame
  double elapsed = 0.0;    // game seconds since the engine started
  double realElapsed = 0.0;
  int64_t frames = 0;

  // One frame of `realSeconds`.
  void Advance(double realSeconds);
};

struct Time {
  [[nodiscard]] static float Delta();
  [[nodiscard]] static float RealDelta();
  [[nodiscard]] static double Elapsed();
  [[nodiscard]] static double RealElapsed();
  [[nodiscard]] static int64_t Frames();
  [[nodiscard]] static float Scale();
  // Takes effect from the next frame's delta; ignored without an engine.
  static void SetScale(float scale);
};

}  // namespace qm
