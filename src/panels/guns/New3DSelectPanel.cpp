/*
 * Builds one grid item for each row of the gun table and keeps the lock and in-use marks in step
 * with the saved MaxGunLevel and SelectGun. OnCreate fetches the table, Start makes the items and
 * clears isFirst, and later openings only refresh them. Select saves a new choice and broadcasts
 * it. The saved numbers count from 1, while rows and items count from 0.
 */
#include "panels/guns/New3DSelectPanel.h"

#include <string>

#include "framework/AudioType.h"
#include "framework/ComEventCenter.h"
#include "framework/PanelManager.h"
#include "framework/SaveDataCom.h"
#include "framework/TableNumber.h"
#include "merge/ComposeGameController.h"
#include "merge/ListRows.h"
#include "merge/PopupCalls.h"
#include "platform/ui/UI.h"

using qm::Entity;
using namespace rows;


// A saved 1 gives row 0; a saved 0 gives -1, which matches no item.
int New3DSelectPanel::selectGunIndex() const { return SaveDataCom::Instance().SelectGun - 1; }

void New3DSelectPanel::OnCreate() {
  PanelBase::OnCreate();
  if (ComposeGameController* controller = ComposeGameController::Instance()) bowsPool = controller->bowsPool;
}

void New3DSelectPanel::OnEnter() {
  PanelBase::OnEnter();
  const int rows = bowsPool ? static_cast<int>(bowsPool->allBows.size()) : 0;
  if (colletText) colletText->text = std::to_string(SaveDataCom::Instance().MaxGunLevel) + "/" + std::to_string(rows);
  // Until Start has made the items there is nothing to refresh, and Start draws them in their
  // current state itself.
  if (!isFirst) Refresh();
  if (Content) {
    popup::Show(scroll, false);
    // Ends a scroll still waiting from an earlier opening, so that two never run together.
    StopRoutine("ScrollToSelected");
    StartRoutine("ScrollToSelected", ScrollToSelected());
  }
}

qm::Routine New3DSelectPanel::ScrollToSelected() {
  co_await qm::WaitSeconds(kOpenDelay);
  popup::Show(scroll, true);
  // Tested again because the grid may have gone during the wait.
  if (!Content) co_return;
  const qm::Vec3 p = Content->localPosition();
  // Two guns share a row, so the integer division gives the row: indices 4 and 5 both give row 2,
  // and the grid moves up by 2 * 294 = 588.
  Content->SetLocalPosition({p.x, static_cast<float>(selectGunIndex() / 2) * kRowPitch, 0});
}

void New3DSelectPanel::Start() {
  // The callbacks hold a handle and test it, since they can fire after the panel is gone.
  qm::Handle<New3DSelectPanel> self(this);
  if (btn_Close)
    UIEventListener::Get(btn_Close.get())->OnMouseDown.Add([self](Entity*) {
      if (!self || !PanelManager::Instance()->IsOpen(self.get())) return;
      popup::Sound(AudioType::Click);
      self->CloseSelf();
    });
  ComposeGameController* controller = ComposeGameController::Instance();
  if (!bowsPool || !Content || !controller) return;
  const int best = SaveDataCom::Instance().MaxGunLevel;
  gunPool.clear();
  for (size_t i = 0; i < bowsPool->allBows.size(); ++i) {
    const CompoundInterface::Bow& gun = bowsPool->allBows[i];
    Entity* item = MakeRow(Item, Content.get(), static_cast<int>(i));
    if (!item) return;
    SetText(item, "Name", gun.name);
    if (auto* icon = ChildOf<qm::Image>(item, "m_Icon"); icon && i < controller->Sprite_Gun.size())
      icon->sprite = controller->Sprite_Gun[i];
    if (auto* use = ChildOf<qm::Button>(item, "Use")) {
      qm::Handle<Entity> button(use->entity());
      use->onClick.AddListener([self, button] {
        if (self && button) self->Select(button.get());
      });
    }
    if (auto* band = ChildOf<qm::Image>(item, "LevelId")) band->sprite = controller->GetGunLevelMask(gun.level - 1);
    SetText(item, "LevelId/Text", std::to_string(gun.level));
    gunPool.emplace_back(item);
    // With a MaxGunLevel of 5, indices 0 to 4 are unlocked and 5 is the first locked one.
    const bool locked = static_cast<int>(i) >= best;
    Lock(item, locked);
    // Must follow Lock, which shows "Use" and the in-use marks together on an unlocked item.
    // Locked items are left out, as this would bring their "Use" button back.
    if (!locked) MarkInUse(item, static_cast<int>(i) == selectGunIndex());
  }
  ShowHeader();
  isFirst = false;
}

void New3DSelectPanel::Lock(Entity* item, bool locked) {
  for (const char* part : {"Lock", "Lockbg", "bggray"}) Show(item, part, locked);
  for (const char* part : {"Use", "Used", "Usedbg"}) Show(item, part, !locked);
  TintBlack(item, "m_Icon", locked);
  const std::optional<int> index = TableNumber::ParseInt(item->name);
  // The gun is found through the item's name read as a number, so items must keep their row index
  // as name. Without a matching row an unlocked item gets an empty name.
  const CompoundInterface::Bow* gun = bowsPool && index ? bowsPool->Row(*index) : nullptr;
  SetText(item, "Name", locked ? "???" : gun ? gun->name : "");
}

void New3DSelectPanel::MarkInUse(Entity* item, bool inUse) {
  Show(item, "Use", !inUse);
  Show(item, "Used", inUse);
  Show(item, "Usedbg", inUse);
}

void New3DSelectPanel::ShowHeader() {
  ComposeGameController* controller = ComposeGameController::Instance();
  const CompoundInterface::Bow* gun = bowsPool ? bowsPool->Row(selectGunIndex()) : nullptr;
  if (!gun || !controller) return;
  if (currentGunId) currentGunId->text = std::to_string(selectGunIndex() + 1);
  if (currentGunName) currentGunName->text = gun->name;
  if (currentGunLevelIcon) currentGunLevelIcon->sprite = controller->GetGunLevelMask(gun->level - 1);
}

// Guns unlocked or chosen elsewhere since the last opening.
void New3DSelectPanel::Refresh() {
  const int best = SaveDataCom::Instance().MaxGunLevel;
  // Stops at the unlocked guns; items beyond them keep the lock marks they already have.
  for (int i = 0; i < best && i < static_cast<int>(gunPool.size()); ++i) {
    Entity* item = gunPool[static_cast<size_t>(i)].get();
    if (!item) continue;
    if (Shown(item, "Lock")) Lock(item, false);
    MarkInUse(item, i == selectGunIndex());
  }
  ShowHeader();
}

void New3DSelectPanel::Select(Entity* button) {
  const std::optional<int> index = RowIndex(button);
  SaveDataCom& save = SaveDataCom::Instance();
  if (!PanelManager::Instance()->IsOpen(this) || !index || *index < 0 || *index >= save.MaxGunLevel ||
      *index >= static_cast<int>(gunPool.size()))
    return;
  // The old mark is removed while SelectGun still holds the old gun; after the assignment below,
  // selectGunIndex() would return the new one.
  if (const int old = selectGunIndex(); old >= 0 && old < save.MaxGunLevel && old < static_cast<int>(gunPool.size()))
    MarkInUse(gunPool[static_cast<size_t>(old)].get(), false);
  save.SelectGun = *index + 1;
  MarkInUse(gunPool[static_cast<size_t>(*index)].get(), true);
  // Listeners get the number counted from 1, not the row index.
  ComEventCenter::Broadcast(ComEventTypeEnum::Set3DItem, save.SelectGun);
  ShowHeader();
}
