/*
 * Sets up the dragon button as the HUD starts and settles the reward in two stages.
 * SetDragonButton first marks the reward taken, books the debt and saves, then GetDragonReward
 * animates the button and pays when the second tween ends. Because the flag is saved before the
 * animation, a later start hides the button and does not book the 500 again.
 */
#include "merge/DragonButton.h"

#include <algorithm>

#include "framework/GameManager.h"
#include "framework/SaveDataCom.h"
#include "framework/SaveManagerCom.h"
#include "framework/UIEventListener.h"
#include "framework/Wallet.h"
#include "merge/ComposeGameController.h"
#include "platform/world/Camera.h"
#include "platform/core/Entity.h"
#include "platform/world/Tween.h"
#include "platform/ui/UI.h"
#include "services/LogServerManager.h"

namespace {
constexpr int kDragonReward = 500;
constexpr int kDragonFromLevel = 30;

qm::Entity* Child(const qm::Handle<qm::Entity>& parent, int i) {
  if (!parent || i >= parent->transform()->childCount()) return nullptr;
  return parent->transform()->GetChild(i)->entity();
}

void ShowChild(const qm::Handle<qm::Entity>& parent, int i, bool on) {
  if (qm::Entity* e = Child(parent, i)) e->SetShown(on);
}
}  // namespace

void DragonButton::SetDragonButton() {
  SaveDataCom& save = SaveDataCom::Instance();
  const GameManager* game = GameManager::Instance.get();
  const int maxHp = game ? game->MaxDragonHP : 10000;
  // 10000 is the fallback maximum without a GameManager, so 2500 hit points then fill a quarter of
  // the bar. The maxHp test keeps the division away from zero.
  if (image_DragonHP && maxHp > 0) image_DragonHP->fillAmount = static_cast<float>(save.DragonHP) / maxHp;
  // Below level 30 the button hides only if the dragon has not appeared yet; a taken reward hides
  // it at any level.
  if (btn_Dragon && ((save.NowLevel < kDragonFromLevel && !save.HaveDragonAppear) || save.HaveGetDragonReward))
    btn_Dragon->SetShown(false);
  // The reward is marked taken and owed in one save; the animation's end pays it.
  if (save.DragonHP < 1 && !save.HaveGetDragonReward) {
    if (btn_Dragon) UIEventListener::Get(btn_Dragon.get())->OnMouseUp.Clear();
    save.HaveGetDragonReward = true;
    Wallet::Owe(kDragonReward);
    SaveManagerCom::Save();
    GetDragonReward();
  }
}

void DragonButton::GetDragonReward() {
  if (LogServerManager* log = LogServerManager::Instance()) log->LogGetDragonReward();
  if (!btn_Dragon) return;
  if (auto* canvas = btn_Dragon->Get<qm::Canvas>()) canvas->drawOrder = 3;
  ShowChild(btn_Dragon, 2, false);
  ShowChild(btn_Dragon, 3, true);
  ShowChild(btn_Dragon, 4, true);
  qm::Transform* t = btn_Dragon->transform();
  // A screen 1920 pixels high gives 100 - 960 = -860.
  const float bottom = 100.0f - static_cast<float>(qm::ScreenPixels::height() / 2);
  qm::TweenLocalMove(t, {0, bottom, 0}, 1).Easing(qm::Ease::OutQuart);
  // The tweens can outlive the HUD, so both callbacks test this handle before they reach a member
  // through the captured this.
  qm::Handle<qm::Script> hud = alive();
  qm::TweenScale(t, 1.5f, 1).Easing(qm::Ease::OutQuart).WhenDone([hud, this] {
    if (!hud || !btn_Dragon) return;
    qm::TweenScale(btn_Dragon->transform(), 0.0f, 1).Easing(qm::Ease::InBack).WhenDone([hud, this] {
      if (!hud) return;
      // Pays at most what is still owed: 200 when NeedSendDiamondNum is 200, 500 when it is 800.
      if (ComposeGameController* controller = ComposeGameController::Instance())
        controller->PayOwedDiamonds(std::min(kDragonReward, SaveDataCom::Instance().NeedSendDiamondNum));
      Wallet::Record(Currency::Diamonds, kDragonReward, "击杀龙奖励");
      if (btn_Dragon) btn_Dragon->SetShown(false);
    });
  });
}

void DragonButton::ClickDragon() {
  ShowChild(btn_Dragon, 5, true);
  if (LogServerManager* log = LogServerManager::Instance()) log->LogDragonInfo();
}
