// Pays the offline income once, or twice after a rewarded video. The amount is the
// controller's `offlineMoney` at each opening; closing the panel in any way pays at least
// the single amount, and only once.
#pragma once

#include "framework/PanelBase.h"
#include "framework/Subscriptions.h"
#include "merge/PopupCalls.h"

namespace qm { class Text; }

class OfflinePanel : public PanelBase {
 public:
  static constexpr int kVideoCode = 3;

  qm::Handle<qm::Entity> btn_Close;  // pays like btn_Get
  qm::Handle<qm::Entity> btn_Get;    // shown late beside the video button
  qm::Handle<qm::Entity> btn_Free;   // double by video
  qm::Handle<qm::Text> text_TotalMoney;

  void Start() override;
  void OnDestroy() override;
  void OnEnter() override;
  void OnExit() override;
  void OnPause() override {}
  void OnResume() override {}

  void Close();
  void Get() { Close(); }
  void Free();
  // Listener of OffLineCallBack.
  void CallBack();

 private:
  // Credits `factor` × the offline income once; false when it was paid already.
  bool Pay(int factor);
  void ShowAmount();

  bool unpaid_ = false;
  Subscriptions events_;
  bool pulsing_ = false;
  popup::VideoOffer video_;
};
