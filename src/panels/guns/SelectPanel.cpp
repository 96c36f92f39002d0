/*
 * Lays the guns out as a horizontal strip and keeps the gun being looked at, num_Select, apart
 * from the gun in use, the saved SelectGun. The end of a drag goes through GetEndDragPos to
 * SetPos, which snaps the strip to a gun and lets ShowInfo redraw the texts, tips and button. Only
 * Select saves the choice and broadcasts it. Start builds and places the strip, and later openings
 * move it back to the gun in use. Saved numbers count from 1, strip indices from 0.
 */
#include "panels/guns/SelectPanel.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "framework/AudioType.h"
#include "framework/ComEventCenter.h"
#include "framework/PanelManager.h"
#include "framework/SaveDataCom.h"
#include "merge/ComposeGameController.h"
#include "merge/ListRows.h"
#include "merge/PopupCalls.h"
#include "platform/ui/UI.h"

using qm::Entity;
using qm::Vec3;
using namespace rows;

namespace {
// The size of guns away from the middle; the one being looked at gets sca2 instead.
constexpr float kItemScale = 2;
constexpr float kLockScale = 0.4f;
}  // namespace

// A saved 0 would give -1, so it is raised to the first gun.
int SelectPanel::InUse() const { return std::max(SaveDataCom::Instance().SelectGun - 1, 0); }

void SelectPanel::Start() {
  using popup::OnPress;
  qm::Handle<SelectPanel> self(this);
  if (btn_Close)
    UIEventListener::Get(btn_Close.get())->OnMouseDown.Add([self](Entity*) {
      if (!self || !PanelManager::Instance()->IsOpen(self.get())) return;
      popup::Sound(AudioType::Click);
      self->CloseSelf();
    });
  OnPress(btn_Select, this, &SelectPanel::Select);
  if (scroll)
    if (auto* view = scroll->Get<qm::ScrollView>())
      view->onEndDrag.AddListener([self] {
        if (self) self->GetEndDragPos();
      });
  Tint(color_Green);
  ComposeGameController* controller = ComposeGameController::Instance();
  if (controller) bowsPool = controller->bowsPool;
  // Passed as the first call because no items exist yet to be scaled; Start enlarges the selected
  // one at its end.
  ShowInfo(InUse(), true);
  if (!Content || !controller) return;
  const int best = SaveDataCom::Instance().MaxGunLevel;
  gunPool.clear();
  for (int i = 0; i < kGuns; ++i) {
    Entity* item = MakeRow(Item, Content.get(), i);
    if (!item) return;
    item->transform()->SetLocalScale(Vec3(kItemScale, kItemScale, kItemScale));
    // Keeps one child behind the item: among 4 children it takes index 2, and index 3 stays last.
    item->transform()->SetIndexInParent(Content->childCount() - 2);
    if (auto* icon = ChildOf<qm::Image>(item, "Icon"); icon && i < static_cast<int>(controller->Sprite_Gun.size()))
      icon->sprite = controller->Sprite_Gun[static_cast<size_t>(i)];
    SetLocked(item, best < i + 1);
    const Vec3 p = item->transform()->localPosition();
    item->transform()->SetLocalPosition({p.x, p.y, -1});
    gunPool.emplace_back(item);
  }
  const int selected = SaveDataCom::Instance().SelectGun;
  const Vec3 p = Content->localPosition();
  // The same place SetPos would choose: gun number 3 has index 2 and lies at -2 * kStep.
  Content->SetLocalPosition({kStep - static_cast<float>(selected) * kStep, p.y, 0});
  num_Select = InUse();
  getIndex = num_Select;
  SetItemScale(num_Select, sca2);
}

void SelectPanel::OnEnter() {
  PanelBase::OnEnter();
  if (a == 0) {
    a = 1;  // the first start places the strip
    return;
  }
  const int selected = SaveDataCom::Instance().SelectGun;
  const int index = selected == getIndex + 1 ? getIndex : selected - 1;
  // SetPos expects a strip position, so the index is converted; a duration of 0 moves it at once.
  SetPos(-static_cast<float>(index) * kStep, 0);
  const int best = SaveDataCom::Instance().MaxGunLevel;
  for (int i = 0; i < best && i < static_cast<int>(gunPool.size()); ++i)
    if (Entity* item = gunPool[static_cast<size_t>(i)].get(); item && Shown(item, "Lock")) SetLocked(item, false);
}

// The strip lies at -500 k for gun k: a drag that ends left of the first gun snaps back
// to it, one beyond the last gun to the last one.
void SelectPanel::SetPos(float x, float duration) {
  // Rounds to the nearest gun: a strip at -2.4 steps gives 2. One dragged to +0.8 steps gives -1,
  // which is clamped to 0.
  const int k = std::clamp(static_cast<int>(std::lround(-x / kStep)), 0, kGuns - 1);
  // A snap still running would go on pulling the strip towards its old target.
  moveTween.Stop();
  if (Content) {
    const float target = -kStep * static_cast<float>(k);
    if (duration > 0) {
      moveTween = qm::TweenLocalMoveX(Content.get(), target, duration);
    } else {
      const Vec3 p = Content->localPosition();
      Content->SetLocalPosition({target, p.y, p.z});
    }
  }
  ShowInfo(k, false);
  getIndex = k;
}

void SelectPanel::GetEndDragPos() {
  popup::Sound(AudioType::Click);
  if (Content) SetPos(Content->localPosition().x, kSnapSeconds);
}

void SelectPanel::ShowInfo(int n, bool first) {
  // Shrinks the previous gun before num_Select is overwritten. If n is the same gun, the last line
  // enlarges it again.
  if (!first) SetItemScale(num_Select, Vec3(kItemScale, kItemScale, kItemScale));
  num_Select = n;
  const CompoundInterface::Bow* gun = bowsPool ? bowsPool->Row(n) : nullptr;
  if (text_Name && gun) text_Name->text = gun->name;
  if (text_Level && gun) text_Level->text = "Lv." + std::to_string(gun->level);
  // The gun in use is tested first. It and a locked gun both turn the button grey, and the tips
  // tell them apart; green is left for a gun that can be chosen.
  if (n == InUse()) {
    Tint(color_Grey);
    popup::Show(HaveSelectTips, true);
    popup::Show(LockedTips, false);
  } else {
    const bool locked = SaveDataCom::Instance().MaxGunLevel < n + 1;
    Tint(locked ? color_Grey : color_Green);
    popup::Show(LockedTips, locked);
    popup::Show(HaveSelectTips, false);
  }
  if (!first) SetItemScale(n, sca2);
}

void SelectPanel::SetItemScale(int n, Vec3 scale) {
  // Indices outside the pool are ignored, so this does no harm while the items are missing.
  if (n < 0 || n >= static_cast<int>(gunPool.size()) || !gunPool[static_cast<size_t>(n)]) return;
  Entity* item = gunPool[static_cast<size_t>(n)].get();
  item->transform()->SetLocalScale(scale);
  if (Entity* lock = Child(item, "Lock")) lock->transform()->SetLocalScale(Vec3(kLockScale, kLockScale, kLockScale));
}

void SelectPanel::SetLocked(Entity* item, bool locked) {
  Show(item, "Lock", locked);
  TintBlack(item, "Icon", locked);
  if (Entity* lock = Child(item, "Lock")) lock->transform()->SetLocalScale(Vec3(kLockScale, kLockScale, kLockScale));
}

void SelectPanel::Tint(qm::Color color) {
  if (auto* image = btn_Select ? btn_Select->Get<qm::Image>() : nullptr) image->color = color;
}

void SelectPanel::Select() {
  SaveDataCom& save = SaveDataCom::Instance();
  // Locked guns are refused here too, as grey is only a colour: with a MaxGunLevel of 3, index 2
  // is the last one accepted.
  if (!PanelManager::Instance()->IsOpen(this) || num_Select == InUse() || num_Select >= save.MaxGunLevel) return;
  save.SelectGun = num_Select + 1;
  // The gun looked at is now the one in use, so the button and tip are updated directly, without
  // moving the strip.
  Tint(color_Grey);
  popup::Show(HaveSelectTips, true);
  ComEventCenter::Broadcast(ComEventTypeEnum::Set3DItem, save.SelectGun);
}
