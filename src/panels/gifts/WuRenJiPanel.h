// The drone gift: on three different calendar days 10 diamonds for a rewarded video; the
// third claim gives the support drone for good.
#pragma once

#include "framework/PanelBase.h"
#include "framework/Subscriptions.h"
#include "merge/PopupCalls.h"

class WuRenJiPanel : public PanelBase {
 public:
  static constexpr int kVideoCode = 17;
  static constexpr int kDiamonds = 10;
  static constexpr int PET_UNLOCK_LEVEL = 0;

  qm::Handle<qm::Entity> btn_Close;
  qm::Handle<qm::Entity> btn_Ok;
  qm::Handle<qm::Entity> Btn_Ad;
  qm::Handle<qm::Entity> Day1LingQv, Day2LingQv, Day3LingQv;           // to take
  qm::Handle<qm::Entity> Day1LingQvGuo, Day2LingQvGuo, Day3LingQvGuo;  // taken
  qm::Handle<qm::Entity> WeiHuoDePanel;  // before the drone is owned
  qm::Handle<qm::Entity> HuoDePanel;     // once it is owned
  bool has_sign = false;                 // a day was taken while this panel existed

  void Start() override;
  void OnDestroy() override;

  void LingQv();
  // Listener of WuRenJiCallBack.
  void CallBack();
  void ShowUI();
  void Close();

 private:
  Subscriptions events_;
  popup::VideoOffer video_;
};
