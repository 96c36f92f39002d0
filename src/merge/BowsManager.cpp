/*
 * Turns the saved space list and the board events into guns and boxes on spaces. Start rebuilds
 * the saved guns; later purchases draw a random free space and end as a gun, a box or a free
 * level-up offer, while a merge puts the next gun on the space it is given. A space's occupied
 * mark keeps it from being drawn twice, so it has to be set on each of these paths. The player
 * record is changed along the way, and spaces are matched to its list by the number in their name.
 */
#include "merge/BowsManager.h"

#include <algorithm>
#include <string>

#include "framework/ComEventCenter.h"
#include "framework/ComPanelType.h"
#include "framework/PanelManager.h"
#include "framework/SaveDataCom.h"
#include "framework/TableNumber.h"
#include "merge/BoxScript.h"
#include "merge/BoardContext.h"
#include "merge/Draggable.h"
#include "merge/DroppableSpace.h"
#include "merge/MergeTables.h"
#include "merge/PlayerExperience.h"
#include "merge/SpacesManager.h"
#include "platform/io/Trace.h"
#include "platform/core/Entity.h"
#include "platform/core/Random.h"
#include "platform/core/Assets.h"
#include "platform/ui/UI.h"
#include "platform/core/Objects.h"
#include "services/LogServerManager.h"

namespace CompoundInterface {

using qm::Entity;
using qm::Handle;
using qm::Transform;

namespace {
constexpr const char* kNoFreeSpace = "没有空闲的位置了";
constexpr float kResetDelay = 0.04f;

DroppableSpace* SpaceOf(Entity* space) { return space ? space->Get<DroppableSpace>() : nullptr; }

void MarkOccupied(Entity* space, bool on) {
  if (auto* s = SpaceOf(space)) s->SetOccupied(on);
}

using AddItemHandler = void (BowsManager::*)(int, int);
using MergeOrMakeHandler = void (BowsManager::*)(int, Entity*);
using BoxHandler = void (BowsManager::*)(int, Entity*, int);
}  // namespace

// The result indexes SpaceUseList, so a space has to be named by its plain number; callers check
// for -1 before they use it.
int SpaceIndex(const Entity* space) {
  if (!space) return -1;
  auto n = TableNumber::ParseInt(space->name);
  return n ? *n : -1;
}

void BowsManager::OnCreate() {
  maxLevelLimit = 50;
  // Registering here rather than in Start lets the board hand this manager out before its guns
  // exist.
  if (BoardContext* board = BoardContext::Current()) board->Register(this);
}

void BowsManager::Start() {
  maxLevelLimit = 50;
  events_.Add(ComEventTypeEnum::ResetSpacePos, this, &BowsManager::LetReset);
  events_.Add(ComEventTypeEnum::AddItemNeedObj, this,
              static_cast<MergeOrMakeHandler>(&BowsManager::CreatAndInitializeDraggableBow));
  // AddBow is overloaded, and the cast picks the form that takes a box kind. With a bool the same
  // name is the quick buy, and with only a space as second argument it commits a merge, so the
  // argument's type decides what happens.
  events_.Add(ComEventTypeEnum::AddItem, this, static_cast<AddItemHandler>(&BowsManager::AddBow));
  events_.Add(ComEventTypeEnum::AddItemWithBox, this, static_cast<BoxHandler>(&BowsManager::CreatBox));
  BoardContext* board = BoardContext::Current();
  if (board) {
    bowsPool = board->Tables().bowsPool;
    freeLevelUpPool = board->Tables().FreeLevelUpPool;
    quickBuyPool = board->Tables().QuickBuyPool;
  }
  qm::Trace::Log("初始化弓");
  SpacesManager* spacesManager = board ? board->Spaces() : nullptr;
  // The listeners are already in place by now; without a spaces manager only the rebuilding is
  // skipped.
  if (!spacesManager) return;
  // Every space is still free here, so entry i is the space named i.
  std::vector<Transform*> spaces = spacesManager->GetUnoccupied();
  // This is a copy, so the loop keeps its bounds and values even if placing a gun changes the
  // record.
  const std::vector<int> list = SaveDataCom::Instance().SpaceUseList.value_or(std::vector<int>{});
  for (size_t i = 0; i < list.size() && i < spaces.size(); ++i) {
    const int id = list[i];
    // An empty space holds -1 and is passed over, which leaves it free.
    if (id < 0 || id >= maxLevelLimit) continue;
    CreatAndInitializeDraggableBow(id, spaces[i]->entity());
  }
}

void BowsManager::OnDestroy() { events_.Clear(); }

Entity* BowsManager::RandomFreeSpace() {
  BoardContext* board = BoardContext::Current();
  SpacesManager* spacesManager = board ? board->Spaces() : nullptr;
  if (!spacesManager) return nullptr;
  std::vector<Transform*> free = spacesManager->GetUnoccupied();
  if (free.empty()) {
    qm::Trace::Log(kNoFreeSpace);
    return nullptr;
  }
  return free[static_cast<size_t>(qm::Random::Range(0, static_cast<int>(free.size())))]->entity();
}

void BowsManager::CreatAndInitializeDraggableBow(int id, Entity* space) {
  // An ID without a row makes no gun and leaves the space unmarked.
  if (!space || !bowsPool || !bowsPool->Row(id)) return;
  // Every level is made from the first row's icon template; the picture comes with the ID.
  qm::Template icon = bowsPool->allBows.front().icon;
  if (!icon.valid()) icon = qm::Assets::LoadTemplate(icon.path);
  Entity* gun = qm::CloneTemplate(icon, transform());
  if (!gun) return;
  gun->tag = "Draggable";
  gun->name = std::to_string(id);
  gun->transform()->SetPosition(space->transform()->position());
  // The position is set again a frame later, in case the layout moves the space after this call.
  StartRoutine(de(gun, space));
  auto* draggable = gun->Get<Draggable>();
  if (draggable) {
    draggable->SetEnabled(true);
    draggable->Initialization(id, space);
    if (draggable->levelText && draggable->levelText->transform()->parent())
      draggable->levelText->transform()->parent()->entity()->SetShown(true);
  }
  MarkOccupied(space, true);
}

// Both are handles because the gun or the space may be destroyed during the frame of waiting.
qm::Routine BowsManager::de(Handle<Entity> gun, Handle<Entity> space) {
  co_await qm::NextFrame();
  if (gun && space) gun->transform()->SetPosition(space->transform()->position());
}

void BowsManager::CreatBox(int id, Entity* space, int kind) {
  qm::Template prefab = qm::Assets::LoadTemplate(kBoxTemplate + std::to_string(kind));
  Entity* box = qm::CloneTemplate(prefab, transform());
  if (!box) return;
  // The gift box starts enlarged, and its entry tween in BoxScript shrinks it from 1.5 to 1.
  if (kind == 2) {
    box->transform()->SetLocalPosition(qm::Vec3::zero());
    box->transform()->SetLocalScale(qm::Vec3(1.5f, 1.5f, 1.5f));
  }
  if (auto* script = box->Get<BoxScript>()) script->GetInfo(id, space, kind);
}

void BowsManager::AddBow(int id, int kind) {
  Entity* space = RandomFreeSpace();
  if (!space) return;
  // The mark comes before the offer and the box because neither sets it; without it the next
  // purchase could draw the same space.
  MarkOccupied(space, true);
  if (kind == 1 && SaveDataCom::Instance().MaxGunLevel >= 6 && TryFreeLevelUp(id, space, true)) return;
  CreatBox(id, space, kind);
}

void BowsManager::AddBow(int id, bool buy) {
  Entity* space = RandomFreeSpace();
  if (!space) return;
  // Here the space is marked only once an offer is made, since placing the gun directly marks it
  // anyway. If no gun can be made, the space stays free.
  if (buy && SaveDataCom::Instance().MaxGunLevel > 5 && TryFreeLevelUp(id, space, false)) {
    MarkOccupied(space, true);
    return;
  }
  CreatAndInitializeDraggableBow(id, space);
}

void BowsManager::AddBow(int id, Entity* space, bool /*ad*/) { CreatAndInitializeDraggableBow(id, space); }

void BowsManager::AddBow() {
  if (Entity* space = RandomFreeSpace()) CreatAndInitializeDraggableBow(addedBowID, space);
}

// The chance and the gain come from the row for how far the purchase lies below the best gun sold
// for coins. Each early return leaves the record and the panels untouched, so the caller can go on
// with the normal purchase.
bool BowsManager::TryFreeLevelUp(int id, Entity* space, bool storeBuy) {
  BoardContext* board = BoardContext::Current();
  if (!board || !quickBuyPool || !freeLevelUpPool) return false;
  const int best = SaveDataCom::Instance().MaxGunLevel;
  if (best < 1 || best > static_cast<int>(quickBuyPool->quickBuyPools.size())) return false;
  const std::vector<int>& coinsBuy = quickBuyPool->quickBuyPools[static_cast<size_t>(best - 1)].coinsBuy;
  if (coinsBuy.empty()) return false;
  // k: how many levels the bought gun lies below the best level sold for coins.
  const int k = coinsBuy.front() - id - 1;
  // With a first entry of 10, ID 9 gives k = 0 and ID 6 gives k = 3. ID 5 gives 4 and gets no
  // offer, and neither does ID 10, which gives -1.
  if (k < 0 || k > 3 || k >= static_cast<int>(freeLevelUpPool->freeLevelUpDatas.size())) return false;
  const float r = qm::Random::value();
  const FreeLevelUpData& row = freeLevelUpPool->freeLevelUpDatas[static_cast<size_t>(k)];
  if (!(r < row.levelupchance)) return false;
  // A gun of ID 7 with a pluslevel of 2 is offered as ID 9. An offer at or above the limit is
  // dropped, not lowered to fit.
  const int offered = id + row.pluslevel;
  if (offered <= 0 || offered >= maxLevelLimit) return false;
  board->OfferFreeLevelUp(id, offered, space, storeBuy);
  // The space holds what was paid for until the popup settles it.
  SaveDataCom& save = SaveDataCom::Instance();
  const int index = SpaceIndex(space);
  if (save.SpaceUseList && index >= 0 && index < static_cast<int>(save.SpaceUseList->size())) {
    (*save.SpaceUseList)[static_cast<size_t>(index)] = id;
    ComEventCenter::Broadcast(ComEventTypeEnum::FreshRevenue);
  }
  // The offer takes the shop's place; any other popup stays where it is.
  PanelManager* panels = PanelManager::Instance();
  // The offer's data is already with the board when the panel opens, so this order has to stay.
  if (PanelBase* store = panels->GetUI(ComPanelType::StorePanel); storeBuy && store) panels->ClosePanel(store);
  panels->PushPanel(ComPanelType::LevelUpPanel);
  return true;
}

void BowsManager::AddBow(int consumedId, Entity* space) {
  BoardContext* board = BoardContext::Current();
  // Experience is added before the limit is checked, so it does not depend on whether a next gun
  // exists.
  if (const Bow* row = bowsPool ? bowsPool->Row(consumedId) : nullptr; board && row)
    board->Experience().AddExp(row->mergeExp);
  const int next = consumedId + 1;
  // IDs run from 0, so with a limit of 50 the last gun is 49 and a merge of two of those stops
  // here.
  if (next >= maxLevelLimit) {
    qm::Trace::Log("已达上限，不能再合成");
    return;
  }
  SaveDataCom& save = SaveDataCom::Instance();
  // The count stops at 5, however many merges follow.
  save.MergeTimes = std::min(save.MergeTimes + 1, 5);
  GetGunNum(next);
  CreatAndInitializeDraggableBow(next, space);
  // MaxGunLevel counts from 1 and IDs from 0. With a best level of 5, making ID 5 is new and
  // raises it to 6, while making ID 4 changes nothing.
  if (next >= save.MaxGunLevel) {
    save.MaxGunLevel += 1;
    PopupBowLevelUpWindow(next);
    // The level is raised before this call, so the log gets the new best level.
    if (LogServerManager* log = LogServerManager::Instance()) log->LogGunUnlock(save.MaxGunLevel);
  }
}

void BowsManager::PopupBowLevelUpWindow(int /*id*/) { PanelManager::Instance()->PushPanel(ComPanelType::UnlockPanel); }

void BowsManager::GetGunNum(int id) {
  auto& tallies = SaveDataCom::Instance().AchievementNumList;
  // An ID outside the tally list is ignored; the list is not extended here.
  if (tallies && id >= 0 && id < static_cast<int>(tallies->size())) (*tallies)[static_cast<size_t>(id)] += 1;
}

void BowsManager::LetReset() { StartRoutine(ResetObjPos()); }

// Waits for the resized layout, then notes the guns and lets each box re-place itself. The guns
// move one frame later and are held by handles, because a merge may destroy one in between.
qm::Routine BowsManager::ResetObjPos() {
  co_await qm::WaitSeconds(kResetDelay);
  std::vector<Handle<Draggable>> guns;
  for (Transform* child : transform()->children()) {
    if (auto* gun = child->entity()->Get<Draggable>()) guns.emplace_back(gun);
    if (auto* box = child->entity()->Get<BoxScript>()) box->OutToReset();
  }
  co_await qm::NextFrame();
  for (auto& gun : guns)
    if (gun && gun->currentOccupiedSpace)
      gun->transform()->SetPosition(gun->currentOccupiedSpace->transform()->position());
}

void BowsManager::Show(int id) {
  if (const Bow* row = bowsPool ? bowsPool->Row(id) : nullptr)
    qm::Trace::Log(std::to_string(row->level) + " " + row->name + " " + row->planePrice);
}

void BowsManager::dee(Transform* space, Entity* obj) {
  if (space && obj) obj->transform()->SetPosition(space->position());
}

}  // namespace CompoundInterface
