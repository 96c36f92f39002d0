/*
 * Creates the board's spaces, tells which are free and widens the board as it grows. Start makes
 * the first set from the player level; the AddSpace event later adds one at a time through
 * ComputeOriginalSize. originalSpaceCount is the number wanted and NowNum the number made on that
 * path, so a growth step creates just the difference.
 */
#include "merge/SpacesManager.h"

#include <algorithm>
#include <string>

#include "framework/ComEventCenter.h"
#include "framework/SaveDataCom.h"
#include "merge/BoardContext.h"
#include "merge/DroppableSpace.h"
#include "platform/io/Trace.h"
#include "platform/core/Entity.h"
#include "platform/core/Objects.h"

namespace CompoundInterface {

using qm::Entity;
using qm::Transform;

void SpacesManager::OnCreate() {
  if (BoardContext* board = BoardContext::Current()) board->Register(this);
}

void SpacesManager::Start() {
  events_.Add(ComEventTypeEnum::AddSpace, this, &SpacesManager::AddSpace);
  // Player level 1 gives 4 spaces, and a level gives one more up to the maximum.
  originalSpaceCount = std::min(SaveDataCom::Instance().PlayerLevel + 3, maxSpaceCount);
  // Sizes the board before its spaces exist; the flag leaves their creation to the loop below.
  ComputeOriginalSize(true);
  for (int i = 0; i < originalSpaceCount; ++i) SpaceList.emplace_back(MakeSpace(i));
  NowNum = std::max(originalSpaceCount, 0);
}

void SpacesManager::OnDestroy() {
  events_.Clear();
}

Entity* SpacesManager::CloneSpace() {
  Entity* space = qm::CloneTemplate(spacePrefab, transform());
  if (!space) return nullptr;
  if (auto* s = space->Get<DroppableSpace>()) s->JoinBoard(this);
  // Marks the cached answer of HasUnoccupied as out of date.
  SpaceChanged();
  return space;
}

Entity* SpacesManager::MakeSpace(int index) {
  Entity* space = CloneSpace();
  if (!space) return nullptr;
  space->name = std::to_string(index);
  space->tag = "Space";
  return space;
}

std::vector<Transform*> SpacesManager::GetUnoccupied() {
  std::vector<Transform*> free;
  for (Transform* child : transform()->children()) {
    auto* space = child->entity()->Get<DroppableSpace>();
    if (!space) {
      qm::Trace::LogError(child->entity()->name + "不包含DroppableSpace组件");
      continue;
    }
    if (!space->isOccupied()) free.push_back(child);
  }
  return free;
}

bool SpacesManager::HasUnoccupied() {
  // The children are scanned again only when the change count has moved, so routines can poll this
  // each frame.
  if (seenChanges_ != changes_) {
    anyFree_ = !GetUnoccupied().empty();
    seenChanges_ = changes_;
  }
  return anyFree_;
}

void SpacesManager::AddSpace() {
  // Past level 9 the board no longer grows by this event.
  if (SaveDataCom::Instance().PlayerLevel > 9) return;
  originalSpaceCount += 1;
  ComputeOriginalSize(false);
}

void SpacesManager::CheckAndAddSpace() {
  if (transform()->childCount() > 11) {
    qm::Trace::Log("空间已到数量上限");
    return;
  }
  CloneSpace();
}

float SpacesManager::BoardWidth(int spaces) {
  if (spaces <= 6) return 650;
  if (spaces <= 9) return 750;
  return 1150;
}

void SpacesManager::ComputeOriginalSize(bool first) {
  if (originalSpaceCount > maxSpaceCount) return;
  if (!first) {
    for (int i = NowNum; i < originalSpaceCount; ++i) SpaceList.emplace_back(MakeSpace(i));
    NowNum = std::max(NowNum, originalSpaceCount);
  }
  const float width = BoardWidth(originalSpaceCount);
  qm::UiTransform* board = uiTransform();
  // Exact comparison works as the widths come from three fixed values. Going from 6 to 7 spaces
  // widens 650 to 750 and has the positions reset; from 7 to 8 nothing is sent.
  if (!board || board->rect().width == width) return;
  board->SetSizeAlong(qm::UiTransform::Axis::Horizontal, width);
  ComEventCenter::Broadcast(ComEventTypeEnum::ResetSpacePos);
}

}  // namespace CompoundInterface
