/*
 * Loads the panels a battle scene uses: two shared ones, one result screen, then the dialogs.
 */
#include "scenes/BattlePanels.h"

#include <string>

#include "battle/popups/Popups.h"
#include "framework/ComPanelType.h"
#include "framework/popups/RegisterPopup.h"
#include "scenes/FrameworkTemplates.h"

namespace game {

std::vector<qm::Template> BattlePanelList(bool starResult) {
  std::vector<qm::Template> list = {qm::Assets::LoadTemplate(kTipsPanelTemplate), qm::Assets::LoadTemplate(kJuHuaPanelTemplate)};
  // The sum binds tighter than the choice, so the star template's name is used whole, with no
  // folder put before it.
  list.push_back(qm::Assets::LoadTemplate(starResult ? kStarResultTemplate : kPanelFolder + ToString(ComPanelType::SettleMentPanel)));
  for (ComPanelType kind : {ComPanelType::PausePanel, ComPanelType::EndlessPanel, ComPanelType::MinLevelPanel})
    list.push_back(qm::Assets::LoadTemplate(kPanelFolder + ToString(kind)));
  return list;
}

}  // namespace game
