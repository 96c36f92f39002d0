// The lucky wheel: six prizes, a spin for 8 diamonds or for a video from a pool of 3 that
// refills one every 8 hours; a weighted draw picks the prize, the wheel turns four times
// plus a landing angle inside the prize's segment and pays when it stops.
#pragma once

#include <memory>
#include <vector>

#include "framework/LuckyWheelPool.h"
#include "framework/PanelBase.h"
#include "framework/Subscriptions.h"
#include "merge/PopupCalls.h"
#include "platform/io/DateTime.h"

namespace qm {
class Text;
}  // namespace qm

class RotateWheelPanel : public PanelBase {
 public:
  static constexpr int kVideoCode = 2;
  static constexpr int kSpinPrice = 8;

  qm::Handle<qm::Entity> btn_Close;
  qm::Handle<qm::Entity> btn_Get;   // paid spin
  qm::Handle<qm::Entity> btn_Free;  // video spin
  qm::Handle<qm::Entity> btn_CloseReward;
  qm::Handle<qm::Entity> btn_GeteReward;
  qm::Handle<qm::Transform> Wheel;  // child i shows prize i
  qm::Handle<qm::Entity> RewardPanel;
  qm::Handle<qm::Text> textReward;
  std::vector<qm::Handle<qm::Entity>> rewardIconList;  // "Icon0" to "Icon5"
  qm::Handle<qm::Text> LastTimes;
  qm::Handle<qm::Text> LastTime;
  std::shared_ptr<const CompoundInterface::LuckyWheelPool> pool;

  int whtchReward = 0;
  int lastOpen = 0;
  int getRan = 0;
  float TotalZEuler = 0;
  float landing = 0;  // the drawn landing angle
  bool isRotate = false;
  bool UpdateTimeText = false;
  qm::TimeSpan m_timeSpan;
  float time2 = 0;

  void Start() override;
  void OnDestroy() override;
  void OnEnter() override;
  void OnExit() override;
  void Update() override;

  void Close();
  void WatchVideo();
  // Listener of RotateAdCallBack.
  void CallBack();
  void Rotate(bool IsAd);
  void GetReward();
  void OpenRewardPanel();
  void CloseRewardPanel();
  void ResetRotateTimes();

 private:
  qm::Routine Spin();
  void Pay(int row);
  void ShowTimes();
  void RotatePaid() { Rotate(false); }

  Subscriptions events_;
  bool videoSpinDue_ = false;  // a video that ended mid-spin: its spin follows
  popup::VideoOffer video_;
};
