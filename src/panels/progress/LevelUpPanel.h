// The free-upgrade offer for a gun just bought: keep it, or take a better one for 3
// diamonds or a rewarded video. Until the player answers, the bought gun stands on no
// space and the controller's `occuedSpace` is kept for it; every way of closing places
// exactly one gun there (closing without an answer keeps the bought gun).
#pragma once

#include <memory>

#include "framework/BowsPool.h"
#include "framework/PanelBase.h"
#include "framework/Subscriptions.h"
#include "merge/PopupCalls.h"

namespace qm {
class Image;
class Text;
}  // namespace qm

class LevelUpPanel : public PanelBase {
 public:
  static constexpr int kVideoCode = 11;
  static constexpr int kUpgradePrice = 3;

  qm::Handle<qm::Entity> btn_Close;  // keep the bought gun
  qm::Handle<qm::Entity> btn_Get;    // upgrade for diamonds
  qm::Handle<qm::Entity> btn_Free;   // upgrade for a video
  // The bought gun.
  qm::Handle<qm::Image> LeftImage;
  qm::Handle<qm::Text> text_LeftName;
  qm::Handle<qm::Text> text_LeftLv;
  qm::Handle<qm::Image> image_LeftLv;
  // The upgrade.
  qm::Handle<qm::Image> RightImage;
  qm::Handle<qm::Text> text_RightName;
  qm::Handle<qm::Text> text_RightLv;
  qm::Handle<qm::Image> image_RightLv;
  std::shared_ptr<const CompoundInterface::BowsPool> bowsPool;

  void Start() override;
  void OnDestroy() override;
  void OnEnter() override;
  void OnExit() override;

  void ClickClose();
  void ClickGet();
  void ClickFree();
  // Listener of BuyFreeLevelUpAdCallBack.
  void AdCallBack();

 private:
  void FillSide(int id, qm::Image* picture, qm::Text* name, qm::Text* level, qm::Image* frame);
  // Puts `id` on the kept space (as a bought box when `box`) and ends the offer.
  void Settle(int id, bool box);
  void Keep();

  bool open_ = false;  // the offer waits for its answer
  Subscriptions events_;
  popup::VideoOffer video_;
};
