// The stamina refill: 10 points for 20 diamonds, or 5 points for a rewarded video, at most
// 4 videos per calendar day.
#pragma once

#include "framework/PanelBase.h"
#include "framework/Subscriptions.h"
#include "merge/PopupCalls.h"
#include "platform/io/DateTime.h"

class SaveDataCom;

namespace qm {
class Text;
}  // namespace qm

class AddTiLiPanel : public PanelBase {
 public:
  static constexpr int kVideoCode = 14;
  static constexpr int kDiamondPrice = 20;
  static constexpr int kDiamondPoints = 10;
  static constexpr int kVideoPoints = 5;
  static constexpr int kDailyVideos = 4;
  static constexpr int kSecondsPerPoint = 300;

  qm::Handle<qm::Entity> ZuanShiBtn, ZuanShiBtn2;  // diamonds
  qm::Handle<qm::Entity> AdBtn, AdBtn2;            // video
  qm::Handle<qm::Entity> CloseBtn;
  qm::Handle<qm::Text> FreeTimeText;

  // Adds `points` (no cap above 15, from 0 when the record holds less) and moves the moment
  // of the full meter 300 s earlier per point; AddTiLiCount = points.
  static void Refill(SaveDataCom& save, int points);
  // The video refills left on `now`'s day: 4 on a later calendar day than the last video
  // refill, else the stored count held to 0..4.
  static int FreeTimesOn(const SaveDataCom& save, const qm::DateTime& now);

  void Start() override;
  void OnDestroy() override;

  void ClickAdBtn();
  void ClickZuanShi();
  // Listener of AddTiLiAdCallBack.
  void TiLiCallback();
  void ComputeTime();
  void Close();

 private:
  Subscriptions events_;
  popup::VideoOffer video_;
};
