/*
 * Leads the player through buying, merging and collecting a gun, driven by the controller's
 * NowStep. The Steps coroutine shows a step, waits until NowStep has moved on, clears the step's
 * view and hand animation and goes to the next; Finish saves the result and closes the panel.
 * Highlighting works by raising a button or the guns in draw order and switching pointer input on
 * or off, so each step must undo what the one before it raised.
 */
#include "panels/tutorial/TutorialPanel.h"

#include <set>
#include <string>

#include "framework/PanelManager.h"
#include "framework/SaveDataCom.h"
#include "framework/SaveManagerCom.h"
#include "merge/BowsManager.h"
#include "merge/ComposeGameController.h"
#include "merge/ComposeUIManager.h"
#include "merge/Draggable.h"
#include "platform/device/App.h"
#include "platform/io/DateTime.h"
#include "platform/core/Input.h"
#include "services/AppLogManager.h"
#include "services/AppLogRecords.h"
#include "services/LogServerManager.h"

namespace {
constexpr float kHandTravel = 80;
constexpr float kSwipe = 265;
constexpr double kEndlessSeconds = 86400;
const qm::Vec3 kLiftAt{326, -37, 0};
const qm::Vec3 kPressAt{223, 39, 0};

void Show(qm::Entity* e, bool on) {
  if (e) e->SetShown(on);
}


// The guns on the board (children of the gun factory tagged "Draggable").
std::vector<qm::Entity*> Guns() {
  std::vector<qm::Entity*> out;
  ComposeGameController* c = ComposeGameController::Instance();
  if (!c || !c->bowsManager) return out;
  for (qm::Transform* child : c->bowsManager->transform()->children())
    if (child->entity()->HasTag("Draggable")) out.push_back(child->entity());
  return out;
}

// Guns of the same kind share an entity name, so the first name that the set refuses is a pair.
bool HasPair() {
  std::set<std::string> seen;
  for (qm::Entity* gun : Guns())
    if (!seen.insert(gun->name).second) return true;
  return false;
}

bool Merging() {
  for (qm::Entity* gun : Guns())
    if (auto* d = gun->Get<CompoundInterface::Draggable>(); d && d->isLevelUp) return true;
  return false;
}
}  // namespace

// Gives 0 without a controller, so the waits simply go on.
int TutorialPanel::NowStep() { return ComposeGameController::Instance() ? ComposeGameController::Instance()->NowStep : 0; }

void TutorialPanel::Advance() {
  if (ComposeGameController* c = ComposeGameController::Instance()) c->AdvanceTutorialStep();
}

// The canvas is added on first use and then kept; going back to normal only changes its order.
void TutorialPanel::SetOrder(qm::Entity* element, int order) {
  if (!element) return;
  auto* canvas = element->Get<qm::Canvas>();
  if (!canvas) canvas = element->Add<qm::Canvas>();
  canvas->ownDrawOrder = true;
  canvas->drawOrder = order;
}

void TutorialPanel::SetInput(qm::Entity* element, bool on) {
  if (!element) return;
  auto* group = element->Get<qm::AlphaGroup>();
  if (!group) group = element->Add<qm::AlphaGroup>();
  group->blocksPointer = on;
}

void TutorialPanel::Start() {
  // Any of these may be null if the scene lacks the object; SetOrder and SetInput then do nothing.
  start_ = qm::Entity::Find(kStartButton);
  buy_ = qm::Entity::Find(kBuyButton);
  tiLi_ = qm::Entity::Find(kTiLiDisplay);
  StartRoutine("Steps", Steps());
}

void TutorialPanel::Update() {
  PanelBase::Update();
  if (qm::App::isDeveloperBuild() && qm::Input::KeyPressed(qm::KeyCode::Space)) Advance();
}

void TutorialPanel::Guide(int id, const char* name) {
  AppLogManager* log = AppLogManager::Instance();
  if (!log) return;
  gt_guide guide;
  guide.guide_id = id;
  guide.guide_name = name;
  log->CallAppLog(guide);
}

// Grows the tip to 1.1 and back without end; without a tip it returns an empty tween.
qm::Tween TutorialPanel::Pulse(qm::Text* tip) {
  if (!tip) return {};
  return qm::TweenScale(tip->transform(), 1.1f, 0.5f).Easing(qm::Ease::InSine).Repeat(-1, qm::RepeatMode::BackAndForth);
}

// Tests with >= so that a step already passed does not block the sequence. The value is captured
// by copy because the condition runs after this call has returned.
qm::detail::WaitAwaiter TutorialPanel::WaitForStep(int value) {
  return qm::WaitUntil([value] { return NowStep() >= value; });
}

qm::Routine TutorialPanel::Steps() {
  Step1();
  co_await WaitForStep(2);
  Show(Step1Obj.get(), false);
  // Step 1 moves and scales its hand with separate tweens that start one another, so all three are
  // stopped; the other steps use only `move`.
  move.Stop();
  moveAnXia.Stop();
  moveTaiQi.Stop();
  Step2();
  co_await WaitForStep(3);
  Show(Step2Obj.get(), false);
  move.Stop();
  Step3();
  co_await StartRoutine(WaitForMerge());
  Show(Step3Obj.get(), false);
  move.Stop();
  RaiseGuns(false);
  Step4();
  co_await StartRoutine(WaitForCollect());
  move.Stop();
  Step5();
  co_await WaitForStep(6);
  Finish();
}

void TutorialPanel::Step1() {
  Show(Step1Obj.get(), true);
  SetOrder(start_, kRaisedOrder);
  // Entering the level is the only way on here, so quick buy is off until step 2.
  SetInput(buy_, false);
  Lift();
  tw1 = Pulse(Tip1.get());
  Guide(1, "点击进入关卡");
}

void TutorialPanel::Step2() {
  Show(Step2Obj.get(), true);
  SetOrder(start_, kNormalOrder);
  // Stays off until Finish, so the player cannot leave for a level in the middle of the steps.
  SetInput(start_, false);
  SetInput(buy_, true);
  SetOrder(buy_, kRaisedOrder);
  HandBob(Finger2.get());
  tw2 = Pulse(Tip2.get());
  Guide(4, "点击快捷购买枪械");
}

void TutorialPanel::Step3() {
  Show(Step3Obj.get(), true);
  SetOrder(buy_, kNormalOrder);
  SetInput(buy_, false);
  RaiseGuns(true);
  // The hand is put on the first gun before Swipe, which measures its travel from where the hand
  // stands.
  if (const std::vector<qm::Entity*> guns = Guns(); Finger3 && !guns.empty())
    Finger3->transform()->SetPosition(guns.front()->transform()->position());
  Swipe();
  tw3 = Pulse(Tip3.get());
  Guide(5, "拖拽合成高级枪械");
}

// Step 3 waits for a merge. With no pair on the board the quick buy is raised so that the
// player can buy the missing gun; with no pair and no free space the step goes on.
qm::Routine TutorialPanel::WaitForMerge() {
  while (NowStep() < 4) {
    const bool pair = HasPair();
    if (!pair && ComposeGameController::Instance() && !ComposeGameController::Instance()->HasFreeSpace()) {
      Advance();
      break;
    }
    // buyHelps_ should be the opposite of pair, so equal values mean the button is out of date.
    // With no pair and buyHelps_ false, the button is raised; once a pair exists and buyHelps_ is
    // true, it is lowered. Other frames leave it alone.
    if (pair == buyHelps_) {
      buyHelps_ = !pair;
      SetOrder(buy_, buyHelps_ ? kRaisedOrder : kNormalOrder);
      SetInput(buy_, buyHelps_);
    }
    RaiseGuns(true);  // a gun bought meanwhile is raised too
    co_await qm::NextFrame();
  }
  // The step can end while the button is still raised to help, so it is lowered here.
  if (buyHelps_) {
    buyHelps_ = false;
    SetOrder(buy_, kNormalOrder);
    SetInput(buy_, false);
  }
}

void TutorialPanel::Step4() { Guide(6, "点击确定领取枪械"); }

// Step 4 waits for the unlock popup to close. A merge that opens no popup (its level was
// reached before) moves on once the merge is over and no popup came for a frame.
qm::Routine TutorialPanel::WaitForCollect() {
  int quietFrames = 0;
  while (NowStep() < 5) {
    PanelManager* panels = PanelManager::Instance();
    const bool waiting = panels->IsOpen(panels->GetUI(ComPanelType::UnlockPanel)) || Merging();
    // The first quiet frame counts 1, the second 2 and moves on; a popup or merge in between sets
    // the count back to 0. This bridges the gap between a merge ending and its popup opening.
    quietFrames = waiting ? 0 : quietFrames + 1;
    if (quietFrames >= 2) Advance();
    co_await qm::NextFrame();
  }
}

void TutorialPanel::Step5() {
  Show(Step5Obj.get(), true);
  // Step 3 left quick buy lowered and off, so it is raised and enabled once more.
  SetOrder(buy_, kRaisedOrder);
  SetInput(buy_, true);
  HandBob(Finger5.get());
  tw4 = Pulse(Tip4.get());
  Guide(7, "点击快捷购买枪械");
}

void TutorialPanel::Finish() {
  SetInput(start_, true);
  move.Stop();
  SaveDataCom& save = SaveDataCom::Instance();
  save.HaveComputeEnterGame = true;
  // 86400 seconds, one day from now, set before CheckEndlessMode so that the check sees the new
  // time.
  save.EndlessAddTime = qm::DateTime::Now().AddSeconds(kEndlessSeconds);
  if (qm::Entity* hud = qm::Entity::Find(kHud))
    if (auto* ui = hud->Get<ComposeUIManager>()) ui->CheckEndlessMode();
  SetOrder(buy_, kNormalOrder);
  SetInput(tiLi_, true);
  if (LogServerManager* log = LogServerManager::Instance()) log->LogJiaoChengCompose();
  // Saves after all the fields above are set, so the finished tutorial and the endless time are
  // stored together.
  SaveManagerCom::Save();
  CloseSelf();
}

void TutorialPanel::RaiseGuns(bool raised) {
  for (qm::Entity* gun : Guns()) SetOrder(gun, raised ? kRaisedOrder : kNormalOrder);
}

void TutorialPanel::HandBob(qm::Entity* hand) {
  if (!hand) return;
  qm::Transform* t = hand->transform();
  // Goes from the current height to 80 below it and back.
  move = qm::TweenLocalMoveY(t, t->localPosition().y - kHandTravel, 0.8f).Repeat(-1, qm::RepeatMode::BackAndForth);
}

// Step-1 hand: lift (open hand, grow, move out), then press (pressing hand, shrink, move in).
void TutorialPanel::Lift() {
  if (!Finger1) return;
  if (auto* image = Finger1->Get<qm::Image>()) image->sprite = fingerSprite1;
  qm::Transform* t = Finger1->transform();
  // Growth is relative to the current scale. Press ends at 0.3, so every lift after the first goes
  // from 0.3 to 0.5.
  const qm::Vec3 s = t->localScale();
  // Only the scale tween hands over to Press; the move takes the same 0.7 s, so both end together.
  moveTaiQi = qm::TweenScale(t, {s.x + 0.2f, s.y + 0.2f, s.z + 0.2f}, 0.7f).WhenDone([this] { Press(); });
  move = qm::TweenLocalMove(t, kLiftAt, 0.7f);
}

void TutorialPanel::Press() {
  // Ends the cycle of Lift and Press once step 1 is over.
  if (!Finger1 || NowStep() >= 2) return;
  if (auto* image = Finger1->Get<qm::Image>()) image->sprite = fingerSprite2;
  qm::Transform* t = Finger1->transform();
  move = qm::TweenLocalMove(t, kPressAt, 0.7f).Easing(qm::Ease::OutQuart);
  moveAnXia = qm::TweenScale(t, {0.3f, 0.3f, 0.3f}, 0.7f).WhenDone([this] { Lift(); });
}

// Step-3 hand: right over 1 s, a rest of 1 s, back left over 0.5 s, again.
void TutorialPanel::Swipe() {
  if (!Finger3) return;
  qm::Transform* t = Finger3->transform();
  move = qm::TweenLocalMoveX(t, t->localPosition().x + kSwipe, 1).Easing(qm::Ease::OutQuad).WhenDone([this] {
    // The hand may be gone or the merge done when the first move ends, so both are tested before
    // the way back.
    if (!Finger3 || NowStep() >= 4) return;
    qm::Transform* f = Finger3->transform();
    // Takes off the same 265 that was added, so each round starts from the same place and the hand
    // does not drift.
    move = qm::TweenLocalMoveX(f, f->localPosition().x - kSwipe, 0.5f)
               .StartAfter(1)
               .Easing(qm::Ease::OutQuad)
               .WhenDone([this] {
                 if (NowStep() < 4) Swipe();
               });
  });
}
