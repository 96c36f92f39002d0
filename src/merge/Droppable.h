// A drop target of the merge board (a gun, the recycle button, the showcase): hands the
// drop to the dragged gun's rules together with its own object.
#pragma once

#include "platform/EventSystem.h"
#include "platform/MonoBehaviour.h"

namespace CompoundInterface {

class Droppable : public qm::MonoBehaviour, public qm::IDropHandler {
 public:
  void OnDrop(qm::PointerEventData& e) override;
};

}  // namespace CompoundInterface
