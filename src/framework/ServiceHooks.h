// The framework's calls into the run's services (the ad manager, the event log). The
// framework is built below the services and cannot see them: each service fills in its
// hooks when it is created. A hook nobody filled in does nothing.
#pragma once

#include <functional>

struct ServiceHooks {
  std::function<void(int code)> showAdVideo;  // a rewarded video for reward code 1 to 18
  std::function<void()> logLaunch;            // the loading screen started the launch
  std::function<void()> logLoadSuccess;       // the merge scene is loaded
  std::function<void()> logTutorialMerge;     // the merge tutorial was finished on quitting

  // The hooks of the run.
  static ServiceHooks& Get();
};
