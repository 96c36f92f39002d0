// A board space: a drop target that knows whether a gun or a box holds it.
#pragma once

#include "merge/Droppable.h"

namespace CompoundInterface {

class SpacesManager;

class DroppableSpace : public Droppable {
 public:
  // A gun or a box holds the space.
  [[nodiscard]] bool isOccupied() const { return occupied_; }
  // Takes or frees the space; the board that made it hears of the change.
  void SetOccupied(bool on);
  // The board this space belongs to (set by the board when it makes the space).
  void JoinBoard(SpacesManager* board);

 private:
  bool occupied_ = false;
  qm::Handle<SpacesManager> board_;
};

}  // namespace CompoundInterface
