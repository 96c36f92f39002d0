/*
 * Delivers waiting rewards to the board through routines that pause between boxes. A starter
 * checks the saved or game-manager count and a running flag; its routine then waits for room,
 * takes one item off and broadcasts it for the board to place. Golden guns go ahead of four-gun
 * rewards, and free gifts wait for both. The super box and the air drop run as separate routines,
 * and a restart stops the earlier one.
 */
#include "merge/RewardQueues.h"

#include <string>

#include "framework/ComEventCenter.h"
#include "framework/GameManager.h"
#include "framework/SaveDataCom.h"
#include "merge/BowsManager.h"
#include "merge/BoxScript.h"
#include "merge/DroppableSpace.h"
#include "merge/MergeTables.h"
#include "merge/RewardLevel.h"
#include "merge/SpacesManager.h"
#include "platform/core/Entity.h"
#include "platform/core/Random.h"
#include "platform/core/Assets.h"
#include "platform/core/Objects.h"

using namespace CompoundInterface;
using qm::Entity;

namespace {
constexpr const char* kAirDropRoutine = "waitToAirDrop";
constexpr float kQueueStep = 0.06f;
constexpr int kAirDropPlayerLevel = 5;
constexpr int kFourGunBox = 3;
constexpr int kGoldenBox = 5;
constexpr int kFreeGiftBox = 2;
constexpr int kSuperBox = 4;
constexpr int kBoughtBox = 1;
constexpr float kSuperRewardPlaySeconds = 100;
constexpr double kFreeGiftSeconds = 20;
}  // namespace

std::vector<qm::Transform*> RewardQueues::FreeSpaces() const {
  if (!spacesManager) return {};
  return spacesManager->GetUnoccupied();
}

bool RewardQueues::HasFreeSpace() const { return spacesManager && spacesManager->HasUnoccupied(); }

void RewardQueues::FreeGiftTick(double dt) {
  SaveDataCom& save = SaveDataCom::Instance();
  // The timer stands still until the best gun reaches level 4.
  if (save.MaxGunLevel <= 3) return;
  FreeGiftTime += dt;
  if (FreeGiftTime < kFreeGiftSeconds) return;
  if (HasFreeSpace() && save.HaveComputeEnterGame) AddFreeGuns();
  // Reset even when nothing could be given, so a full board or an unfinished tutorial puts the
  // gift off by another 20 s.
  FreeGiftTime = 0;
}

bool RewardQueues::SuperRewardDue() const {
  return GameManager::Instance && GameManager::Instance->SuperReward;
}

Entity* RewardQueues::TakeRandomFreeSpace() {
  std::vector<qm::Transform*> free = FreeSpaces();
  if (free.empty()) return nullptr;
  Entity* space = free[static_cast<size_t>(qm::Random::Range(0, static_cast<int>(free.size())))]->entity();
  // Marked taken at once, before a box lands there, so that a second draw cannot pick the same
  // space.
  if (auto* s = space->Get<DroppableSpace>()) s->SetOccupied(true);
  return space;
}

void RewardQueues::Add4Guns() {
  // The running routine reads the count again on each pass, so rewards added meanwhile are
  // delivered by it without a second start.
  if (SaveDataCom::Instance().NeedSendGunNum > 0 && !gun4) host().StartRoutine(waitToAdd4Guns());
}

void RewardQueues::Add5Guns() {
  if (SaveDataCom::Instance().NeedSendGoldenGunNum > 0 && !gun5) host().StartRoutine(waitToAdd5Guns());
}

void RewardQueues::AddFreeGuns() {
  GameManager* game = GameManager::Instance.get();
  if (game && game->freeNum > 0 && !gun1) host().StartRoutine(waittogivefree());
}

// One box per pass, 0.06 s apart while there is room; a queue that waits keeps its flag, so
// no second copy starts. A super reward holds every queue, also one already waiting for room.
qm::Routine RewardQueues::waitToAdd4Guns() {
  gun4 = true;
  for (;;) {
    co_await qm::WaitSeconds(kQueueStep);
    // Waiting on gun5 lets the golden queue finish first; both queues draw on the same free
    // spaces.
    auto ready = [this] { return !SuperRewardDue() && !gun5 && HasFreeSpace(); };
    // Tested before waiting, so a pass that can go on at once does not suspend a second time.
    if (!ready()) co_await qm::WaitUntil(ready);
    const int id = tables().AirDropPool ? RewardGunId(tables().AirDropPool->airDropDatas) : 0;
    // The count goes down before the box saves its gun, so a kill at any moment pays once.
    const int left = --SaveDataCom::Instance().NeedSendGunNum;
    ComEventCenter::Broadcast(ComEventTypeEnum::AddItem, id, kFourGunBox);
    if (left <= 0) break;
  }
  gun4 = false;
}

qm::Routine RewardQueues::waitToAdd5Guns() {
  gun5 = true;
  for (;;) {
    co_await qm::WaitSeconds(kQueueStep);
    // No other queue's flag is tested here: gun4 waits on gun5, and waiting back would leave both
    // stuck.
    auto ready = [this] { return !SuperRewardDue() && HasFreeSpace(); };
    if (!ready()) co_await qm::WaitUntil(ready);
    const int left = --SaveDataCom::Instance().NeedSendGoldenGunNum;
    // The golden boxes take their gun from the saved super-reward value and not from a random
    // table.
    ComEventCenter::Broadcast(ComEventTypeEnum::AddItem, SaveDataCom::Instance().SuperRewardGunLevel, kGoldenBox);
    if (left <= 0) break;
  }
  gun5 = false;
}

qm::Routine RewardQueues::waittogivefree() {
  gun1 = true;
  for (;;) {
    co_await qm::WaitSeconds(kQueueStep);
    // The lowest place in the order: a free gift also waits while either gun queue runs.
    auto ready = [this] { return !SuperRewardDue() && !gun4 && !gun5 && HasFreeSpace(); };
    if (!ready()) co_await qm::WaitUntil(ready);
    // Without the table the gift is gun ID 0, the level-1 gun.
    const int id = tables().FreeGiftPool ? RewardGunId(tables().FreeGiftPool->freeGiftDatas) : 0;
    ComEventCenter::Broadcast(ComEventTypeEnum::AddItem, id, kFreeGiftBox);
    GameManager* game = GameManager::Instance.get();
    if (!game || --game->freeNum <= 0) break;
  }
  gun1 = false;
}

void RewardQueues::QueueBoughtGun(int id) {
  // Joins the end of the list and delivery takes from the front, so guns come out in the order
  // they were bought.
  if (GameManager* game = GameManager::Instance.get()) game->waitingGuns.push_back(id);
  AddBoughtGuns();
}

void RewardQueues::AddBoughtGuns() {
  GameManager* game = GameManager::Instance.get();
  if (game && !game->waitingGuns.empty() && !gunBought) host().StartRoutine(waitToAddBoughtGuns());
}

// Like the golden queue: one box per pass, each on a space of its own.
qm::Routine RewardQueues::waitToAddBoughtGuns() {
  gunBought = true;
  for (;;) {
    co_await qm::WaitSeconds(kQueueStep);
    auto ready = [this] { return !SuperRewardDue() && HasFreeSpace(); };
    if (!ready()) co_await qm::WaitUntil(ready);
    GameManager* game = GameManager::Instance.get();
    // Looked up again after the wait, as the list may have changed while the routine was
    // suspended. Both exits lead to the flag reset below, without which no later delivery could
    // start.
    if (!game || game->waitingGuns.empty()) break;
    const int id = game->waitingGuns.front();
    // Taken off the list before the broadcast, so a listener that looks at the list does not find
    // this gun still waiting.
    game->waitingGuns.erase(game->waitingGuns.begin());
    // Nothing suspends between the room check and this draw, so the space found free is still
    // there to take.
    ComEventCenter::Broadcast(ComEventTypeEnum::AddItemWithBox, id, TakeRandomFreeSpace(), kBoughtBox);
    if (game->waitingGuns.empty()) break;
  }
  gunBought = false;
}

void RewardQueues::SuperReward() {
  // Stopping the earlier wait keeps two routines from both making a box for the same reward.
  if (SuperRewardC) host().StopRoutine(SuperRewardC);
  SuperRewardC = host().StartRoutine(waitSuperReward());
}

Entity* RewardQueues::CreateSuperBox() {
  if (!bowsManager) return nullptr;
  qm::Template prefab = qm::Assets::LoadTemplate(BowsManager::kBoxTemplate + std::to_string(kSuperBox));
  return qm::CloneTemplate(prefab, bowsManager->transform());
}

qm::Routine RewardQueues::waitSuperReward() {
  co_await qm::WaitSeconds(kQueueStep);
  // A reward already due skips the tutorial wait and the 100 s.
  if (!SuperRewardDue()) {
    co_await qm::WaitUntil([] { return SaveDataCom::Instance().HaveComputeEnterGame; });
    co_await qm::WaitSeconds(kSuperRewardPlaySeconds);
    if (GameManager* game = GameManager::Instance.get()) game->SetSuperReward();
    // Setting the reward may not make it due at once, so the flag itself is awaited.
    co_await qm::WaitUntil([this] { return SuperRewardDue(); });
  }
  if (closeAirDrop) closeAirDrop();
  Entity* made = CreateSuperBox();
  // Kept as a handle because the box can be destroyed during the wait for room below; it is tested
  // again before use.
  qm::Handle<BoxScript> box = made ? made->Get<BoxScript>() : nullptr;
  if (!box) co_return;
  if (FreeSpaces().empty()) {
    // The winged box flies at the top until a space frees.
    box->GetInfo(0, nullptr, kSuperBox, true);
    co_await qm::WaitUntil([this] { return HasFreeSpace(); });
    if (!box) co_return;
    box->MoveToTarget(TakeRandomFreeSpace());
  } else {
    box->GetInfo(0, TakeRandomFreeSpace(), kSuperBox, false);
  }
}

// One countdown: a restart replaces the running one, so a drop comes every 60 s.
void RewardQueues::OutWaitToAirDrop() {
  // Stopped by name, so the routine has to be started under the same name to be found here.
  host().StopRoutine(kAirDropRoutine);
  host().StartRoutine(kAirDropRoutine, waitToAirDrop());
}

qm::Routine RewardQueues::waitToAirDrop() {
  if (SaveDataCom::Instance().PlayerLevel < kAirDropPlayerLevel)
    co_await qm::WaitUntil([] { return SaveDataCom::Instance().PlayerLevel >= kAirDropPlayerLevel; });
  // The time left is kept in the member, so a restart goes on from there: stopped at 25, the new
  // routine counts 25 more seconds.
  while (FreshAirDropTime > 0) {
    FreshAirDropTime -= 1;
    co_await qm::WaitSeconds(1);
  }
  co_await qm::WaitUntil([this] { return !SuperRewardDue(); });
  ComEventCenter::Broadcast(ComEventTypeEnum::OpenAirDrop);
  // At 0 the loop above is skipped, so a new countdown needs the time set again first.
  FreshAirDropTime = 0;
}
