// Stand-in for the social-network SDK. The game relies on three things only: whether the
// SDK is initialised, its start-up with two callbacks, and the app-activation call. This
// build carries no network part: start-up succeeds at once.
#pragma once

#include <functional>

namespace qm {

struct SocialSdk {
  using InitCallback = std::function<void()>;
  // Receives true when the game is shown again, false when the SDK hides it.
  using HideCallback = std::function<void(bool isGameShown)>;

  static bool IsInitialized();
  // Starts the SDK; `onInitComplete` runs when start-up is over (here: at once).
  static void Init(InitCallback onInitComplete, HideCallback onHide);
  // Reports that the app came to the front.
  static void ActivateApp();

  // The SDK hides or shows the game (its own overlay): calls the hide callback.
  static void SetGameShown(bool shown);
  static int activationCount();
  // Back to "never started" (tests).
  static void Reset();
};

}  // namespace qm
