#include "merge/Droppable.h"

#include "merge/Draggable.h"
#include "platform/Entity.h"

namespace CompoundInterface {

void Droppable::OnDrop(qm::PointerInfo& e) {
  qm::Entity* dragged = e.pointerDrag.get();
  if (!dragged) return;
  if (auto* gun = dragged->GetComponent<Draggable>()) gun->CheckAndExecute(entity());
}

}  // namespace CompoundInterface
