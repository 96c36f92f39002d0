// The 3D subsystems beside the core. Physics runs the fixed steps (component callbacks,
// then bodies) in the FixedStep phase. Animation walks the navigation agents and then
// advances the motion players and their cues, in the Animation phase after the tweens.
// The world view puts the main camera and the shapes it sees into the draw list.
#pragma once

#include "platform/core/Subsystem.h"

namespace qm {

class Engine;

class PhysicsSystem final : public Subsystem {
 public:
  void AddSteps(FrameLoop& loop) override;
};

class AnimationSystem final : public Subsystem {
 public:
  void AddSteps(FrameLoop& loop) override;
};

class WorldViewSystem final : public Subsystem {
 public:
  explicit WorldViewSystem(Engine& engine);
  void AddSteps(FrameLoop& loop) override;

 private:
  Engine& engine_;
};

}  // namespace qm
