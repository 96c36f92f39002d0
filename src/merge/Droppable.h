// A drop target of the merge board (a gun, the recycle button, the showcase): hands the
// drop to the dragged gun's rules together with its own object.
#pragma once

#include "platform/ui/PointerRouter.h"
#include "platform/core/Script.h"

namespace CompoundInterface {

class Droppable : public qm::Script, public qm::DropTarget {
 public:
  void OnDrop(qm::PointerInfo& e) override;
};

}  // namespace CompoundInterface
