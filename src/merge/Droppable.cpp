/*
 * Filters a drop before the gun's rules run: without a dragged object, or without a Draggable on
 * it, nothing happens.
 */
#include "merge/Droppable.h"

#include "merge/Draggable.h"
#include "platform/core/Entity.h"

namespace CompoundInterface {

void Droppable::OnDrop(qm::PointerInfo& e) {
  qm::Entity* dragged = e.dragTarget.get();
  if (!dragged) return;
  if (auto* gun = dragged->Get<Draggable>()) gun->CheckAndExecute(entity());
}

}  // namespace CompoundInterface
