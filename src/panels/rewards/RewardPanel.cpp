/*
 * Plays coin and diamond fly-ins one at a time and pays the diamonds into the Wallet as their
 * icons land. Receive starts a request or queues it; Fly spawns the icons and hands over to
 * waitToFly, which sends them to the HUD, and Finish begins the next request or closes the panel.
 * flying_ stays true across both routines, while FlyPool, owed_ and flightOwed_ belong to the
 * running request alone. A close from outside or a destroy goes through Settle, which pays the
 * rest without waiting for the icons.
 */
#include "panels/rewards/RewardPanel.h"

#include <algorithm>
#include <string>

#include "framework/AudioType.h"
#include "framework/ComEventCenter.h"
#include "framework/CompoundObjectPool.h"
#include "framework/Wallet.h"
#include "merge/ComposeGameController.h"
#include "merge/ComposeUIManager.h"
#include "merge/PopupCalls.h"
#include "platform/core/Entity.h"
#include "platform/core/Random.h"
#include "platform/io/Trace.h"
#include "platform/world/Tween.h"
#include "platform/ui/UI.h"

using namespace qm;

namespace {
constexpr float kSpawnStep = 0.04f;
constexpr float kBurstSeconds = 0.2f;
constexpr int kBurstRange = 150;
constexpr float kFlyDelay = 0.1f;
constexpr float kFlyStep = 0.06f;
constexpr float kFlySeconds = 0.5f;
constexpr float kLinger = 0.5f;
constexpr int kTopOrder = 12;

Text* ReadOut(bool coins) {
  ComposeGameController* controller = ComposeGameController::Instance();
  ComposeUIManager* hud = controller ? controller->UIInstance.get() : nullptr;
  if (!hud) return nullptr;
  return coins ? hud->text_Gold.get() : hud->text_Diamond.get();
}

bool IsCoins(const FlyInReward& r) { return r.isCoins == 1; }
}  // namespace

// Switching off clears only ownDrawOrder and leaves drawOrder at 12. A null label is ignored, so
// the null that ReadOut gives without a HUD can be passed straight in.
void RewardPanel::TextTop(Text* label, bool on) {
  if (!label) return;
  auto* canvas = label->entity()->Get<Canvas>();
  if (!canvas) return;
  canvas->ownDrawOrder = on;
  if (on) canvas->drawOrder = kTopOrder;
}

int RewardPanel::Unpaid() const {
  int sum = owed_;
  for (const FlyInReward& r : waiting_)
    if (!IsCoins(r)) sum += r.DiamondRealCount;
  return sum;
}

void RewardPanel::OnEnter() { transform()->SetLocalScale(Vec3::one()); }

void RewardPanel::Receive(const FlyInReward& reward) {
  if (flying_)
    waiting_.push_back(reward);
  else
    Begin(reward);
}

// Closed by its own finish there is nothing left to settle (and no routine to stop).
void RewardPanel::OnExit() {
  if (flying_ || !waiting_.empty()) Settle(true);
  transform()->SetLocalScale(Vec3::zero());
}

void RewardPanel::OnDestroy() { Settle(false); }

void RewardPanel::Begin(const FlyInReward& r) {
  flying_ = true;
  StartRoutine(Fly(r));
}

// The request is taken by value, because the routine runs on after the reference given to Begin
// has gone.
Routine RewardPanel::Fly(FlyInReward r) {
  const bool coins = IsCoins(r);
  int count = kCoinIcons;
  int share = 0;
  if (coins) {
    popup::Sound(AudioType::GetCoin);
    image = Coins;
  } else {
    image = Diamond;
    ComposeGameController* controller = ComposeGameController::Instance();
    if (controller && controller->DiamondAddText) {
      controller->DiamondAddText->text = "+" + std::to_string(r.DiamondRealCount);
      controller->DiamondAddText->entity()->SetShown(true);
    }
    const int diamonds = r.DiamondRealCount;
    count = std::clamp(r.AddDiamondCount, 0, kMaxDiamondIcons);
    // A total above 10 is split evenly and the remainder paid up front: 25 diamonds on 10 icons
    // give a share of 2, so 20 fly and 5 are paid at once. Up to 10 diamonds, an icon carries 1.
    // With no icons the share is 0 and the whole amount is paid here.
    share = count == 0 ? 0 : (diamonds > kMaxDiamondIcons ? diamonds / count : 1);
    // What the icons do not carry is credited at once.
    const int now = diamonds - share * count;
    if (now != 0) Wallet::Credit(now, r.owed);
    if (diamonds > kMaxDiamondIcons) Trace::LogError("diamond" + std::to_string(share));
    // Set before the first icon appears, so a Settle during the burst pays for the whole flight.
    owed_ = share * count;
    flightOwed_ = r.owed;
  }
  const Template& icon = coins ? coinIcon : diamondIcon;
  const char* key = coins ? kCoinKey : kDiamondKey;
  for (int i = 0; i < count && image; ++i) {
    Transform* parent = image->transform()->parent();
    Entity* copy = CompoundInterface::ObjectPool::Instance()->CreateObject(key, icon, parent, 0);
    if (copy) {
      // The start position below is local to the marker's parent, so a pooled copy that sits
      // elsewhere has to move there first.
      if (copy->transform()->parent() != parent) copy->transform()->SetParent(parent, false);
      copy->transform()->MoveToLast();
      const Vec3 start = image->transform()->localPosition();
      copy->transform()->SetLocalPosition(start);
      copy->transform()->SetLocalScale(Vec3::one());
      copy->SetShown(true);
      FlyPool.emplace_back(copy);
      const Vec3 burst(static_cast<float>(Random::Range(-kBurstRange, kBurstRange)),
                       static_cast<float>(Random::Range(-kBurstRange, kBurstRange)), 0);
      TweenLocalMove(copy->transform(), start + burst, kBurstSeconds);
    }
    co_await WaitSeconds(kSpawnStep);
  }
  StartRoutine(waitToFly(share, coins));
}

Routine RewardPanel::waitToFly(int share, bool coins) {
  co_await WaitSeconds(kFlyDelay);
  ComposeGameController* controller = ComposeGameController::Instance();
  Handle<Transform> target = controller ? (coins ? controller->coinsImage : controller->diamondImage) : nullptr;
  Handle<RewardPanel> self(this);
  for (const Handle<Entity>& icon : FlyPool) {
    if (icon && target) {
      Transform* t = icon->transform();
      // A lone icon is sent off about 0.04 + 0.1 = 0.14 s after it spawned, inside its 0.2 s
      // burst, so the burst has to stop or two tweens would move the same icon.
      StopTweens(t);
      TweenMove(t, target->position(), kFlySeconds).Easing(Ease::InQuart).WhenDone([self, share, coins] {
        if (self) self->Arrive(share, coins);
      });
    }
    co_await WaitSeconds(kFlyStep);
  }
  co_await WaitSeconds(kLinger);
  Finish(coins);
}

void RewardPanel::Arrive(int share, bool coins) {
  if (coins) {
    ComEventCenter::Broadcast(ComEventTypeEnum::FreshCoins);
  } else {
    // owed_ falls and the Wallet is credited before the broadcast, so a listener that asks Unpaid
    // does not count this share twice.
    owed_ -= share;
    Wallet::Credit(share, flightOwed_);
    ComEventCenter::Broadcast(ComEventTypeEnum::FreshDiamond);
  }
  TextTop(ReadOut(coins), true);
}

// An icon still in the air lands at once, so every share is credited on arrival.
void RewardPanel::Finish(bool coins) {
  for (const Handle<Entity>& icon : FlyPool)
    if (icon) StopTweens(icon->transform(), true);
  HideIcons();
  TextTop(ReadOut(coins), false);
  flying_ = false;
  if (!waiting_.empty()) {
    const FlyInReward next = waiting_.front();
    waiting_.pop_front();
    Begin(next);
    return;
  }
  CloseSelf();
}

void RewardPanel::Settle(bool broadcast) {
  // Routines and tweens stop before anything is paid, so no icon can arrive later with a share
  // that was already credited here.
  StopAllRoutines();
  for (const Handle<Entity>& icon : FlyPool)
    if (icon) StopTweens(icon->transform());
  // Read before owed_ and waiting_ are cleared, as it decides about the broadcast below. A second
  // Settle finds both empty and has nothing to pay.
  const int unpaid = Unpaid();
  Wallet::Credit(owed_, flightOwed_);
  for (const FlyInReward& r : waiting_)
    if (!IsCoins(r)) Wallet::Credit(r.DiamondRealCount, r.owed);
  owed_ = 0;
  waiting_.clear();
  flying_ = false;
  HideIcons();
  TextTop(ReadOut(true), false);
  TextTop(ReadOut(false), false);
  if (unpaid != 0 && broadcast) ComEventCenter::Broadcast(ComEventTypeEnum::FreshDiamond);
}

void RewardPanel::HideIcons() {
  for (const Handle<Entity>& icon : FlyPool)
    if (icon) icon->SetShown(false);
  FlyPool.clear();
}
