// The super reward offer, opened by a tap on the winged super box: a gun drawn from the
// air-drop table for the best gun, its coin price and its diamond price. Taking it plays a
// rewarded video; the video pays the coins at once, four golden guns through the golden
// queue and, after the coin fly-in, the diamonds. Closing dismisses it. Either way the wait
// for the next super box starts again.
#pragma once

#include <vector>

#include "framework/PanelBase.h"
#include "framework/Subscriptions.h"
#include "merge/PopupCalls.h"

namespace qm {
class Image;
class Text;
}  // namespace qm

class SuperRewardPanel : public PanelBase {
 public:
  static constexpr int kVideoCode = 19;
  static constexpr int kGoldenGuns = 4;
  static constexpr float kDiamondDelay = 0.5f;

  qm::Handle<qm::Entity> btn_Close;
  qm::Handle<qm::Entity> btn_Get;   // take, layout "D"
  qm::Handle<qm::Entity> btn_Get2;  // take, layout "A"
  std::vector<qm::Handle<qm::Image>> GunImage;
  qm::Handle<qm::Image> GunLevelImage;
  qm::Handle<qm::Text> GunLevelText;
  qm::Handle<qm::Text> CoinNum;
  qm::Handle<qm::Text> DiamondNum;
  int Gun = 0;  // gun id of the offer
  double Coins = 0;
  int Diamonds = 0;

  void Start() override;
  void OnDestroy() override;

  // Draws the offer and shows it.
  void TotalInit();
  void ClickClose();
  void ClickGet();
  // Listener of SuperRewardCallBack: the video was watched.
  void CallBack();

 private:
  qm::Routine Pay();

  Subscriptions events_;
  bool paying_ = false;
  int owedDiamonds_ = 0;  // paid after the coin fly-in, or at once if the scene ends first
  popup::VideoOffer video_;
};
