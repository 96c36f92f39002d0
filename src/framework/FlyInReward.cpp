/*
 * Delivers a reward to the fly-in panel, pushing the panel first only if it is not already open.
 */
#include "framework/FlyInReward.h"

#include "framework/ComPanelType.h"
#include "framework/PanelBase.h"
#include "framework/PanelManager.h"

void ShowFlyIn(const FlyInReward& reward) {
  PanelManager* panels = PanelManager::Instance();
  PanelBase* panel = panels->GetUI(ComPanelType::RewardPanel);
  if (!panel || !panels->IsOpen(panel)) {
    panels->PushPanel(ComPanelType::RewardPanel);
    // Fetched again because the push may have created the panel.
    panel = panels->GetUI(ComPanelType::RewardPanel);
    if (!panels->IsOpen(panel)) return;  // no template in this scene
  }
  if (auto* receiver = dynamic_cast<FlyInReceiver*>(panel)) receiver->Receive(reward);
}
