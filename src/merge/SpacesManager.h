// The board's spaces: made from the space template under this object, one per player
// level from 4 up to 12, named by their index ("0" to "11"); the board rectangle widens
// with them. Answers which spaces are free.
#pragma once

#include <vector>

#include "framework/Subscriptions.h"
#include "platform/core/Script.h"
#include "platform/core/Assets.h"

namespace qm {
class Entity;
class Transform;
}  // namespace qm

namespace CompoundInterface {

class SpacesManager : public qm::Script {
 public:
  static constexpr int maxSpaceCount = 12;

  qm::Template spacePrefab;
  int originalSpaceCount = 0;  // spaces the board should have
  int NowNum = 0;              // spaces made so far
  std::vector<qm::Handle<qm::Entity>> SpaceList;

  // The free spaces, in child order.
  std::vector<qm::Transform*> GetUnoccupied();
  // Whether a space is free; the board is looked at again only after it changed, so
  // waiting for room costs nothing while the board stays full.
  bool HasUnoccupied();
  // A space was taken or freed, or the board grew.
  void SpaceChanged() { ++changes_; }
  // Listener of AddSpace: one more space, up to player level 9.
  void AddSpace();
  void CheckAndAddSpace();
  // Makes the missing spaces (unless `first`) and sets the board's width for the count.
  void ComputeOriginalSize(bool first);
  // Board width for a number of spaces.
  static float BoardWidth(int spaces);

  void OnCreate() override;
  void Start() override;
  void OnDestroy() override;

 private:
  qm::Entity* MakeSpace(int index);
  qm::Entity* CloneSpace();
  Subscriptions events_;
  int changes_ = 0;       // board changes so far
  int seenChanges_ = -1;  // the changes `anyFree_` was found at
  bool anyFree_ = false;
};

}  // namespace CompoundInterface
