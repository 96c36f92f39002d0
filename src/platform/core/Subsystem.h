// A part of the engine beside the core: the interface toolkit, tweens, physics, animation,
// the world view, audio and HTTP. It adds its steps to the frame's phases once, when the
// engine takes it; its components find it through their add and remove hooks.
#pragma once

namespace qm {

class FrameLoop;

class Subsystem {
 public:
  virtual ~Subsystem() = default;
  // Adds the subsystem's steps to the phases (see Frame.h).
  virtual void AddSteps(FrameLoop& loop) = 0;
};

}  // namespace qm
