// The merge controller's reward queues: four-gun rewards, golden guns, free gifts and bought
// guns that found the board full, each delivered one box at a time while a space is free
// and no super reward is due; the winged super box; the air-drop countdown. These are the
// controller's only calls down into the board.
#pragma once

#include <functional>
#include <vector>

#include "merge/MergePart.h"

namespace qm {
class Entity;
class Transform;
}  // namespace qm

namespace CompoundInterface {
class BowsManager;
class SpacesManager;
}  // namespace CompoundInterface

class RewardQueues : public MergePart {
 public:
  // The board; each registers itself when it is created.
  qm::Handle<CompoundInterface::SpacesManager> spacesManager;
  qm::Handle<CompoundInterface::BowsManager> bowsManager;

  float FreshAirDropTime = 60;  // seconds left before the air drop
  bool gun1 = false;
  bool gun4 = false;
  bool gun5 = false;
  bool gunBought = false;  // the waiting bought guns are being delivered
  qm::RoutineHandle SuperRewardC;
  // Hides the HUD's air-drop button when the super box comes (the HUD sets it).
  std::function<void()> closeAirDrop;

  void Add4Guns();
  void Add5Guns();
  void AddFreeGuns();
  // A bought gun that found the board full: it waits, kept for the run, and comes as a
  // bought box when a space is free and no super reward is due.
  void QueueBoughtGun(int id);
  void AddBoughtGuns();
  // Waits for a due super reward and puts the winged box on the board. Without one due, a
  // super reward becomes due after 100 s of play past the tutorial (and the game manager's
  // cooldown).
  void SuperReward();
  qm::Entity* CreateSuperBox();
  // (Re)starts the air-drop countdown from FreshAirDropTime.
  void OutWaitToAirDrop();

  // The board's free spaces in child order (none without a board).
  [[nodiscard]] std::vector<qm::Transform*> FreeSpaces() const;
  // Whether the board has a free space (cheap while the board does not change).
  [[nodiscard]] bool HasFreeSpace() const;

 protected:
  // Every frame: a free gift every 20 s once the best gun is level 4 or more.
  void FreeGiftTick(double dt);

 private:
  [[nodiscard]] bool SuperRewardDue() const;
  qm::Entity* TakeRandomFreeSpace();
  qm::Routine waitToAdd4Guns();
  qm::Routine waitToAdd5Guns();
  qm::Routine waittogivefree();
  qm::Routine waitToAddBoughtGuns();
  qm::Routine waitSuperReward();
  qm::Routine waitToAirDrop();

  double FreeGiftTime = 0;  // seconds towards the next free-gift check
};
