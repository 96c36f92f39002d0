// The frame as a list of named phases. The core and the subsystems add their steps to the
// phases once, when the engine starts; every frame runs the phases in this order and the
// steps of one phase in the order they were added.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace qm {

enum class Phase {
  Input,            // frame time, keys and touches, focus changes
  Start,            // Start of the behaviours that became ready
  FixedStep,        // the fixed time steps that fell due (physics)
  InterfaceEvents,  // pointer events on the interface
  Update,           // per-frame callbacks
  Routines,         // routines, delayed calls, finished requests, work posted to the main thread
  Animation,        // tweens, navigation, motion players and their cues
  AfterUpdate,      // late per-frame callbacks, timed destruction falling due
  Layout,           // interface layout of what changed
  DrawList,         // the frame's draw list and audio levels
  Present,          // the backend draws and plays the frame
  EndOfFrame,       // routines waiting for the end of the frame
  Destruction,      // objects and components destroyed during the frame
  SceneSwitch,      // a requested scene replaces the loaded one
};
inline constexpr int kPhaseCount = static_cast<int>(Phase::SceneSwitch) + 1;

// The phase's name as the step list spells it ("InterfaceEvents").
const char* PhaseName(Phase phase);

class FrameLoop {
 public:
  // Adds a step to `phase`, after the steps already there.
  void Add(Phase phase, std::string name, std::function<void()> step);
  // Runs every step of one phase.
  void RunPhase(Phase phase);
  // The steps in running order, as "Phase/step".
  [[nodiscard]] std::vector<std::string> Steps() const;

 private:
  struct Step {
    std::string name;
    std::function<void()> run;
  };
  std::array<std::vector<Step>, kPhaseCount> phases_;
};

}  // namespace qm
