// The gun factory of the merge board: rebuilds the guns from the player record's space
// list when the scene starts, puts guns and boxes on spaces for the board events, commits
// merges and makes the free level-up offer after a purchase. Guns and boxes are children
// of this object.
#pragma once

#include <memory>
#include <vector>

#include "framework/BowsPool.h"
#include "framework/FreeLevelUpPool.h"
#include "framework/QuickBuyPool.h"
#include "framework/Subscriptions.h"
#include "platform/core/Script.h"

namespace qm {
class Entity;
class Image;
class Transform;
}  // namespace qm

namespace CompoundInterface {

class BowsManager : public qm::Script {
 public:
  static constexpr const char* kBoxTemplate = "ComResources/2DPrefabs/Box";  // + kind 1..5

  int maxLevelLimit = 50;
  std::shared_ptr<const BowsPool> bowsPool;
  std::shared_ptr<const FreeLevelUpPool> freeLevelUpPool;
  std::shared_ptr<const QuickBuyPool> quickBuyPool;
  qm::Handle<qm::Image> Image_Drag;  // follows the finger during a drag
  int addedBowID = 0;

  // A gun of `id` on `space` (listener of AddItemNeedObj).
  void CreatAndInitializeDraggableBow(int id, qm::Entity* space);
  // A purchase or reward (listener of AddItem): a box of `kind` on a random free space, or
  // for a bought gun the free level-up offer.
  void AddBow(int id, int kind);
  // The quick buy: the gun itself on a random free space, or the free level-up offer.
  void AddBow(int id, bool buy);
  // The gun itself on a given space.
  void AddBow(int id, qm::Entity* space, bool ad);
  // The merge commit: two guns of `consumedId` became one of the next level on `space`.
  void AddBow(int consumedId, qm::Entity* space);
  void AddBow();
  // A box of `kind` on `space`, which the caller has marked occupied (listener of
  // AddItemWithBox).
  void CreatBox(int id, qm::Entity* space, int kind);
  void PopupBowLevelUpWindow(int id);
  void GetGunNum(int id);
  // Listener of ResetSpacePos: re-places the guns and boxes after the board was resized.
  void LetReset();
  void AddBox() {}
  void Show(int id);
  void dee(qm::Transform* space, qm::Entity* obj);

  void OnCreate() override;
  void Start() override;
  void OnDestroy() override;

 private:
  // A uniformly drawn free space, or null (with the console line) on a full board.
  qm::Entity* RandomFreeSpace();
  // Rolls the free level-up offer for a purchase of `id` on `space`; true when it is made.
  bool TryFreeLevelUp(int id, qm::Entity* space, bool storeBuy);
  qm::Routine de(qm::Handle<qm::Entity> gun, qm::Handle<qm::Entity> space);
  qm::Routine ResetObjPos();
  Subscriptions events_;
};

// The index of a board space, from its name; -1 when the name is no index.
int SpaceIndex(const qm::Entity* space);

}  // namespace CompoundInterface
