#include "scenes/BattlePanels.h"

#include <string>

#include "battle/popups/Popups.h"
#include "framework/ComPanelType.h"
#include "framework/popups/RegisterPopup.h"
#include "scenes/FrameworkTemplates.h"

namespace game {

std::vector<qm::Prefab> BattlePanelList(bool starResult) {
  std::vector<qm::Prefab> list = {qm::Assets::LoadPrefab(kTipsPanelTemplate), qm::Assets::LoadPrefab(kJuHuaPanelTemplate)};
  list.push_back(qm::Assets::LoadPrefab(starResult ? kStarResultTemplate : kPanelFolder + ToString(ComPanelType::SettleMentPanel)));
  for (ComPanelType kind : {ComPanelType::PausePanel, ComPanelType::EndlessPanel, ComPanelType::MinLevelPanel})
    list.push_back(qm::Assets::LoadPrefab(kPanelFolder + ToString(kind)));
  return list;
}

}  // namespace game
