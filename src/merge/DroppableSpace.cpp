/*
 * Tells the board only about real changes: setting the same state twice calls SpaceChanged once,
 * or not at all without a board.
 */
#include "merge/DroppableSpace.h"

#include "merge/SpacesManager.h"

namespace CompoundInterface {

void DroppableSpace::SetOccupied(bool on) {
  if (occupied_ == on) return;
  occupied_ = on;
  if (SpacesManager* board = board_.get()) board->SpaceChanged();
}

void DroppableSpace::JoinBoard(SpacesManager* board) { board_ = board; }

}  // namespace CompoundInterface
