// Frame time. The engine writes these at the start of every frame; game code reads them
// and sets `timeScale` (0 pauses game time, timers, game-time routines and tweens).
#pragma once

#include <cstdint>

namespace qm {

struct Time {
  static inline float timeScale = 1.0f;
  static inline float deltaTime = 0.0f;          // game seconds of this frame
  static inline float unscaledDeltaTime = 0.0f;  // real seconds of this frame
  static inline double time = 0.0;               // game seconds since start
  static inline double unscaledTime = 0.0;       // real seconds since start
  static inline double realtimeSinceStartup = 0.0;
  static inline int64_t frameCount = 0;
};

}  // namespace qm
