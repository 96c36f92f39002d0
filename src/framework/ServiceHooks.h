// The framework's calls into the run's services (the ad manager, the event log). The
// framework is built below the services and cannot see them: each service fills in its
// hooks when it is created. A hook nobody filled in does nothing.
#pragma once

#include <functional>
#include <string>

struct ServiceHooks {
  std::function<void(int code)> showAdVideo;  // a rewarded video for reward code 1 to 18
  std::function<void()> logLaunch;            // the loading screen started the launch
  std::function<void()> logLoadSuccess;       // the merge scene is loaded
  std::function<void()> logTutorialMerge;     // the merge tutorial was finished on quitting
  // A coin or diamond record: earned (gt_get_coins) or spent (gt_cost_coins), the currency
  // ("金币", "宝石"), the reason, the amount and the balance left.
  std::function<void(bool earned, const std::string& currency, const std::string& reason, double amount,
                     double left)>
      logCoins;

  // The hooks of the run.
  static ServiceHooks& Get();
};
