#include "merge/Droppable.h"

#include "merge/Draggable.h"
#include "platform/GameObject.h"

namespace CompoundInterface {

void Droppable::OnDrop(qm::PointerEventData& e) {
  qm::GameObject* dragged = e.pointerDrag.get();
  if (!dragged) return;
  if (auto* gun = dragged->GetComponent<Draggable>()) gun->CheckAndExecute(gameObject());
}

}  // namespace CompoundInterface
