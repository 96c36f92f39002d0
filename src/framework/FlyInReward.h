// The reward fly-in's request: what the granting screen hands to the fly-in panel. Coins
// were paid by the granting screen; diamonds are credited by the panel as its icons land.
#pragma once

struct FlyInReward {
  int isCoins = 0;           // 1: a coin fly-in; any other value: diamonds
  int DiamondRealCount = 0;  // the diamonds to credit
  int AddDiamondCount = 0;   // the flying diamond icons, at most 10
  bool owed = false;         // the diamonds leave the record's debt (NeedSendDiamondNum) as they land
};

// The panel that flies a reward in (the merge screen's RewardPanel).
class FlyInReceiver {
 public:
  virtual ~FlyInReceiver() = default;
  // Begins the fly-in, or queues it behind the one running.
  virtual void Receive(const FlyInReward& reward) = 0;
};

// Opens the fly-in panel (once on the stack) and hands it `reward`; nothing when the scene
// has no fly-in panel.
void ShowFlyIn(const FlyInReward& reward);
