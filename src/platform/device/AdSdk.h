// Stand-in of the ad-mediation SDK: rewarded videos and interstitials.
//
// Availability is a switch (on by default). A shown video plays until it is finished or
// skipped: headless runs wait for `FinishVideo` or `SkipVideo` (automation); the window
// shows a full-screen countdown with a close button. Callbacks arrive on the main
// thread, as the game expects.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/UI.h"

namespace qm {

struct AdSdk {
  struct Events {
    Signal<> rewardedVideoAdOpened, rewardedVideoAdClosed, rewardedVideoAdStarted, rewardedVideoAdEnded;
    Signal<bool> rewardedVideoAvailabilityChanged;
    Signal<std::string> rewardedVideoAdRewarded;  // placement
    Signal<std::string> rewardedVideoAdShowFailed;  // error
    Signal<> interstitialAdReady, interstitialAdShowSucceeded, interstitialAdClicked, interstitialAdOpened,
        interstitialAdClosed;
    Signal<std::string> interstitialAdLoadFailed, interstitialAdShowFailed;  // error
  };
  static Events& events();

  // The application key is checked for form only; it is never written anywhere.
  static void Init(const std::string& appKey, const std::vector<std::string>& adUnits);
  static bool initialized();
  static void ValidateIntegration();
  static void LoadInterstitial();
  static bool IsRewardedVideoAvailable();
  static void ShowRewardedVideo();
  static void OnAppPause(bool paused);

  // Control of the stand-in (driver and tests).
  static void SetAvailable(bool available);
  static void FailNextShow();   // the next show reports a failure instead of playing
  static bool showing();
  static void FinishVideo();    // rewarded, then closed
  static void SkipVideo();      // closed without reward
  static int showCount();
  static int interstitialLoads();
  // Back to the state of a new run (tests).
  static void Reset();
};

}  // namespace qm
