/*
 * Brings the merge screen's popups together: one function registers them, the other loads their
 * templates into the list that BuildMergeHud stores in the HUD's PanelList. The two sides meet
 * only through the popup kinds, so a new popup needs both a registration call and an entry in
 * kMergePopups.
 */
#include "scenes/MergePanels.h"

#include <string>

#include "framework/ComPanelType.h"
#include "framework/popups/RegisterPopup.h"
#include "merge/popups/Popups.h"
#include "panels/gifts/Popups.h"
#include "panels/guns/Popups.h"
#include "panels/progress/Popups.h"
#include "panels/rewards/Popups.h"
#include "panels/settings/Popups.h"
#include "panels/signin/Popups.h"
#include "panels/tasks/Popups.h"
#include "panels/tutorial/Popups.h"
#include "panels/wheel/Popups.h"
#include "scenes/FrameworkTemplates.h"

namespace game {

namespace {
// Holds the same 26 popups that RegisterMergePanels registers, though not in the same order; this
// order is the one the template list follows.
constexpr ComPanelType kMergePopups[] = {
    ComPanelType::RewardPanel,
    ComPanelType::RewardTipsPanel,
    ComPanelType::LevelUpPanel,
    ComPanelType::PlayerLevelPanel,
    ComPanelType::UnlockPanel,
    ComPanelType::SpeedPanel,
    ComPanelType::TimePropPanel,
    ComPanelType::OfflinePanel,
    ComPanelType::SettingPanel,
    ComPanelType::RatePanel,
    ComPanelType::ChartsPanel,
    ComPanelType::SignInPanel,
    ComPanelType::RotateWheelPanel,
    ComPanelType::StorePanel,
    ComPanelType::SuperRewardPanel,
    ComPanelType::New3DSelectPanel,
    ComPanelType::SelectPanel,
    ComPanelType::TaskPanel,
    ComPanelType::RankPanel,
    ComPanelType::MissionPanel,
    ComPanelType::DailyADPanel,
    ComPanelType::PigPanel,
    ComPanelType::WuRenJiPanel,
    ComPanelType::AirDropPanel,
    ComPanelType::AddTiLiPanel,
    ComPanelType::TutorialPanel,
};
}  // namespace

// Each call registers one popup, so leaving one out affects that kind alone while its entry in the
// table stays.
void RegisterMergePanels() {
  RegisterRewardPopup();
  RegisterRewardTipsPopup();
  RegisterLevelUpPopup();
  RegisterPlayerLevelPopup();
  RegisterUnlockPopup();
  RegisterSpeedPopup();
  RegisterTimePropPopup();
  RegisterOfflinePopup();
  RegisterSettingPopup();
  RegisterRatePopup();
  RegisterChartsPopup();
  RegisterSignInPopup();
  RegisterRotateWheelPopup();
  RegisterTaskPopup();
  RegisterRankPopup();
  RegisterMissionPopup();
  RegisterStorePopup();
  RegisterSuperRewardPopup();
  RegisterNew3DSelectPopup();
  RegisterSelectPopup();
  RegisterDailyADPopup();
  RegisterPigPopup();
  RegisterWuRenJiPopup();
  RegisterAirDropPopup();
  RegisterAddTiLiPopup();
  RegisterTutorialPopup();
}

std::vector<qm::Template> MergePanelList() {
  // The two framework templates come first, so RewardPanel lands at index 2 and TutorialPanel at
  // 27.
  std::vector<qm::Template> list = {qm::Assets::LoadTemplate(kTipsPanelTemplate), qm::Assets::LoadTemplate(kJuHuaPanelTemplate)};
  // The path is built from the kind's name, so ToString must give the name under which the
  // template is found in kPanelFolder.
  for (ComPanelType kind : kMergePopups) list.push_back(qm::Assets::LoadTemplate(kPanelFolder + ToString(kind)));
  return list;
}

}  // namespace game
