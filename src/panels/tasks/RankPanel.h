// The military ranks: one row per rank with its title, the completed commander tasks it
// needs and its diamond reward, claimable once when reached.
#pragma once

#include <memory>
#include <vector>

#include "framework/PanelBase.h"
#include "framework/RankRewardPool.h"
#include "platform/core/Assets.h"

class RankPanel : public PanelBase {
 public:
  qm::Handle<qm::Entity> btn_Close;
  qm::Template AchievementItem;                  // the row template
  qm::Handle<qm::Transform> AchievementContent;  // the scrolled list
  std::vector<qm::Sprite> StarArray;           // the icon of each rank
  qm::Sprite GraySprite;                       // claim button below the threshold
  qm::Sprite BlueSprite;                       // claim button at the threshold
  std::vector<qm::Handle<qm::Entity>> AchieveList;
  std::shared_ptr<const CompoundInterface::RankRewardPool> rankReward;

  void Start() override;
  void OnEnter() override;
  void OnExit() override;

  void Close();
  // A row's claim button: `button`'s parent names the row.
  void GetReward(qm::Entity* button);

 private:
  void BuildRows();
  // The row's bar, its text and its button; whether the bar is full.
  bool Refresh(size_t i);
};
