/*
 * Flags the showcase, when one exists, as being pressed.
 */
#include "merge/Clickable.h"

#include "merge/DisplayManager.h"

void Clickable::OnPointerDown(qm::PointerInfo& /*e*/) {
  if (DisplayManager* showcase = DisplayManager::Instance()) showcase->isPointDown = true;
}
