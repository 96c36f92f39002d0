/*
 * Runs handlers by cue name from a list searched in order. Each registering method wraps its
 * handler in one common signature that picks the argument it needs from the cue, so TakeCue can
 * call them all alike.
 */
#include "platform/world/CueReceiver.h"

namespace qm {

bool CueReceiver::TakeCue(const Cue& cue) {
  for (auto& m : methods_)
    if (m.name == cue.method) {
      m.call(cue);
      return true;
    }
  return false;
}

void CueReceiver::Add(std::string name, std::function<void(const Cue&)> call) {
  for (auto& m : methods_)
    if (m.name == name) {
      // A repeated name replaces the handler, so names stay unique and a derived constructor can
      // override its base's choice.
      m.call = std::move(call);
      return;
    }
  methods_.push_back({std::move(name), std::move(call)});
}

void CueReceiver::OnCue(std::string method, std::function<void()> fn) {
  Add(std::move(method), [fn = std::move(fn)](const Cue&) { fn(); });
}
void CueReceiver::OnCueWithInt(std::string method, std::function<void(int)> fn) {
  Add(std::move(method), [fn = std::move(fn)](const Cue& c) { fn(c.intArg); });
}
void CueReceiver::OnCueWithFloat(std::string method, std::function<void(float)> fn) {
  Add(std::move(method), [fn = std::move(fn)](const Cue& c) { fn(c.floatArg); });
}
void CueReceiver::OnCueWithText(std::string method, std::function<void(const std::string&)> fn) {
  Add(std::move(method), [fn = std::move(fn)](const Cue& c) { fn(c.textArg); });
}

}  // namespace qm
