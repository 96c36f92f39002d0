// The battle HUD's boosts: the powerful gun and the support drone, each free once per save
// record and then paid by a video, running 1 s plus a 15 s countdown and resting 15 s.
#pragma once

#include "platform/core/Entity.h"
#include "platform/ui/UI.h"

namespace qm {
class Script;
}

class HudBoosts {
 public:
  qm::Handle<qm::Entity> JiLiBtn, Btn_UseDefense;
  qm::Handle<qm::Entity> JiLiPanel, DefensePanel;  // children "active", "ad", "btn_Used"
  qm::Handle<qm::Image> JiLiSlide, DefenseSlide;   // the 15 s countdown bars
  qm::Handle<qm::Entity> WuRenJi;                  // "Game/Player/无人机"
  float JiLiGunTemp = 0, DefenseTemp = 0;          // animated through the 15 s rest
  bool isClickJiLi = false;  // the powerful-gun boost is on
  bool isAutoFire = false;

  // The boost buttons: the free use at once, later uses by video (codes 13 and 12).
  void JiLiBtnClick();
  void Defense();
  // Start a boost: 1 s, then a 15 s countdown, then a 15 s rest.
  void JiLiCallback();
  void DefenseCallback();
  void PetCallback() {}

 protected:
  // `host` carries the boosts' tweens.
  void Link(qm::Script& host) { host_ = &host; }
  // Both panels as the save record has them, past the tutorial level.
  void ShowBoostPanels();

 private:
  // What tells the two boosts apart.
  struct Boost {
    qm::Handle<qm::Entity>& panel;
    qm::Handle<qm::Image>& slide;
    qm::Handle<qm::Entity>& button;
    float& rest;
    bool drone;
  };
  Boost PowerfulGun() { return {JiLiPanel, JiLiSlide, JiLiBtn, JiLiGunTemp, false}; }
  Boost Drone() { return {DefensePanel, DefenseSlide, Btn_UseDefense, DefenseTemp, true}; }
  void PressBoost(const Boost& b);
  void StartBoost(const Boost& b);
  void EndBoost(const Boost& b);

  qm::Script* host_ = nullptr;
};
