#include "framework/popups/RegisterPopup.h"

#include <string>
#include <utility>

namespace game {

void RegisterPopup(ComPanelType kind, qm::PrefabBuilder build) {
  qm::Assets::RegisterPrefab(kPanelFolder + ToString(kind), std::move(build));
}

}  // namespace game
