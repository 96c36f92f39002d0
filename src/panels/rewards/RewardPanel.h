// The coin and diamond fly-in: a burst of icons that fly one after another to the HUD's
// coin or diamond read-out. Coins were added by the caller; diamonds are credited here,
// each icon adding its share as it arrives. A request made while a fly-in runs waits for
// it; what has not arrived when the panel is closed from outside or the scene ends is
// credited at once. Diamonds the save owed (ComposeGameController::PayOwedDiamonds) leave
// its debt as they are credited. The request comes as an argument (ShowFlyIn). Shows and
// hides itself by its scale (no base animation).
#pragma once

#include <deque>
#include <vector>

#include "framework/FlyInReward.h"
#include "framework/PanelBase.h"
#include "platform/core/Assets.h"

namespace qm { class Text; }

class RewardPanel : public PanelBase, public FlyInReceiver {
 public:
  static constexpr const char* kCoinKey = "金币物体";
  static constexpr const char* kDiamondKey = "钻石物体";
  static constexpr int kCoinIcons = 10;
  static constexpr int kMaxDiamondIcons = 10;

  // Where the burst starts (hidden markers) and the flying icons' templates.
  qm::Handle<qm::Entity> Coins;
  qm::Handle<qm::Entity> Diamond;
  qm::Template coinIcon;
  qm::Template diamondIcon;
  qm::Handle<qm::Entity> image;                // the marker of the current fly-in
  std::vector<qm::Handle<qm::Entity>> FlyPool;  // its icons, in spawn order

  void OnEnter() override;
  // Begins the fly-in, or queues it behind the one running.
  void Receive(const FlyInReward& reward) override;
  void OnExit() override;
  void OnDestroy() override;

  // Draws a HUD read-out above the popups (its canvas at order 12), or back in its place.
  static void TextTop(qm::Text* label, bool on);
  // Diamonds asked for and not credited yet (in flight and waiting).
  [[nodiscard]] int Unpaid() const;

 private:
  void Begin(const FlyInReward& r);
  qm::Routine Fly(FlyInReward r);
  qm::Routine waitToFly(int share, bool coins);
  void Arrive(int share, bool coins);
  void Finish(bool coins);
  // Stops the fly-in where it stands and credits what is owed; `broadcast` refreshes the HUD.
  void Settle(bool broadcast);
  void HideIcons();

  std::deque<FlyInReward> waiting_;
  bool flying_ = false;
  int owed_ = 0;  // diamonds of the running fly-in's icons still in the air
  bool flightOwed_ = false;  // the running fly-in's diamonds were owed by the save
};
