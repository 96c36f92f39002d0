// Template of the military ranks: a scrolled column of rank rows, and the row template.
#include "panels/tasks/Popups.h"

#include <string>

#include "framework/popups/CnText.h"
#include "framework/popups/RegisterPopup.h"
#include "panels/tasks/RankPanel.h"
#include "panels/tasks/RewardRowsLayout.h"

namespace game {

namespace {

using namespace ui;
using qm::Entity;
using qm::Transform;
using qm::Vec2;

// Registration and loading share this key; if they differed, the panel would not get the row
// registered below.
const std::string kRankItem = std::string(kPanelFolder) + "RankPanel/AchievementItem";

// The panel component is added before the widgets, because they are stored straight into its
// handles.
Entity* BuildRankPanel(Transform* parent) {
  const Vec2 size{1000, 1560};
  PopupFrame frame = MakePopup("RankPanel", parent, size, false);
  Transform* c = frame.content;
  auto* panel = frame.root->Add<RankPanel>();
  CnTitle(c, 700, "Military rank", "军衔");
  ScrollColumn("RankList", "AchievementContent", c, {960, 1380}, 620, kRewardRowSize.x, kRewardRowSpacing, &panel->AchievementContent);
  panel->btn_Close = CornerClose("btn_Close", c, size);
  panel->AchievementItem = qm::Assets::LoadTemplate(kRankItem);
  // Icons are numbered from 1 but stored from 0: Rank_1 lands in StarArray[0], the icon of row 0.
  for (int i = 1; i <= 10; ++i) panel->StarArray.push_back(qm::Assets::LoadSprite("Icon/Rank_" + std::to_string(i)));
  panel->GraySprite = qm::Assets::LoadSprite("UI/btn_grey");
  panel->BlueSprite = qm::Assets::LoadSprite("UI/btn_blue");
  return frame.root;
}

}  // namespace

// The row template is registered along with the popup, so its key is known when BuildRankPanel
// loads it.
void RegisterRankPopup() {
  qm::Assets::RegisterTemplate(kRankItem, BuildRewardRow);
  RegisterPopup(ComPanelType::RankPanel, BuildRankPanel);
}

}  // namespace game
