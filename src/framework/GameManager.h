// The run's blackboard: one component for the whole run that carries what must survive
// scene changes or what several screens share (pending video code, run-mode flags, battle
// outcome, hit points, interstitial schedule, free-gift tally, commander-task phase).
// It also shows tips, pauses game time, starts the social-network SDK and holds two
// developer key combinations.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "framework/Subscriptions.h"
#include "platform/core/Script.h"
#include "platform/core/Object.h"

class GameManager : public qm::Script {
 public:
  static inline qm::Handle<GameManager> Instance;
  static constexpr int MaxHp = 300;

  // Set by the panel stack, so that the game state needs none of its headers:
  // Shows a toast: TipsPanel::tipsStr = text, then PanelManager PushTips(TipsPanel, false).
  static inline std::function<void(const std::string&)> showTips;

  bool IsVictory = false;
  bool ClickDouble = false;
  int WhitchAd = 0;
  bool isLoaded = false;
  bool isWuJin = false;
  bool isBook = false;
  bool isGetOfflineGun = false;
  int MaxDragonHP = 10000;
  int EndlessDiamondReward = 0;
  bool isBossLevel = false;
  bool SuperReward = false;
  bool canSuperReward = true;
  int InteratitialLevel = 0;
  bool isInteratitial = false;
  bool isHaveShowWuRenJiPanel = false;
  bool NumberTwoStar = false;
  bool NumberThreeStar = false;
  int DiamondCount = 0;
  bool isCanCheckTask = false;
  int TaskRankPhase = 0;
  float TaskWaitTime = 0;
  float FreeGiftTime = 0;
  int freeNum = 0;
  std::vector<int> waitingGuns;  // bought guns (IDs) that found the merge board full
  bool isDown = false;
  qm::RoutineHandle WaitCheck;

  // Battle hit points: writing clamps to 0..MaxHp and broadcasts FreshPlayerHP, also
  // when the value did not change.
  float PlayerHp() const { return currentHp; }
  void SetPlayerHp(float value);

  // Listener of the ShowTips event.
  void ShowTips(const std::string& str);
  // Shows a rewarded video through the ad manager; the caller sets WhitchAd to the same
  // code first.
  void ShowAdVideo(int i);
  static void MyPauseGame();
  static void MyResumeGame();

  // A battle reward was claimed / doubled with a video on a result screen.
  void CheckInteratitial();
  void CheckInteratitialAD();
  // Restarts the 100 s super-reward cooldown.
  void SetCheckTime();
  // Waits for the cooldown, then makes a super reward due; one wait at a time.
  void SetSuperReward();

  void OnCreate() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  qm::Routine CheckTime();
  qm::Routine WaitSuperReward();
  void OnSdkInitComplete();

  qm::RoutineHandle superWait_;
  float currentHp = MaxHp;
  Subscriptions events_;
};
