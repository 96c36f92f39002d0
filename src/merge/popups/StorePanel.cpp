/*
 * Runs the popup's life and passes itself to both tabs as their host and picture source. OnCreate
 * attaches the tabs, Start wires the buttons and makes the rows, and each entry starts a short
 * routine that hides both pages, waits and shows the tab chosen last. WhitchPanel survives
 * closing, so the popup reopens on the same tab.
 */
#include "merge/popups/StorePanel.h"

#include <utility>

#include "framework/AudioType.h"
#include "framework/PanelManager.h"
#include "framework/UIEventListener.h"
#include "merge/PopupCalls.h"
#include "platform/ui/UI.h"
#include "services/LogServerManager.h"

using qm::Entity;

void StorePanel::OnCreate() {
  PanelBase::OnCreate();
  // Each tab has its own StorePart base, so each is attached separately; without this, looks()
  // would follow a null pointer.
  StoreGunList::AttachTo(*this, *this);
  StoreCards::AttachTo(*this, *this);
}

void StorePanel::Start() {
  using popup::OnPress;
  OnPress(btn_Close, this, &StorePanel::Close);
  // The tab listeners test this handle, so a press after the panel is gone does nothing.
  qm::Handle<StorePanel> self(this);
  for (auto [button, tab] : {std::pair{btn_Weapon.get(), 1}, std::pair{btn_Privilege.get(), 2}})
    if (button)
      UIEventListener::Get(button)->OnMouseDown.Add([self, tab](Entity*) {
        if (self) self->ChangePanel(tab);
      });
  events_.Add(ComEventTypeEnum::VideoStoreSend, this, &StoreGunList::CallBack);
  popup::Show(PrivilegePanel, false);
  BuildGunTab();
  BuildCardTab([this] { RefreshGunTab(); });
  events_.Add(ComEventTypeEnum::FreshStoreCanBuy, this, &StoreGunList::FreshStoreCanBuy);
}

void StorePanel::OnDestroy() { events_.Clear(); }

// The rows are made when the panel first starts, after this first entry; later entries
// bring them up to date, prices included (a quick buy may have raised one meanwhile).
void StorePanel::OnEnter() {
  PanelBase::OnEnter();
  if (startt) RefreshGunTab();
  startt = true;
  // An earlier routine may still be waiting if the popup is reopened within 0.22 seconds.
  StopRoutine("waitToSetPos");
  StartRoutine("waitToSetPos", waitToSetPos());
}

void StorePanel::OnExit() { PanelBase::OnExit(); }

bool StorePanel::Open() const { return PanelManager::Instance()->IsOpen(this); }

void StorePanel::Close() {
  if (!Open()) return;
  popup::Show(WeaponPanel, false);
  popup::Show(PrivilegePanel, false);
  popup::Sound(AudioType::Click);
  CloseSelf();
}

void StorePanel::ChangePanel(int whitch) {
  if (!Open()) return;
  WhitchPanel = whitch;
  popup::Show(WeaponPanel, whitch == 1);
  popup::Show(PrivilegePanel, whitch != 1);
  if (auto* image = btn_Weapon ? btn_Weapon->Get<qm::Image>() : nullptr)
    image->sprite = whitch == 1 ? ChooseSprite : UnchooseSprite;
  if (auto* image = btn_Privilege ? btn_Privilege->Get<qm::Image>() : nullptr)
    image->sprite = whitch == 1 ? UnchooseSprite : ChooseSprite;
  popup::Sound(AudioType::Click);
  // Must follow the Show calls above, since the refresh returns at once while the gun page is
  // hidden.
  if (whitch == 1) FreshStoreCanBuy();
  if (whitch == 2)
    if (LogServerManager* log = LogServerManager::Instance()) log->LogCardOpen();
}

qm::Routine StorePanel::waitToSetPos() {
  popup::Show(WeaponPanel, false);
  popup::Show(PrivilegePanel, false);
  co_await qm::WaitSeconds(kOpenDelay);
  popup::Show(WeaponPanel, WhitchPanel == 1);
  popup::Show(PrivilegePanel, WhitchPanel != 1);
  ScrollCardsToTop();
  ScrollGunsToOpening();
  FreshStoreCanBuy();
}
