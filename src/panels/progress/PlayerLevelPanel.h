// Congratulates on a new player level: the level's rewards (one more board space below
// level 10, diamonds, a coin text from level 10 on), paid once or twice with a video.
// The space is added as the popup opens.
#pragma once

#include <memory>

#include "framework/PanelBase.h"
#include "framework/PlayerLevelData.h"
#include "framework/Subscriptions.h"
#include "panels/progress/Celebration.h"
#include "merge/PopupCalls.h"

namespace qm { class Text; }

class PlayerLevelPanel : public PanelBase {
 public:
  static constexpr int kVideoCode = 5;
  static constexpr int kSpaceLevels = 10;  // levels below this one add a space

  qm::Handle<qm::Entity> btn_Get;   // collect, shown late beside the video button
  qm::Handle<qm::Entity> btn_Get1;  // collect, the only button without a video offer
  qm::Handle<qm::Entity> btn_Ad;    // double by video
  qm::Handle<qm::Entity> btn_Close;
  qm::Handle<qm::Text> text_Level;
  // Reward rows with their labels "SpaceText", "CoinsText", "DiamondText".
  qm::Handle<qm::Entity> spaceAward;
  qm::Handle<qm::Entity> coinsAward;
  qm::Handle<qm::Entity> diamondAward;
  qm::Handle<qm::Text> text_Space;
  qm::Handle<qm::Text> text_Gold;
  qm::Handle<qm::Text> text_Diamond;
  qm::Handle<qm::Transform> LevelBg;
  int diamondNum = 0;
  std::shared_ptr<const CompoundInterface::PlayerLevelData> levelData;

  void Start() override;
  void OnDestroy() override;
  void OnEnter() override;
  void OnExit() override;

  void SetData();
  void ClickGet();
  void ClickAd();
  void ClickClose();
  // Listener of PlayerLevelUpAdDouble.
  void AdCallBack();

 private:
  void Pay(int diamonds);
  void ShowRewards(bool space, bool coins, bool diamonds, bool video);

  bool open_ = false;
  Subscriptions events_;
  bool pulsing_ = false;
  popup::VideoOffer video_;
  panels::Celebration celebration_;
};
