/*
 * Keeps one list of steps per phase, and runs or names them in the order they were added.
 */
#include "platform/core/Frame.h"

namespace qm {

const char* PhaseName(Phase phase) {
  // Indexed by the value of Phase, so the names must stay in the enum's order.
  static constexpr std::array<const char*, kPhaseCount> kNames{
      "Input",  "Start",       "FixedStep", "InterfaceEvents", "Update",     "Routines",    "Animation",
      "AfterUpdate", "Layout", "DrawList",  "Present",         "EndOfFrame", "Destruction", "SceneSwitch"};
  return kNames[static_cast<size_t>(phase)];
}

void FrameLoop::Add(Phase phase, std::string name, std::function<void()> step) {
  phases_[static_cast<size_t>(phase)].push_back({std::move(name), std::move(step)});
}

void FrameLoop::RunPhase(Phase phase) {
  // A step must not add to the phase being run, since growing the list would invalidate this loop.
  for (Step& s : phases_[static_cast<size_t>(phase)]) s.run();
}

std::vector<std::string> FrameLoop::Steps() const {
  std::vector<std::string> out;
  for (int p = 0; p < kPhaseCount; ++p)
    for (const Step& s : phases_[static_cast<size_t>(p)]) out.push_back(std::string(PhaseName(static_cast<Phase>(p))) + "/" + s.name);
  return out;
}

}  // namespace qm
