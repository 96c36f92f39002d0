/*
 * Joins the panel folder and the kind's name into the key, then moves the builder into the asset
 * registry.
 */
#include "framework/popups/RegisterPopup.h"

#include <string>
#include <utility>

namespace game {

void RegisterPopup(ComPanelType kind, qm::TemplateBuilder build) {
  qm::Assets::RegisterTemplate(kPanelFolder + ToString(kind), std::move(build));
}

}  // namespace game
