// A board space: a drop target that knows whether a gun or a box holds it.
#pragma once

#include "merge/Droppable.h"

namespace CompoundInterface {

class DroppableSpace : public Droppable {
 public:
  bool isOccupied = false;
};

}  // namespace CompoundInterface
