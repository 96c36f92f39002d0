// The commander task: one offer at a time, accepted or declined; while it runs, its
// progress and a give-up; once its goal is reached, coins worth minutes of income, twice
// as many after a video. Each claim counts towards the military ranks.
#pragma once

#include <array>
#include <memory>

#include "framework/PanelBase.h"
#include "framework/RankTaskPool.h"
#include "framework/Subscriptions.h"
#include "merge/PopupCalls.h"

namespace qm {
class Slider;
class Text;
}  // namespace qm

class TaskPanel : public PanelBase {
 public:
  static constexpr int kVideoCode = 18;
  static constexpr int kGirlAnimCount = 5;

  // Views.
  qm::Handle<qm::Entity> RankTaskPanel;  // the task's information
  qm::Handle<qm::Entity> BeTaskPanel;    // accept or decline an offer
  qm::Handle<qm::Entity> TaskingPanel;   // a running task
  qm::Handle<qm::Entity> RewardPanel;    // the claim
  qm::Handle<qm::Entity> GiveUpPanel;    // give-up confirmation
  // Presenter animations: 0 and 1 for an offer, 2 and 3 for a claim, 4 for a running task.
  std::array<qm::Handle<qm::Entity>, kGirlAnimCount> GirlAnim;

  qm::Handle<qm::Text> text_Desc;
  qm::Handle<qm::Text> text_Target;
  qm::Handle<qm::Text> text_Gold;
  qm::Handle<qm::Text> text_RewardGold;
  qm::Handle<qm::Text> text_Slider;
  qm::Handle<qm::Slider> slider;

  qm::Handle<qm::Entity> btn_Close;
  qm::Handle<qm::Entity> btn_TaskYes;
  qm::Handle<qm::Entity> btn_TaskNo;
  qm::Handle<qm::Entity> btn_GiveUp;
  qm::Handle<qm::Entity> btn_GiveUpYes;
  qm::Handle<qm::Entity> btn_GiveUpNo;
  qm::Handle<qm::Entity> btn_GiveUpClose;
  qm::Handle<qm::Entity> btn_Get;
  qm::Handle<qm::Entity> btn_AdGet;

  int RandomID = 0;  // the offered row
  bool isClose = false;
  std::shared_ptr<const CompoundInterface::RankTaskPool> rankTaskDatas;

  void OnCreate() override;
  void Start() override;
  void OnDestroy() override;
  void OnEnter() override;
  void OnExit() override;
  void Update() override;

  void RandomTask();
  // Row i's description (task 8 names its gun), target, progress and reward.
  void ShowTaskInfo(int i);
  void TaskComplete();

  void ClickTaskYes();
  void ClickTaskNo();
  void Close();
  void ClickGiveUp();
  void ClickGiveUpYes();
  void HideGiveUp();
  void ClickGet();
  void ClickAdGet();
  // Listener of TaskRewardCallBack.
  void CallBack();

 private:
  [[nodiscard]] const CompoundInterface::RankTaskData* Row(int i) const;
  [[nodiscard]] double RewardCoins(const CompoundInterface::RankTaskData& row) const;
  // Pays the waiting reward `times` over; nothing unless a reward waits now.
  bool Claim(int times);
  void ShowGirl(int index);
  void ShowViews(bool info, bool offer, bool running, bool reward);

  Subscriptions events_;
  popup::VideoOffer video_;
};
