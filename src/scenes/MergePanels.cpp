#include "scenes/MergePanels.h"

#include <string>

#include "framework/ComPanelType.h"
#include "scenes/FrameworkTemplates.h"

namespace game {

namespace {
constexpr ComPanelType kMergePopups[] = {
    ComPanelType::RewardPanel,
    ComPanelType::LevelUpPanel,
    ComPanelType::PlayerLevelPanel,
    ComPanelType::UnlockPanel,
};
}  // namespace

void RegisterMergePanels() {
  RegisterRewardPopups();
  RegisterProgressPopups();
}

std::vector<qm::Prefab> MergePanelList() {
  std::vector<qm::Prefab> list = {qm::Assets::LoadPrefab(kTipsPanelTemplate), qm::Assets::LoadPrefab(kJuHuaPanelTemplate)};
  for (ComPanelType kind : kMergePopups) list.push_back(qm::Assets::LoadPrefab(kPanelFolder + ToString(kind)));
  return list;
}

}  // namespace game
