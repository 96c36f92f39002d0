/*
 * Runs both boosts through one shared cycle. A press either starts the boost at once or asks for a
 * video, whose callback starts it. The countdown on the bar then ends it, and the end starts the
 * rest that brings the panel back. The steps after the start hang on tweens, so Link must have set
 * the host before a boost starts.
 */
#include "battle/HudBoosts.h"

#include "framework/GameManager.h"
#include "framework/SaveDataCom.h"
#include "platform/Engine.h"

namespace {

constexpr int kGunVideo = 13, kDroneVideo = 12;
constexpr int kGunTask = 2, kDroneTask = 3;
constexpr float kDelay = 1, kRun = 15, kRest = 15;

void ShowChild(const qm::Handle<qm::Entity>& panel, const char* name, bool on) {
  if (!panel) return;
  if (qm::Transform* child = panel->transform()->Find(name)) child->entity()->SetShown(on);
}

// The panel's look: free, by video, or running.
void Look(const qm::Handle<qm::Entity>& panel, bool free, bool video, bool running) {
  ShowChild(panel, "active", free);
  ShowChild(panel, "ad", video);
  ShowChild(panel, "btn_Used", running);
}

}  // namespace

void HudBoosts::ShowBoostPanels() {
  const SaveDataCom& save = SaveDataCom::Instance();
  if (save.NowLevel < 1) return;  // the tutorial level keeps the scene's look
  if (JiLiPanel) {
    JiLiPanel->SetShown(true);
    Look(JiLiPanel, !save.UseFreeGatling, save.UseFreeGatling, false);
  }
  if (DefensePanel && save.SignPetWolfDay == 4) {
    DefensePanel->SetShown(true);
    Look(DefensePanel, !save.UseFreeAircraft, save.UseFreeAircraft, false);
  }
}

void HudBoosts::JiLiBtnClick() { PressBoost(PowerfulGun()); }
void HudBoosts::Defense() { PressBoost(Drone()); }
void HudBoosts::JiLiCallback() { StartBoost(PowerfulGun()); }
void HudBoosts::DefenseCallback() { StartBoost(Drone()); }

void HudBoosts::PressBoost(const Boost& b) {
  SaveDataCom& save = SaveDataCom::Instance();
  // A reference, so setting it below writes the save record itself and the next press takes the
  // video branch.
  bool& freeSpent = b.drone ? save.UseFreeAircraft : save.UseFreeGatling;
  if (freeSpent) {
    // Paid: the boost starts when the video's event comes back.
    if (GameManager* gm = GameManager::Instance.get()) {
      gm->WhitchAd = b.drone ? kDroneVideo : kGunVideo;
      gm->ShowAdVideo(gm->WhitchAd);
    }
    return;
  }
  StartBoost(b);
  freeSpent = true;
}

void HudBoosts::StartBoost(const Boost& b) {
  SaveDataCom& save = SaveDataCom::Instance();
  // A start counts toward the rank task when the current task is the one for this boost: 2 for the
  // gun, 3 for the drone.
  if (save.RankTaskID == (b.drone ? kDroneTask : kGunTask)) save.RankTaskNowNum += 1;
  if (!b.drone) isClickJiLi = isAutoFire = true;
  if (b.slide) b.slide->entity()->SetShown(true);
  if (b.button) b.button->SetShown(false);
  Look(b.panel, false, false, true);
  if (b.drone && WuRenJi) WuRenJi->SetShown(true);
  if (!b.slide) return;
  qm::Handle<qm::Script> host(host_);
  const bool drone = b.drone;
  // After the 1 s delay the bar empties evenly, so it is half full 8.5 s after the start and
  // EndBoost runs at 16 s. The callback keeps just the flag and builds the Boost again, because b
  // may refer to a temporary that is gone by then.
  qm::TweenFill(b.slide.get(), 0, kRun).StartAfter(kDelay).Easing(qm::Ease::Linear).WhenDone([host, this, drone] {
    if (host) EndBoost(drone ? Drone() : PowerfulGun());
  });
}

void HudBoosts::EndBoost(const Boost& b) {
  if (b.drone) {
    if (WuRenJi) WuRenJi->SetShown(false);
  } else {
    isClickJiLi = isAutoFire = false;
  }
  if (b.slide) {
    // Refilled while hidden, because the next countdown runs down from whatever fill the bar has.
    b.slide->fillAmount = 1;
    b.slide->entity()->SetShown(false);
  }
  if (b.button) b.button->SetShown(true);
  Look(b.panel, false, true, false);
  if (b.panel) b.panel->SetShown(false);
  qm::Handle<qm::Script> host(host_);
  const bool drone = b.drone;
  // The rest is a tween too: the value climbs from 0 to 1 over 15 s, about 0.33 after 5 s. The
  // captured reference binds to the member behind b.rest, so it outlives b.
  qm::Tweens::To([&rest = b.rest] { return rest; },
                 [host, this, drone](float v) {
                   if (host) (drone ? DefenseTemp : JiLiGunTemp) = v;
                 },
                 1, kRest, host_)
      .WhenDone([host, this, drone] {
        if (!host) return;
        const Boost back = drone ? Drone() : PowerfulGun();
        if (back.panel) back.panel->SetShown(true);
        back.rest = 0;
      });
}
