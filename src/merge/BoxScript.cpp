/*
 * Runs a reward box from its placing to its opening. GetInfo binds it to a gun ID and a space, an
 * entry tween brings it there, Landed starts the idle squash, and Click opens it once, by tap or
 * by timer. A shared list of unopened boxes lets Covers tell the income sum which guns do not earn
 * yet. A box therefore has to join the list before its gun is announced and leave it before its
 * opening is. The super box stays out of that list and opens a reward panel instead of placing a
 * gun.
 */
#include "merge/BoxScript.h"

#include <algorithm>
#include <string>
#include <vector>

#include "framework/AudioType.h"
#include "framework/ComAudio.h"
#include "framework/ComEventCenter.h"
#include "framework/ComPanelType.h"
#include "framework/PanelManager.h"
#include "framework/SaveDataCom.h"
#include "framework/SaveManagerCom.h"
#include "merge/BowsManager.h"
#include "merge/BoardContext.h"
#include "merge/MergeEffects.h"
#include "merge/DroppableSpace.h"
#include "platform/device/App.h"
#include "platform/core/Entity.h"
#include "platform/world/Particles.h"
#include "platform/ui/UI.h"
#include "platform/core/Objects.h"

using qm::Entity;
using qm::Vec3;

namespace {
constexpr float kGiftEntrySeconds = 0.5f;
constexpr float kDropSeconds = 0.2f;
constexpr float kFlyToSpaceSeconds = 0.5f;
constexpr float kWingsFadeSeconds = 0.5f;
constexpr float kFlightSeconds = 3;
constexpr float kFlightX = 437;
constexpr float kFlightY = 354;
constexpr int kLandedSortingOrder = 2;

void Play(AudioType type) {
  if (ComAudio* audio = ComAudio::Instance()) audio->PlaySound(type);
}

// The boxes set on a space and not yet opened.
std::vector<const BoxScript*>& Unopened() {
  // The pointers are raw and own nothing; they stay valid because OnDestroy takes the box out.
  static std::vector<const BoxScript*> boxes;
  return boxes;
}

// Removing a box that is not in the list does nothing, so Click and OnDestroy may both call this.
void Forget(const BoxScript* box) {
  auto& boxes = Unopened();
  boxes.erase(std::remove(boxes.begin(), boxes.end(), box), boxes.end());
}

// The wings of the super box: the first child of the box's first child.
qm::Image* WingsOf(const Entity* box) {
  qm::Transform* t = box->transform();
  if (t->childCount() == 0 || t->GetChild(0)->childCount() == 0) return nullptr;
  return t->GetChild(0)->GetChild(0)->entity()->Get<qm::Image>();
}
}  // namespace

void BoxScript::Bind(int id, Entity* space, int kind) {
  gettargetSpace = space;
  getid = id;
  box = kind;
  qm::Transform* image = transform()->Find("Image");
  btn_Box = image ? image->entity()->Get<qm::Button>() : nullptr;
}

void BoxScript::ListenClick() {
  // Without this guard a second call would add a second listener to the button.
  if (clickBound_ || !btn_Box) return;
  clickBound_ = true;
  qm::Handle<BoxScript> self(this);
  btn_Box->onClick.AddListener([self] {
    if (self) self->Click();
  });
}

void BoxScript::GetInfo(int id, Entity* space, int kind) {
  Bind(id, space, kind);
  // A dropping box falls at half height, and the squash after landing stretches it to full height.
  if (btn_Box) btn_Box->transform()->SetLocalScale(kind == kGiftBox ? Vec3(1, 1, 1) : Vec3(1, 0.5f, 1));
  // The gift box gets its listener when its shrinking ends, so it cannot be tapped before that.
  if (kind != kGiftBox) ListenClick();

  // The gun belongs to the board from now on; opening the box shows it and starts its income.
  Unopened().push_back(this);
  auto& list = SaveDataCom::Instance().SpaceUseList;
  const int index = CompoundInterface::SpaceIndex(space);
  if (list && index >= 0 && index < static_cast<int>(list->size())) {
    (*list)[static_cast<size_t>(index)] = id;
    // The box is already listed as unopened here, so an income sum made on this event leaves its
    // gun out.
    ComEventCenter::Broadcast(ComEventTypeEnum::FreshRevenue);
    SaveManagerCom::Save();
  }

  // The 8 seconds start now and include the time of the entry.
  StartRoutine(waitToOpenSelf());
  StartRoutine(waittodown());
}

// This form writes nothing to the space list and starts no opening timer, so the box waits for a
// tap.
void BoxScript::GetInfo(int id, Entity* space, int kind, bool Wings) {
  Bind(id, space, kind);
  ListenClick();
  if (btn_Box) btn_Box->transform()->SetLocalScale(Vec3(1, 1, 1));
  if (Wings) {
    transform()->SetLocalPosition(Vec3(-kFlightX, kFlightY, 0));
    // The box crosses from -437 to 437 in 3 seconds and back again, until MoveToTarget stops it.
    BoxMovetween = qm::TweenLocalMoveX(transform(), kFlightX, kFlightSeconds)
                       .Easing(qm::Ease::Linear)
                       .Repeat(-1, qm::RepeatMode::BackAndForth);
    return;
  }
  if (qm::Image* wings = WingsOf(entity())) {
    wings->color.a = 0;
    // Transparent wings would otherwise still catch taps.
    wings->takesPointer = false;
  }
  StartRoutine(waittodown());
}

// Prefers the space's "Item" child, then the space itself. Without a space it gives the box's own
// position, so a move to it goes nowhere.
Vec3 BoxScript::ItemPosition() const {
  if (!gettargetSpace) return transform()->position();
  qm::Transform* item = gettargetSpace->transform()->Find("Item");
  return (item ? item : gettargetSpace->transform())->position();
}

qm::Routine BoxScript::waitToOpenSelf() {
  co_await qm::WaitSeconds(kOpenSelfSeconds);
  Click();
}

qm::Routine BoxScript::waittodown() {
  const Vec3 target = ItemPosition();
  if (box == kGiftBox) {
    // Shown on its space at 1.5 times its size; tappable once it has shrunk.
    transform()->SetPosition(target);
    // The box is already at the target, so this move serves as a half-second timer for Landed.
    entry_ = qm::TweenMove(transform(), target, kGiftEntrySeconds).WhenDone([this] { Landed(); });
    qm::Handle<BoxScript> self(this);
    qm::TweenScale(transform(), 1.0f, kGiftEntrySeconds).WhenDone([self] {
      if (self) self->ListenClick();
    });
    co_return;
  }
  // Out of sight above the screen until it drops, one frame later.
  transform()->SetPosition(target + Vec3(0, static_cast<float>(qm::Screen::height), 0));
  co_await qm::NextFrame();
  // The place is read again because the space may have moved during the frame of waiting.
  const Vec3 now = ItemPosition();
  transform()->SetPosition(now + Vec3(0, static_cast<float>(qm::Screen::height), 0));
  entry_ = qm::TweenMove(transform(), now, kDropSeconds).Easing(qm::Ease::Linear).WhenDone([this] { Landed(); });
}

void BoxScript::Landed() {
  // The tween ran to a fixed point, so this corrects for a space that moved meanwhile.
  transform()->SetPosition(ItemPosition());
  SetScale();
  if (box == kGiftBox || box == kSuperBox)
    if (auto* canvas = Get<qm::Canvas>()) canvas->drawOrder = kLandedSortingOrder;
}

// The waiting squash: up to full height, a rest of 1 s, a short dip, again.
void BoxScript::SetScale() {
  if (!btn_Box) return;
  qm::Handle<BoxScript> self(this);
  // One round lasts 0.1 + 1 + 0.1 + 0.08 = 1.28 seconds and then starts itself again. Each step
  // checks the handle, which ends the loop when the box is destroyed.
  qm::TweenScaleY(btn_Box->transform(), 1, 0.1f).WhenDone([self] {
    if (!self || !self->btn_Box) return;
    qm::TweenScaleY(self->btn_Box->transform(), 0.8f, 0.1f).StartAfter(1).WhenDone([self] {
      if (!self || !self->btn_Box) return;
      qm::TweenScaleY(self->btn_Box->transform(), 1, 0.08f).WhenDone([self] {
        if (self) self->SetScale();
      });
    });
  });
}

void BoxScript::MoveToTarget(Entity* space) {
  if (qm::Image* wings = WingsOf(entity())) {
    qm::Handle<qm::Image> fading(wings);
    qm::TweenFade(wings, 0, kWingsFadeSeconds).WhenDone([fading] {
      if (fading) fading->takesPointer = false;
    });
  }
  gettargetSpace = space;
  // The endless flight has to end first, or two tweens would pull at the same position. The space
  // is set before that because ItemPosition reads it for the new move.
  BoxMovetween.Stop();
  entry_ = qm::TweenMove(transform(), ItemPosition(), kFlyToSpaceSeconds).WhenDone([this] { Landed(); });
}

void BoxScript::OutToReset() { StartRoutine(ResetLater()); }

qm::Routine BoxScript::ResetLater() {
  co_await qm::NextFrame();
  if (!gettargetSpace) co_return;  // a winged box keeps flying
  // A running entry still aims at the old place and would carry the box back there, so it ends
  // before the box is set down.
  if (entry_.IsAlive()) entry_.Stop(true);
  transform()->SetPosition(ItemPosition());
}

void BoxScript::Click() {
  // The tap and the timer can both arrive, and the second must not place another gun.
  if (opened_) return;
  opened_ = true;
  if (box == kSuperBox) {
    PanelManager::Instance()->PushPanel(ComPanelType::SuperRewardPanel);
    Play(AudioType::Click);
  } else {
    // The box leaves the list first, so the income event below already counts its gun.
    Forget(this);
    if (gettargetSpace) ComEventCenter::Broadcast(ComEventTypeEnum::AddItemNeedObj, getid, gettargetSpace.get());
    ComEventCenter::Broadcast(ComEventTypeEnum::FreshRevenue);
    if (BoardContext* board = BoardContext::Current())
      if (qm::Particles* particles = board->Effects().CloneParToPlay("开箱子特效", board->Effects().OpenBoxParticle, 2.0f,
                                                                     transform()->position()))
        particles->Play();
    Play(AudioType::Box);
  }
  qm::Destroy(entity());
}

bool BoxScript::Covers(int spaceIndex) {
  for (const BoxScript* box : Unopened())
    if (CompoundInterface::SpaceIndex(box->gettargetSpace.get()) == spaceIndex) return true;
  return false;
}

void BoxScript::OnDestroy() {
  // Covers a box destroyed without being opened, which would otherwise leave a dangling pointer in
  // the list.
  Forget(this);
  if (box == kSuperBox) {
    // No gun follows a super box directly, so its space is freed here. The other kinds leave the
    // mark alone because the gun takes over the space.
    if (gettargetSpace)
      if (auto* space = gettargetSpace->Get<CompoundInterface::DroppableSpace>()) space->SetOccupied(false);
    return;
  }
  // Kind 0 means the box was never bound, so there is nothing to save.
  if (box != 0) SaveManagerCom::Save();
}
