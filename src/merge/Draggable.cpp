/*
 * Runs one gun on the merge board, from its income label to being dragged, moved, swapped, merged
 * or sold. OnBeginDrag claims dragged_, OnDrag moves a picture shared through bowsManager, and
 * CheckAndExecute carries out the drop. The drop has to be handled before OnEndDrag, which gives
 * up the claim that CheckAndExecute tests. Each change of place must keep three things in step:
 * the saved SpaceUseList, the space's occupied flag and currentOccupiedSpace. A merge spans two
 * guns: the target plays the animation while the dropped one waits and then finishes the job.
 */
#include "merge/Draggable.h"

#include <string>
#include <vector>

#include "framework/AudioType.h"
#include "framework/ComAudio.h"
#include "framework/ComEventCenter.h"
#include "framework/CompoundObjectPool.h"
#include "framework/LoadSceneManager.h"
#include "framework/SaveDataCom.h"
#include "framework/TableNumber.h"
#include "merge/BowsManager.h"
#include "framework/Wallet.h"
#include "merge/BoardContext.h"
#include "merge/DroppableSpace.h"
#include "merge/GunArt.h"
#include "merge/MergeEffects.h"
#include "merge/MergeTables.h"
#include "merge/MoneyText.h"
#include "platform/core/Entity.h"
#include "platform/world/Particles.h"
#include "platform/ui/UI.h"
#include "platform/core/Objects.h"
#include "services/LogServerManager.h"

namespace CompoundInterface {

using qm::Color;
using qm::Entity;
using qm::Handle;
using qm::Vec3;

namespace {
constexpr const char* kFlyRoutine = "waitToFly";
constexpr const char* kLevelUpRoutine = "waitToLevelUp";
constexpr float kHalfSpread = 250;
const Color kTransparentWhite(1, 1, 1, 0);
const Color kRecycleIdle = Color::FromBytes(255, 255, 255, 200);

void Play(AudioType type) {
  if (ComAudio* audio = ComAudio::Instance()) audio->PlaySound(type);
}

DroppableSpace* DropSpaceOf(Entity* space) { return space ? space->Get<DroppableSpace>() : nullptr; }

// Gives -1 for an index outside the list, the same value that is stored for an empty space.
int EntryAt(int index) {
  const auto& list = SaveDataCom::Instance().SpaceUseList;
  if (!list || index < 0 || index >= static_cast<int>(list->size())) return -1;
  return (*list)[static_cast<size_t>(index)];
}
}  // namespace

bool Draggable::TutorialDone() const { return SaveDataCom::Instance().HaveComputeEnterGame; }

// Refuses drags and drops in two cases: at tutorial step 2, and on a gun that ShowCompose has
// marked as a merge target.
bool Draggable::Guarded() const {
  const BoardContext* board = BoardContext::Current();
  const bool tutorialHold = !TutorialDone() && board && board->TutorialStep() == 2;
  return tutorialHold || isLevelUp;
}

void Draggable::Initialization(int id, Entity* space) {
  const BoardContext* board = BoardContext::Current();
  ID = id;
  if (const Bow* row = board ? board->Tables().GunRow(id) : nullptr) {
    FlyTime = row->revenuecycle;
    money = row->profitPerSecond;
  }
  if (incomeText) incomeText->text = "+$" + MoneyText::Format(money);
  // Looked up here as well as in Start, so the picture can be set even if Start has not run yet.
  if (!image_Gun)
    if (qm::Transform* child = transform()->Find("Image")) image_Gun = child->entity()->Get<qm::Image>();
  if (board) {
    const int sprite = GunArt::GetImageId(id, false);
    const std::vector<qm::Sprite>& pictures = board->Art().Sprite_Gun;
    if (sprite >= 0 && sprite < static_cast<int>(pictures.size())) {
      const qm::Sprite& picture = pictures[static_cast<size_t>(sprite)];
      for (qm::Image* image : {image_Gun.get(), image_Left.get(), image_Right.get()})
        if (image) image->sprite = picture;
    }
  }
  currentOccupiedSpace = space;
  auto& list = SaveDataCom::Instance().SpaceUseList;
  const int index = SpaceIndex(space);
  if (list && index >= 0 && index < static_cast<int>(list->size())) {
    (*list)[static_cast<size_t>(index)] = TableNumber::ParseInt(entity()->name).value_or(ID);
    ComEventCenter::Broadcast(ComEventTypeEnum::FreshRevenue);
  }
  // ID counts from zero and the player sees levels from one: ID 6 reads "7".
  if (levelText) levelText->text = std::to_string(ID + 1);
  if (levelMask && board) levelMask->sprite = board->Art().GetGunLevelMask(ID);
  // A second call on the same gun would otherwise leave two income loops running.
  StopRoutine(kFlyRoutine);
  if (incomeText) {
    incomeText->transform()->SetLocalPosition(initIncomcePos);
    incomeText->color = kTransparentWhite;
  }
  StartRoutine(kFlyRoutine, waitToFly());
}

void Draggable::Start() {
  if (qm::Transform* child = transform()->Find("Image")) image_Gun = child->entity()->Get<qm::Image>();
  if (incomeText) initIncomcePos = incomeText->transform()->localPosition();
  if (const BoardContext* board = BoardContext::Current()) {
    recyleButtonImage = board->RecycleButton();
    bowsManager = board->Bows();
  }
  SetEffect(false);
}

void Draggable::OnDestroy() { ListenResetDrag(false); }

// Loops for as long as the gun lives: it hides the label at its start position, waits FlyTime,
// then floats it up by 100 while it fades in and out for half a second each. It is display only;
// no coins are paid here.
qm::Routine Draggable::waitToFly() {
  for (;;) {
    if (incomeText) {
      incomeText->transform()->SetLocalPosition(initIncomcePos);
      incomeText->color = kTransparentWhite;
    }
    co_await qm::WaitSeconds(FlyTime);
    // The callbacks hold the label's own handle instead of this gun, which may be destroyed during
    // the fade.
    if (Handle<qm::Text> label = incomeText) {
      qm::TweenFade(label.get(), 1, 0.5f).Easing(qm::Ease::Linear).WhenDone([label] {
        if (label) qm::TweenFade(label.get(), 0, 0.5f).Easing(qm::Ease::Linear);
      });
      qm::TweenLocalMoveY(label->transform(), initIncomcePos.y + 100, 1.0f);
    }
    if (image_Gun)
      qm::TweenScale(image_Gun->transform(), 1.2f, 0.3f).Repeat(2, qm::RepeatMode::BackAndForth).Easing(qm::Ease::InOutBack);
  }
}

void Draggable::ListenResetDrag(bool on) {
  if (!on)
    resetDrag_.Clear();
  else if (resetDrag_.empty())
    resetDrag_.Add(ComEventTypeEnum::ResetDrag, this, &Draggable::ResetImage);
}

void Draggable::OnBeginDrag(qm::PointerInfo& /*e*/) {
  if (Guarded()) return;
  // One gun at a time: a second finger's drag is refused until the first one ends.
  if (dragged_ && dragged_.get() != this) return;
  // From here on the other drag methods compare against this claim, so events from a refused
  // finger change nothing.
  dragged_ = this;
  ListenResetDrag(true);
  SetTwinkleOnCombinable(true);
  isDraging = true;
  if (recyleButtonImage) {
    // The previous scale tween is stopped first, or growing and shrinking would work against each
    // other on the same button.
    bigger.Stop();
    bigger = qm::TweenScale(recyleButtonImage->transform(), 1.2f, 0.1f).StartAfter(0.04f);
    recyleButtonImage->color = Color::white();
  }
}

void Draggable::OnDrag(qm::PointerInfo& e) {
  if (Guarded() || dragged_.get() != this) return;
  transform()->MoveToLast();
  qm::Image* image = bowsManager ? bowsManager->Image_Drag.get() : nullptr;
  if (!image) return;
  if (dragedImage) image->sprite = dragedImage->sprite;
  // An empty `drag` marks the first movement. The shared picture is shown and the gun's own one
  // dimmed once per drag, not on every event.
  if (!drag) {
    image->entity()->SetShown(true);
    drag = image;
    image->transform()->MoveToLast();
    if (dragedImage) dragedImage->color = Color::white().WithAlpha(0.5f);
  }
  Vec3 world;
  // If the pointer cannot be converted, the picture stays where it was.
  if (qm::ScreenRects::ScreenToWorldOn(image->uiTransform(), e.position,
                                                                   e.pressCamera, world))
    image->transform()->SetPosition(world);
}

void Draggable::OnEndDrag(qm::PointerInfo& /*e*/) {
  // There is no Guarded test here, so a drag that became guarded midway still gives up its claim.
  // A refused second finger leaves at this line without ending the first one's drag.
  if (dragged_.get() != this) return;
  dragged_ = nullptr;
  ResetGlobalState();
  RestoreOwnImage();
  isDraging = false;
  ListenResetDrag(false);
}

void Draggable::RestoreOwnImage() {
  if (!dragedImage) return;
  dragedImage->color = Color::white();
  dragedImage->transform()->SetParent(transform(), false);
  dragedImage->transform()->SetIndexInParent(1);
  dragedImage->transform()->SetLocalPosition(Vec3::zero());
}

// Puts back what the guns share: the floating picture, the twinkling of matching guns and the
// recycle button. A gun about to be destroyed must call it too, as nothing else would undo its
// drag.
void Draggable::ResetGlobalState() {
  if (bowsManager && bowsManager->Image_Drag) bowsManager->Image_Drag->entity()->SetShown(false);
  drag.reset();
  SetTwinkleOnCombinable(false);
  bigger.Stop();
  if (recyleButtonImage) {
    bigger = qm::TweenScale(recyleButtonImage->transform(), 1.0f, 0.1f);
    recyleButtonImage->color = kRecycleIdle;
  }
}

// Answers the ResetDrag event but keeps the claim and isDraging. The drag can go on: `drag` is
// empty now, so the next movement shows the picture again.
void Draggable::ResetImage() {
  if (!isDraging) return;
  ResetGlobalState();
  RestoreOwnImage();
}

void Draggable::SetTwinkleOnCombinable(bool on) {
  if (!bowsManager) return;
  for (qm::Transform* child : bowsManager->transform()->children()) {
    Entity* other = child->entity();
    // Guns with the same name have the same level and can merge; this gun itself is left out.
    if (other == entity() || other->name != entity()->name) continue;
    if (auto* gun = other->Get<Draggable>()) gun->SetEffect(on);
  }
}

void Draggable::SetEffect(bool on) {
  if (effectImage) effectImage->SetShown(on);
}

// An index outside the list is ignored without a broadcast. A valid write announces FreshRevenue
// even when the value stays the same.
void Draggable::SetUseSpace(int index, int value) {
  auto& list = SaveDataCom::Instance().SpaceUseList;
  if (!list || index < 0 || index >= static_cast<int>(list->size())) return;
  (*list)[static_cast<size_t>(index)] = value;
  ComEventCenter::Broadcast(ComEventTypeEnum::FreshRevenue);
}

// Decides by the target's tag and name. Until the tutorial is done, dropping on a gun of the same
// level is the only action that gets through.
void Draggable::CheckAndExecute(Entity* target) {
  if (Guarded() || !target) return;
  // Only the drag this gun took part in drops (a refused second drag does nothing).
  if (!isDraging || dragged_.get() != this) return;
  const bool tutorialDone = TutorialDone();

  if (target->HasTag("Space")) {
    DroppableSpace* space = target->Get<DroppableSpace>();
    if (!space || space->isOccupied() || !tutorialDone) return;
    ChangeSpace(target);
    Play(AudioType::Exchange);
    return;
  }

  auto* other = target->Get<Draggable>();
  if (target->HasTag("Draggable") && target->name == entity()->name && target != entity()) {
    // A gun that is already merging is no target: a third gun dropped during the wait stays.
    if (!other || other->isLevelUp) return;
    const int limit = bowsManager ? bowsManager->maxLevelLimit : 50;
    // ID is zero-based, so with a limit of 50 a gun with ID 48 can still merge and one with ID 49
    // gets the tip.
    if (ID >= limit - 1) {
      ComEventCenter::Broadcast(ComEventTypeEnum::ShowTips, LoadSceneManager::GetMaxLevel());
      return;
    }
    NeedDes = target;
    // Marks the target as merging at once, which keeps other drops off it while the routine waits.
    other->ShowCompose();
    StartRoutine(kLevelUpRoutine, waitToLevelUp());
    if (BoardContext* board = BoardContext::Current(); board && board->Effects().WaitToDesPool) {
      // The gun is parked instead of destroyed, because waitToLevelUp runs on it and still needs
      // its ID and space.
      transform()->SetParent(board->Effects().WaitToDesPool->transform(), false);
      transform()->SetLocalPosition(Vec3::zero());
    }
    return;
  }

  if (target->HasTag("Draggable") && target->name != entity()->name && tutorialDone) {
    if (!other || other->isLevelUp) return;
    ExchangeSpaceWith(target);
    Play(AudioType::Exchange);
    return;
  }

  if (target->name == "RecycleButton") {
    if (tutorialDone) Recycle();
    return;
  }

  if (target->name == "CarBg" && tutorialDone) {
    // Entries count from zero and showcase levels from one, so entry 6 selects level 7. The choice
    // is also saved in SelectGun, which DisplayManager reads when it starts.
    const int level = EntryAt(SpaceIndex(currentOccupiedSpace.get())) + 1;
    ComEventCenter::Broadcast(ComEventTypeEnum::Set3DItem, level);
    SaveDataCom::Instance().SelectGun = level;
  }
}

void Draggable::ChangeSpace(Entity* space) {
  const int own = SpaceIndex(currentOccupiedSpace.get());
  // The own entry is copied before the next line empties it. currentOccupiedSpace changes last,
  // since the steps before it still need the old space.
  SetUseSpace(SpaceIndex(space), EntryAt(own));
  SetUseSpace(own, -1);
  if (auto* old = DropSpaceOf(currentOccupiedSpace.get())) old->SetOccupied(false);
  transform()->SetPosition(space->transform()->position());
  if (auto* fresh = DropSpaceOf(space)) fresh->SetOccupied(true);
  currentOccupiedSpace = space;
}

void Draggable::ExchangeSpaceWith(Entity* otherGun) {
  auto* other = otherGun ? otherGun->Get<Draggable>() : nullptr;
  if (!other || !currentOccupiedSpace || !other->currentOccupiedSpace) return;
  Handle<Entity> a = currentOccupiedSpace;
  Handle<Entity> b = other->currentOccupiedSpace;
  const int ia = SpaceIndex(a.get());
  const int ib = SpaceIndex(b.get());
  // Both entries are read before either is written; otherwise one gun's number would end up in
  // both spaces. The occupied flags stay as they are, because both spaces remain filled.
  const int ea = EntryAt(ia);
  const int eb = EntryAt(ib);
  SetUseSpace(ib, ea);
  SetUseSpace(ia, eb);
  transform()->SetPosition(b->transform()->position());
  currentOccupiedSpace = b;
  other->transform()->SetPosition(a->transform()->position());
  other->currentOccupiedSpace = a;
}

// Runs on the target, not on the dropped gun. It hides the whole picture, drives two halves apart
// and back together, and sets off the particles as the right half starts its return.
void Draggable::ShowCompose() {
  isLevelUp = true;
  if (image_Left) image_Left->entity()->SetShown(true);
  if (image_Right) image_Right->entity()->SetShown(true);
  if (dragedImage) dragedImage->entity()->SetShown(false);

  BoardContext* board = BoardContext::Current();
  Handle<Entity> particle;
  if (board && board->Effects().ComposeParticle.valid() && board->Effects().ParticlePool) {
    qm::Transform* pool = board->Effects().ParticlePool->transform();
    Entity* copy = CompoundInterface::ObjectPool::Instance()->CreateObject("合成特效", board->Effects().ComposeParticle,
                                                                               pool, 2.0f);
    if (copy) {
      // A pooled copy may come back under another parent.
      if (copy->transform()->parent() != pool) copy->transform()->SetParent(pool, false);
      copy->transform()->SetPosition(transform()->position());
      // Kept hidden until the right half's return tween starts and plays it.
      copy->SetShown(false);
      particle = copy;
    }
  }

  // The halves move 250 to either side of this x and come back to it. One half takes 0.14 s out,
  // 0.04 s of pause and 0.1 s back, 0.28 s in all.
  const float home = image_Gun ? image_Gun->transform()->localPosition().x : 0.0f;
  if (Handle<qm::Image> left = image_Left) {
    qm::TweenLocalMoveX(left->transform(), home - kHalfSpread, 0.14f).Easing(qm::Ease::InBack).WhenDone([left, home] {
      if (left) qm::TweenLocalMoveX(left->transform(), home, 0.1f).Easing(qm::Ease::InBack).StartAfter(0.04f);
    });
  }
  if (Handle<qm::Image> right = image_Right) {
    qm::TweenLocalMoveX(right->transform(), home + kHalfSpread, 0.14f)
        .Easing(qm::Ease::InBack)
        .WhenDone([right, home, particle] {
          if (!right) return;
          qm::TweenLocalMoveX(right->transform(), home, 0.1f)
              .Easing(qm::Ease::InBack)
              .StartAfter(0.04f)
              .WhenStarted([particle] {
                if (!particle) return;
                particle->SetShown(true);
                if (auto* ps = particle->Get<qm::Particles>()) ps->Play();
              });
        });
  }

  // The first merge completes tutorial step 3; later merges find another step and leave the
  // tutorial alone.
  if (board && !TutorialDone() && board->TutorialStep() == 3) {
    board->AdvanceTutorialStep();
    if (LogServerManager* log = LogServerManager::Instance()) log->LogXinShouCompose();
  }
}

// Runs on the dropped gun once the animation has had its time. The gun destroys itself last,
// because the steps before use its members.
qm::Routine Draggable::waitToLevelUp() {
  co_await qm::WaitSeconds(kMergeWait);
  Play(AudioType::Compose);
  Handle<Entity> target = NeedDes;
  if (target) qm::Destroy(target.get());
  InstantiateNextLevelWith(target.get());
  ResetGlobalState();
  qm::Destroy(entity());
}

void Draggable::InstantiateNextLevelWith(Entity* target) {
  // The target's space gets the higher gun and this gun's space becomes free: two guns with ID 3
  // leave entry 4 there and -1 here. The target's space stays marked as occupied, as it is filled
  // again.
  if (ID >= 50 || !target) return;
  auto* other = target->Get<Draggable>();
  Entity* space = other ? other->currentOccupiedSpace.get() : nullptr;
  if (!space) return;
  if (bowsManager) bowsManager->AddBow(ID, space);
  SetUseSpace(SpaceIndex(space), ID + 1);
  SetUseSpace(SpaceIndex(currentOccupiedSpace.get()), -1);
  if (auto* own = DropSpaceOf(currentOccupiedSpace.get())) own->SetOccupied(false);
}

// Frees the space in both the scene and the save, then pays. A gun without a table row earns
// nothing but is removed all the same.
void Draggable::Recycle() {
  if (auto* own = DropSpaceOf(currentOccupiedSpace.get())) own->SetOccupied(false);
  SetUseSpace(SpaceIndex(currentOccupiedSpace.get()), -1);
  const BoardContext* board = BoardContext::Current();
  const int row = TableNumber::ParseInt(entity()->name).value_or(ID);
  if (const Bow* gun = board ? board->Tables().GunRow(row) : nullptr) {
    // Half the base table price: neither the price growth nor the discount.
    const double pay = MoneyText::Parse(gun->planePrice) * 0.5;
    Wallet::Earn(Currency::Coins, pay, "回收枪械");
  }
  Play(AudioType::Sell);
  RecoverPar();
  // The gun is destroyed below, so the shared drag picture and the button are put back now instead
  // of being left to OnEndDrag.
  ResetGlobalState();
  ListenResetDrag(false);
  qm::Destroy(entity());
  if (LogServerManager* log = LogServerManager::Instance()) log->LogUseSell();
}

void Draggable::RecoverPar() {
  BoardContext* board = BoardContext::Current();
  // The effect is placed at the recycle button, so without one there is nowhere to play it.
  if (!board || !recyleButtonImage) return;
  if (qm::Particles* ps = board->Effects().CloneParToPlay("回收特效", board->Effects().RecoverParticle, 2.0f,
                                                          recyleButtonImage->transform()->position()))
    ps->Play();
}

}  // namespace CompoundInterface
