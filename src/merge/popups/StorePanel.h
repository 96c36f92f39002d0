// The shop popup of the merge screen, with two tabs: the guns (StoreGunList) and the boost
// cards (StoreCards), over the button pictures both use (StoreLooks). This component carries
// them: it makes both tabs when it first starts, switches between them, brings the gun tab
// up to date on each opening and after a discount card, and listens to the shop's events.
#pragma once

#include "framework/PanelBase.h"
#include "framework/Subscriptions.h"
#include "merge/popups/StoreCards.h"
#include "merge/popups/StoreGunList.h"
#include "merge/popups/StoreLooks.h"
#include "platform/core/Assets.h"

class StorePanel : public PanelBase, public StoreLooks, public StoreGunList, public StoreCards {
 public:
  static constexpr float kOpenDelay = 0.22f;

  /* SCENE BINDINGS */
  qm::Handle<qm::Entity> btn_Close;
  qm::Handle<qm::Entity> btn_Weapon;     // gun tab
  qm::Handle<qm::Entity> btn_Privilege;  // card tab
  qm::Sprite ChooseSprite;
  qm::Sprite UnchooseSprite;

  /* STATE */
  int WhitchPanel = 1;  // 1 guns, 2 cards
  bool startt = false;  // opened before

  /* OPERATIONS */
  void OnCreate() override;
  void Start() override;
  void OnDestroy() override;
  void OnEnter() override;
  void OnExit() override;
  void OnPause() override { PanelBase::OnPause(); }
  void OnResume() override { PanelBase::OnResume(); }

  void Close();
  void ChangePanel(int whitch);

 private:
  bool Open() const;
  qm::Routine waitToSetPos();

  Subscriptions events_;
};
