// The game's gateway to the ad-mediation SDK: starts it with the application key (the
// setting "ad_app_key", never written anywhere), keeps an interstitial loaded and shows
// rewarded videos. The reward a video pays is GameManager::WhitchAd: when a video closes
// after its reward was earned, the matching event is broadcast and the "ad" attribution
// event sent. Lives for the whole run on the run's persistent host.
#pragma once

#include <functional>
#include <string>

#include "framework/ComEventTypeEnum.h"
#include "platform/core/Script.h"
#include "platform/core/Object.h"

class LogServerManager;

class IronSourceManager : public qm::Script {
 public:
  static inline qm::Handle<IronSourceManager> instance;
  static IronSourceManager* Instance() { return instance.get(); }

  // One row of the reward-code table: the event and the attribution method (campaign or
  // collection-book run, and endless run); no method: no attribution event.
  struct RewardRoute {
    int code;
    ComEventTypeEnum event;
    void (LogServerManager::*log)();
    void (LogServerManager::*endlessLog)();
  };
  // The row of `code`, or null for a code outside 1 to LastRewardCode().
  static const RewardRoute* Route(int code);
  [[nodiscard]] static int LastRewardCode();

  bool isGetReward = false;
  std::string isID;       // the SDK's application key
  float waitSecond = 1;   // game seconds before each interstitial load
  qm::RoutineHandle InterstitialC;
  bool isPlayAd = false;

  // Shows a rewarded video, or a tip when none is ready or there is no network. The
  // argument is not used: the reward is GameManager::WhitchAd.
  void ShowVideo(int i);
  // True from a video's show until it closes or fails.
  [[nodiscard]] bool VideoShowing() const { return videoShowing_; }
  void ShowInterstitial() {}
  void myLoadInterstitial();
  void myReloadInterstitial();
  qm::Routine WaitSomeTime(std::function<void()> action);

  // SDK callbacks.
  void RewardedVideoAdOpenedEvent() {}
  void RewardedVideoAdClosedEvent();
  void RewardedVideoAvailabilityChangedEvent(bool) {}
  void RewardedVideoAdStartedEvent() {}
  void RewardedVideoAdEndedEvent() {}
  void RewardedVideoAdRewardedEvent(const std::string& placement);
  void RewardedVideoAdShowFailedEvent(const std::string& error);
  void InterstitialAdReadyEvent() {}
  void InterstitialAdLoadFailedEvent(const std::string&) {}
  void InterstitialAdShowSucceededEvent() {}
  void InterstitialAdShowFailedEvent(const std::string& error);
  void InterstitialAdClickedEvent() {}
  void InterstitialAdOpenedEvent() {}
  void InterstitialAdClosedEvent();

  void OnCreate() override;
  void Start() override;
  void OnDestroy() override;
  void OnAppPause(bool paused) override;

 private:
  void RegisterCallbacks();
  void RestoreGame();
  bool videoShowing_ = false;
};
