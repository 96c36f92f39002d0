// The battle HUD's boosts: the powerful gun and the support drone, each free once per save
// record and then paid by a video, running 1 s plus a 15 s countdown and resting 15 s.
#include "battle/UIManager.h"

#include "framework/ComEventCenter.h"
#include "framework/GameManager.h"
#include "framework/SaveDataCom.h"
#include "platform/Engine.h"

namespace {

// Passed to GameManager::ShowAdVideo to say which boost the video is for.
constexpr int kGunVideo = 13, kDroneVideo = 12;
// Compared with RankTaskID, so starting the matching boost counts toward the current task.
constexpr int kGunTask = 2, kDroneTask = 3;
constexpr float kDelay = 1, kRun = 15, kRest = 15;
constexpr float kPanelTween = 0.2f;

void ShowChild(const qm::Handle<qm::Entity>& panel, const char* name, bool on) {
  if (!panel) return;
  if (qm::Transform* child = panel->transform()->Find(name)) child->entity()->SetActive(on);
}

// The panel's look: free, by video, or running.
void Look(const qm::Handle<qm::Entity>& panel, bool free, bool video, bool running) {
  ShowChild(panel, "active", free);
  ShowChild(panel, "ad", video);
  ShowChild(panel, "btn_Used", running);
}

}  // namespace

// The gun's panel appears from level 1 on; the drone's also needs SignPetWolfDay to be exactly 4.
// An unspent free use shows the "active" child, a spent one shows "ad".
void UIManager::ShowBoostPanels() {
  const SaveDataCom& save = SaveDataCom::Instance();
  if (save.NowLevel < 1) return;  // the tutorial level keeps the scene's look
  if (JiLiPanel) {
    JiLiPanel->SetActive(true);
    Look(JiLiPanel, !save.UseFreeGatling, save.UseFreeGatling, false);
  }
  if (DefensePanel && save.SignPetWolfDay == 4) {
    DefensePanel->SetActive(true);
    Look(DefensePanel, !save.UseFreeAircraft, save.UseFreeAircraft, false);
  }
}

void UIManager::ListenToBoosts(bool on) {
  using Type = ComEventTypeEnum;
  const std::pair<Type, void (UIManager::*)()> events[] = {{Type::DefenseAdCallBack, &UIManager::DefenseCallback},
                                                           {Type::JiLiGunAdCallBack, &UIManager::JiLiCallback},
                                                           {Type::PetAdCallBack, &UIManager::PetCallback}};
  for (const auto& [type, fn] : events) {
    if (on) ComEventCenter::AddListener(type, EventCallBack<>(this, fn));
    else ComEventCenter::RemoveListener(type, EventCallBack<>(this, fn));
  }
}

void UIManager::JiLiBtnClick() { PressBoost(PowerfulGun()); }
void UIManager::Defense() { PressBoost(Drone()); }
void UIManager::JiLiCallback() { StartBoost(PowerfulGun()); }
void UIManager::DefenseCallback() { StartBoost(Drone()); }

void UIManager::PressBoost(const Boost& b) {
  SaveDataCom& save = SaveDataCom::Instance();
  // A reference into the save record, so setting it after the free start spends the free use
  // there.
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

void UIManager::StartBoost(const Boost& b) {
  SaveDataCom& save = SaveDataCom::Instance();
  if (save.RankTaskID == (b.drone ? kDroneTask : kGunTask)) save.RankTaskNowNum += 1;
  // Only the gun switches on isAutoFire, which the constructor links to the crosshair; the drone's
  // effect is the entity WuRenJi.
  if (!b.drone) isClickJiLi = isAutoFire = true;
  if (b.slide) b.slide->entity()->SetActive(true);
  if (b.button) b.button->SetActive(false);
  Look(b.panel, false, false, true);
  if (b.drone && WuRenJi) WuRenJi->SetActive(true);
  if (!b.slide) return;
  qm::Handle<UIManager> self(this);
  // b may be a temporary, as in PressBoost(Drone()), so the callback keeps the kind and builds the
  // Boost again.
  const bool drone = b.drone;
  // The fill is also the boost's clock: after a delay of 1 s it drains to 0 over 15 s, and its
  // completion calls EndBoost 16 s after the start.
  qm::TweenFill(b.slide.get(), 0, kRun).SetDelay(kDelay).SetEase(qm::Ease::Linear).OnComplete([self, drone] {
    if (self) self->EndBoost(drone ? self->Drone() : self->PowerfulGun());
  });
}

// Undoes StartBoost and begins the rest. The panel is set to its video look, since the next use is
// paid for, and then hidden until the rest is over.
void UIManager::EndBoost(const Boost& b) {
  if (b.drone) {
    if (WuRenJi) WuRenJi->SetActive(false);
  } else {
    isClickJiLi = isAutoFire = false;
  }
  if (b.slide) {
    // Full again, because the next countdown starts from the current fill.
    b.slide->fillAmount = 1;
    b.slide->entity()->SetActive(false);
  }
  if (b.button) b.button->SetActive(true);
  Look(b.panel, false, true, false);
  if (b.panel) b.panel->SetActive(false);
  qm::Handle<UIManager> self(this);
  const bool drone = b.drone;
  // The getter binds to the member behind b.rest, not to b itself, which is gone when the tween
  // reads it.
  qm::Tweens::To([&rest = b.rest] { return rest; },
                 [self, drone](float v) {
                   if (self) (drone ? self->DefenseTemp : self->JiLiGunTemp) = v;
                 },
                 1, kRest, this)
      .OnComplete([self, drone] {
        if (!self) return;
        const Boost back = drone ? self->Drone() : self->PowerfulGun();
        if (back.panel) back.panel->SetActive(true);
        // Back to 0 so that the next rest runs its full way from 0 to 1; left at 1, the tween
        // would have no distance to cover.
        back.rest = 0;
      });
}

void UIManager::HideJiLiBtn() {
  for (const qm::Handle<qm::Entity>& panel : {JiLiPanel, DefensePanel})
    if (panel) panel->SetActive(false);
}

void UIManager::JiLiPanelTween1() {
  if (JiLiPanel) qm::TweenScale(JiLiPanel->transform(), 1.0f, kPanelTween).SetEase(qm::Ease::Linear);
}

void UIManager::DefensePanelTween1() {
  if (DefensePanel) qm::TweenScale(DefensePanel->transform(), 1.0f, kPanelTween).SetEase(qm::Ease::Linear);
}
