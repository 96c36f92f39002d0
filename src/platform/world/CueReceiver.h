// A component's methods that clip cues call by name. A component that takes cues derives
// from CueReceiver as well and names its methods once, usually in its constructor:
//   OnCueWithInt("OpenFire", [this](int barrel) { OpenFire(barrel); });
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/world/MotionGraph.h"

namespace qm {

class CueReceiver {
 public:
  virtual ~CueReceiver() = default;

  // Calls the method named by the cue with the argument it takes; false when there is none.
  bool TakeCue(const Cue& cue);

 protected:
  void OnCue(std::string method, std::function<void()> fn);
  void OnCueWithInt(std::string method, std::function<void(int)> fn);
  void OnCueWithFloat(std::string method, std::function<void(float)> fn);
  void OnCueWithText(std::string method, std::function<void(const std::string&)> fn);

 private:
  struct Method {
    std::string name;
    std::function<void(const Cue&)> call;
  };
  void Add(std::string name, std::function<void(const Cue&)> call);
  std::vector<Method> methods_;
};

}  // namespace qm
