/*
 * Runs the rewarded video from request to payout and keeps an interstitial loading in the
 * background. ShowVideo freezes the game and starts the video; the SDK's reward event only sets a
 * flag, and the close event pays by that flag and then lets the game go on. Which reward is paid
 * depends on GameManager's WhitchAd, which the requester sets beforehand. Interstitials are loaded
 * after a wait, and again after each one closes or fails to show.
 */
#include "services/IronSourceManager.h"

#include <iterator>

#include "framework/ComAudio.h"
#include "framework/ComEventCenter.h"
#include "framework/GameManager.h"
#include "framework/ServiceHooks.h"
#include "framework/LanguageManager.h"
#include "framework/SaveDataCom.h"
#include "platform/device/AdSdk.h"
#include "platform/device/App.h"
#include "platform/io/Settings.h"
#include "platform/core/Time.h"
#include "services/LogServerManager.h"

using namespace qm;

namespace {

using L = LogServerManager;
using E = ComEventTypeEnum;

// Each row holds the code, the event that pays the reward, and the log calls for normal and
// endless play; null means no log call. Route indexes by code - 1, so rows must stay in code order
// without gaps: code 8 is kRoutes[7], which logs LogEndlessReSpawn in endless mode.
const IronSourceManager::RewardRoute kRoutes[] = {
    {1, E::SignInAdCallBack, &L::LogQianDaoDouble, &L::LogQianDaoDouble},
    {2, E::RotateAdCallBack, &L::LogZhuanPanFree, &L::LogZhuanPanFree},
    {3, E::OffLineCallBack, &L::LogLiXianDouble, &L::LogLiXianDouble},
    {4, E::AirDropAdGet, &L::LogKongTouFree, &L::LogKongTouFree},
    {5, E::PlayerLevelUpAdDouble, &L::LogLevelUpDouble, &L::LogLevelUpDouble},
    {6, E::SpeedAdCallBack, &L::LogJiaSuFree, &L::LogJiaSuFree},
    {7, E::VideoStoreSend, &L::LogStoreFree, &L::LogStoreFree},
    {8, E::ReSpawnAdCallBack, &L::LogReSpawn, &L::LogEndlessReSpawn},
    {9, E::BattleDoubleAdCallBack, &L::LogBattleDouble, &L::LogEndlessBattleDouble},
    {10, E::UnlockPanelAdCallBack, &L::LogGunUnlockFree, &L::LogGunUnlockFree},
    {11, E::BuyFreeLevelUpAdCallBack, &L::LogGunLevelUpFree, &L::LogGunLevelUpFree},
    {12, E::DefenseAdCallBack, &L::LogUseDefense, &L::LogEndlessUseDefense},
    {13, E::JiLiGunAdCallBack, &L::LogUseJiLiGun, &L::LogEndlessUseJiLiGun},
    {14, E::AddTiLiAdCallBack, &L::LogAddTiLi, &L::LogAddTiLi},  // an empty hook
    {15, E::CunQianAdCallBack, &L::LogGetCunQianReward, &L::LogGetCunQianReward},
    {16, E::DailyAdGift, nullptr, nullptr},
    {17, E::WuRenJiCallBack, &L::LogGetPlaneReward, &L::LogGetPlaneReward},
    {18, E::TaskRewardCallBack, &L::LogRankTaskReward, &L::LogRankTaskReward},
    {19, E::SuperRewardCallBack, nullptr, nullptr},
};

bool Reachable() { return App::netReach() != NetReach::Offline; }

std::string NoNetworkTip() {
  return LanguageManager::isChineseVersion ? "请检查网络连接..." : "Please Check Your Network Connection";
}

std::string NotReadyTip() {
  // Being offline is named first, since it is the cause the player can do something about.
  if (!Reachable()) return NoNetworkTip();
  return LanguageManager::isChineseVersion ? "广告未就绪..." : "Advertising is Not Ready";
}

}  // namespace

const IronSourceManager::RewardRoute* IronSourceManager::Route(int code) {
  // Code 0, which the close handler uses when there is no game manager, ends here as null.
  if (code < 1 || code > LastRewardCode()) return nullptr;
  return &kRoutes[code - 1];
}

// Follows the table, 19 at present, so a new last row widens the accepted range by itself.
int IronSourceManager::LastRewardCode() { return static_cast<int>(std::size(kRoutes)); }

void IronSourceManager::OnCreate() {
  instance = this;
  // Looks the manager up at call time, so the hook does nothing once the manager is gone.
  ServiceHooks::Get().showAdVideo = [](int code) { if (IronSourceManager* ads = Instance()) ads->ShowVideo(code); };
  // Read here because Start passes it to the SDK; a missing setting gives "".
  isID = Settings::GetString("ad_app_key", "");
}

void IronSourceManager::OnDestroy() {
  // Leaves the slot alone if another manager has taken it over.
  if (instance.get() == this) instance = nullptr;
}

void IronSourceManager::Start() {
  AdSdk::Init(isID, {"rewardedVideo", "interstitial"});
  RegisterCallbacks();
  // The SDK's self-check writes its findings to the console: developer builds only.
  if (App::isDeveloperBuild()) AdSdk::ValidateIntegration();
  // The routine is kept so that myReloadInterstitial can stop a wait still in progress.
  InterstitialC = StartRoutine(WaitSomeTime([this] { myLoadInterstitial(); }));
}

// The SDK's lists keep their listeners for the run; a listener whose manager is gone does
// nothing. Registered once, so every report runs its handler once.
void IronSourceManager::RegisterCallbacks() {
  AdSdk::Events& ev = AdSdk::events();
  Handle<IronSourceManager> self(this);
  // Wraps a member function without arguments as a listener; `onText` does the same for handlers
  // that take the SDK's text. The handle is copied into each listener and checked when the event
  // comes.
  auto on = [self](void (IronSourceManager::*handler)()) {
    return [self, handler] {
      if (IronSourceManager* m = self.get()) (m->*handler)();
    };
  };
  auto onText = [self](void (IronSourceManager::*handler)(const std::string&)) {
    return [self, handler](std::string text) {
      if (IronSourceManager* m = self.get()) (m->*handler)(text);
    };
  };
  ev.rewardedVideoAdOpened.AddListener(on(&IronSourceManager::RewardedVideoAdOpenedEvent));
  ev.rewardedVideoAdClosed.AddListener(on(&IronSourceManager::RewardedVideoAdClosedEvent));
  // The one event that carries a bool, so it fits neither wrapper.
  ev.rewardedVideoAvailabilityChanged.AddListener([self](bool available) {
    if (IronSourceManager* m = self.get()) m->RewardedVideoAvailabilityChangedEvent(available);
  });
  ev.rewardedVideoAdStarted.AddListener(on(&IronSourceManager::RewardedVideoAdStartedEvent));
  ev.rewardedVideoAdEnded.AddListener(on(&IronSourceManager::RewardedVideoAdEndedEvent));
  ev.rewardedVideoAdRewarded.AddListener(onText(&IronSourceManager::RewardedVideoAdRewardedEvent));
  ev.rewardedVideoAdShowFailed.AddListener(onText(&IronSourceManager::RewardedVideoAdShowFailedEvent));
  ev.interstitialAdReady.AddListener(on(&IronSourceManager::InterstitialAdReadyEvent));
  ev.interstitialAdLoadFailed.AddListener(onText(&IronSourceManager::InterstitialAdLoadFailedEvent));
  ev.interstitialAdShowSucceeded.AddListener(on(&IronSourceManager::InterstitialAdShowSucceededEvent));
  ev.interstitialAdShowFailed.AddListener(onText(&IronSourceManager::InterstitialAdShowFailedEvent));
  ev.interstitialAdClicked.AddListener(on(&IronSourceManager::InterstitialAdClickedEvent));
  ev.interstitialAdOpened.AddListener(on(&IronSourceManager::InterstitialAdOpenedEvent));
  ev.interstitialAdClosed.AddListener(on(&IronSourceManager::InterstitialAdClosedEvent));
}

// The code is ignored: the close handler reads WhitchAd, so callers have to set that first.
void IronSourceManager::ShowVideo(int) {
  // Returns before anything is frozen, so this path has nothing to restore.
  if (!AdSdk::IsRewardedVideoAvailable() || !Reachable()) {
    ComEventCenter::Broadcast(ComEventTypeEnum::ShowTips, NotReadyTip());
    return;
  }
  // A reward reported for an earlier video never pays this one.
  isGetReward = false;
  // Set before the show, so that a failure reported during the call itself already finds it true
  // and restores the game.
  videoShowing_ = true;
  Time::SetScale(0);
  if (ComAudio* audio = ComAudio::Instance()) audio->PauseBGM();
  AdSdk::ShowRewardedVideo();
}

// Nothing is paid yet; the payout waits until the video has closed.
void IronSourceManager::RewardedVideoAdRewardedEvent(const std::string&) { isGetReward = true; }

void IronSourceManager::RewardedVideoAdClosedEvent() {
  // A video closed without a reward skips the payout and goes straight to restoring the game.
  if (isGetReward) {
    SaveDataCom& save = SaveDataCom::Instance();
    // Counts up to 3 and stays there: 2 becomes 3, and 3 remains 3.
    save.WatchAdTimes = save.WatchAdTimes < 3 ? save.WatchAdTimes + 1 : 3;
    const int code = GameManager::Instance ? GameManager::Instance->WhitchAd : 0;
    if (const RewardRoute* route = Route(code)) {
      // The reward goes out by broadcast, before logging and without regard to whether a log
      // manager exists.
      ComEventCenter::Broadcast(route->event);
      const bool endless = GameManager::Instance && GameManager::Instance->isWuJin;
      auto method = endless ? route->endlessLog : route->log;
      // Codes 16 and 19 have no log method, so the pointer is tested before the call.
      if (LogServerManager* log = LogServerManager::Instance(); log && method) (log->*method)();
    }
    // Cleared once used, so a second close event cannot pay the same reward again.
    isGetReward = false;
  }
  RestoreGame();
}

// A show that fails never closes: give the game back at once.
void IronSourceManager::RewardedVideoAdShowFailedEvent(const std::string&) {
  // A failure report that comes while no video is up must not touch the time scale or the music.
  if (videoShowing_) RestoreGame();
}

void IronSourceManager::RestoreGame() {
  videoShowing_ = false;
  // Sets normal speed outright; the scale from before the video is not kept.
  Time::SetScale(1);
  if (ComAudio* audio = ComAudio::Instance()) audio->ResumeBGM();
}

void IronSourceManager::InterstitialAdShowFailedEvent(const std::string&) { myReloadInterstitial(); }

void IronSourceManager::InterstitialAdClosedEvent() { myReloadInterstitial(); }

void IronSourceManager::myLoadInterstitial() { AdSdk::LoadInterstitial(); }

void IronSourceManager::myReloadInterstitial() {
  // Stopping the pending wait keeps a single load scheduled, even when reload events come close
  // together, and starts the wait over.
  if (InterstitialC && !InterstitialC.finished()) StopRoutine(InterstitialC);
  InterstitialC = StartRoutine(WaitSomeTime([this] { myLoadInterstitial(); }));
}

// `action` is taken by value so that it lives in the coroutine's frame; a reference to the
// caller's temporary would dangle after the wait.
Routine IronSourceManager::WaitSomeTime(std::function<void()> action) {
  co_await WaitSeconds(waitSecond);
  action();
}

void IronSourceManager::OnAppPause(bool paused) { AdSdk::OnAppPause(paused); }
