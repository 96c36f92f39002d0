// The air-drop gift: opened from the landed air drop, it draws four guns or a 60-second
// income boost and pays it for a rewarded video or 3 diamonds.
#pragma once

#include "framework/PanelBase.h"
#include "framework/Subscriptions.h"
#include "merge/PopupCalls.h"

namespace qm {
class Text;
}  // namespace qm

class AirDropPanel : public PanelBase {
 public:
  static constexpr int kVideoCode = 4;
  static constexpr int kDiamondPrice = 3;
  enum Gift { kGuns = 0, kIncome = 1 };

  qm::Handle<qm::Entity> btn_Close;
  qm::Handle<qm::Entity> btn_Get;  // pays with diamonds (bound by the template)
  qm::Handle<qm::Entity> btn_Ad;
  qm::Handle<qm::Text> text_Content;
  qm::Handle<qm::Text> text_Content1;
  int ran = 0;  // the drawn gift

  void Start() override;
  void OnDestroy() override;
  void OnEnter() override;

  void Close();
  void ClickAd();
  void ClickGet();
  // Listener of AirDropAdGet; also the diamond purchase's payout.
  void Reward();
  void RandomGift();

 private:
  void Pay();

  Subscriptions events_;
  popup::VideoOffer video_;
};
