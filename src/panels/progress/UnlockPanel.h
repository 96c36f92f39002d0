// Presents a newly reached top gun level: picture, name, level and a diamond reward, twice
// with a video. Closing it selects the new gun, refreshes the lucky-wheel button at level 7
// and asks for a rating at levels 9, 18 and 36; during the merge tutorial it moves the
// tutorial on.
#pragma once

#include <memory>

#include "framework/BowsPool.h"
#include "framework/PanelBase.h"
#include "framework/Subscriptions.h"
#include "panels/progress/Celebration.h"
#include "merge/PopupCalls.h"

namespace qm {
class Image;
class Text;
}  // namespace qm

class UnlockPanel : public PanelBase {
 public:
  static constexpr int kVideoCode = 10;
  static constexpr int kWheelLevel = 7;

  qm::Handle<qm::Entity> btn_Close;  // collects too
  qm::Handle<qm::Entity> btn_Get;    // collect, shown late beside the video button
  qm::Handle<qm::Entity> btn_Get1;   // collect, the only button during the tutorial
  qm::Handle<qm::Entity> btn_Ad;     // double by video
  qm::Handle<qm::Text> text_Name;
  qm::Handle<qm::Text> text_Level;
  qm::Handle<qm::Text> text_Diamond;  // its parent is the diamond row
  qm::Handle<qm::Image> Icon;
  qm::Handle<qm::Image> LevelMask;
  int gunLevel = 0;
  int diamondNum = 0;
  std::shared_ptr<const CompoundInterface::BowsPool> bowsPool;

  void Start() override;
  void OnDestroy() override;
  void OnEnter() override;
  void OnExit() override;

  void ClickGet();
  void ClickAd();
  // Listener of UnlockPanelAdCallBack.
  void CallBack();
  // True for the gun levels after which the rating prompt is asked for.
  [[nodiscard]] static bool AsksForRating(int level) { return level == 9 || level == 18 || level == 36; }

 private:
  void Close();
  void SelectNewGun();
  void FillContent();

  bool open_ = false;
  Subscriptions events_;
  popup::VideoOffer video_;
  panels::Celebration celebration_;
};
