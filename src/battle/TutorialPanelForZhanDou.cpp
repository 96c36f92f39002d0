/*
 * Leads the player through three targets while a finger hint loops from the crosshair to the
 * current one. FingerMove1 to FingerMove4 chain through tween callbacks, then Update waits Time2
 * seconds and starts over. KillCheck advances TargetIndex, which selects the target AfterUpdate
 * projects into the swipe goal x1, y1; a value above 3 ends the hint. A separate second hint,
 * started by Step2, repeats by itself.
 */
#include "battle/TutorialPanelForZhanDou.h"

#include "battle/UIManager.h"
#include "enemies/EnemyBase.h"
#include "framework/AudioType.h"
#include "framework/ComAudio.h"
#include "framework/CompoundObjectPool.h"
#include "framework/GameManager.h"
#include "framework/SaveDataCom.h"
#include "platform/world/Camera.h"
#include "platform/core/Time.h"
#include "services/AppLogManager.h"
#include "services/AppLogRecords.h"
#include "services/LogServerManager.h"

namespace {
constexpr float kGrow = 0.2f;
constexpr float kTutorialPressedScale = 0.6f;
constexpr float kTutorialRingGrow = 0.7f;
const qm::Color kTipYellow = qm::Color::FromBytes(242, 242, 24);

qm::Vec3 Plus(qm::Vec3 v, float d) { return {v.x + d, v.y + d, v.z + d}; }
void Show(qm::Entity* e, bool on) {
  if (e) e->SetShown(on);
}
}  // namespace

void TutorialPanelForZhanDou::OnCreate() { instance = this; }

void TutorialPanelForZhanDou::OnDestroy() {
  if (instance.get() == this) instance = nullptr;
}

void TutorialPanelForZhanDou::Start() {
  // A nonzero saved level hides the panel and skips the hint setup; the log entry, the music and
  // the first target below still follow.
  if (SaveDataCom::Instance().XinShouLevel != 0) {
    entity()->SetShown(false);
  } else {
    hintOn_ = true;
    // The finger's home is the crosshair's position, not the finger's own.
    if (Aim) Finger1Pos = Aim->localPosition();
    if (Finger2) Finger2Pos = Finger2->transform()->localPosition();
    Show(Step1Obj.get(), true);
    FingerMove1();
  }
  if (AppLogManager* log = AppLogManager::Instance()) {
    gt_guide guide;
    guide.guide_id = 2;
    guide.guide_name = "射击操作教程";
    log->CallAppLog(guide);
  }
  if (Tip) qm::TweenScale(Tip->transform(), 0.65f, 0.5f).Easing(qm::Ease::InSine).Repeat(-1, qm::RepeatMode::BackAndForth);
  CompoundInterface::ObjectPool::Instance()->ClearAll();
  if (ComAudio* audio = ComAudio::Instance()) {
    audio->bgm = nullptr;
    audio->ChangeBgm(AudioType::BattleBGM, true);
    audio->ChangeBgmVolume(0.7f);
  }
  ShowTarget(Target1.get(), enemybase1);
}

// Shows a target and stores the bandit found in its tree through the reference. KillCheck cannot
// count a kill until that handle is filled.
void TutorialPanelForZhanDou::ShowTarget(qm::Entity* target, qm::Handle<EnemyBase>& bandit) {
  if (!target) return;
  target->SetShown(true);
  bandit = target->GetInTree<EnemyBase>(true);
}

// Hint step 1: the finger at the crosshair grows.
void TutorialPanelForZhanDou::FingerMove1() {
  if (!Finger1) return;
  if (ShouZhi) ShouZhi->sprite = fingerSprite1;
  Show(JianTouRight.get(), false);
  Show(JianTouLeft.get(), false);
  qm::Transform* f = Finger1->transform();
  Finger1->SetShown(false);
  f->SetLocalPosition(Finger1Pos);
  Finger1->SetShown(true);
  // Grows from the present scale: a finger left at 0.6 by the previous press swells to 0.8 before
  // it is pressed again.
  move = qm::TweenScale(f, Plus(f->localScale(), kGrow), 0.4f).WhenDone([this] { FingerMove2(); });
}

// Step 2: it presses.
void TutorialPanelForZhanDou::FingerMove2() {
  if (!Finger1) return;
  move2 = qm::TweenScale(Finger1->transform(), kTutorialPressedScale, 0.4f).WhenDone([this] { FingerMove3(); });
}

// Step 3: the ring spreads under the pressed finger.
void TutorialPanelForZhanDou::FingerMove3() {
  if (!Quan1) return;
  Quan1->SetShown(true);
  if (ShouZhi) ShouZhi->sprite = fingerSprite2;
  qm::Transform* q = Quan1->transform();
  movequan = qm::TweenScale(q, Plus(q->localScale(), kTutorialRingGrow), 0.35f).WhenDone([this] { FingerMove4(); });
}

// Step 4: the finger swipes onto the target, then rests.
void TutorialPanelForZhanDou::FingerMove4() {
  HideQuan();
  if (!Finger1) return;
  // The goal is read once as the slide begins, so a target that moves during the half second is
  // not followed until the next cycle.
  move1 = qm::TweenLocalMove(Finger1->transform(), {x1, y1, 0}, 0.5f).WhenDone([this] { isTingLiu = true; });
}

void TutorialPanelForZhanDou::HideQuan() {
  if (!Quan1) return;
  Quan1->SetShown(false);
  // FingerMove3 grows the ring by 0.7 from its current scale, so without this reset the second
  // round would go from 1.7 to 2.4.
  Quan1->transform()->SetLocalScale({1, 1, 1});
}

void TutorialPanelForZhanDou::Update() {
  if (isTingLiu) {
    Time1 += qm::Time::Delta();
    if (Time1 >= Time2) {
      Time1 = 0;
      isTingLiu = false;
      // No new cycle once the last target is down.
      if (TargetIndex <= 3) FingerMove1();
    }
  }
  KillCheck();
}

// guai1, guai2 and isOver start the work for each kill and are lowered at once, so a bandit that
// stays at zero health is counted a single time. The second and third checks also need their
// target to be shown and its bandit stored, which ShowLater does after the delay.
void TutorialPanelForZhanDou::KillCheck() {
  if (enemybase1 && enemybase1->hp <= 0 && guai1) {
    guai1 = false;
    StartRoutine(ShowLater(Target2, 2));
    // Advanced at the kill, not when the next target appears, so the swipe goal already moves to
    // the next target during the delay.
    ++TargetIndex;
    if (LogServerManager* log = LogServerManager::Instance()) log->LogXinShouGuai1();
  }
  if (Target2 && Target2->shownSelf() && enemybase2 && enemybase2->hp <= 0 && guai2) {
    guai2 = false;
    StartRoutine(ShowLater(Target3, 3));
    ++TargetIndex;
    if (LogServerManager* log = LogServerManager::Instance()) log->LogXinShouGuai2();
  }
  if (Target3 && Target3->shownSelf() && enemybase3 && enemybase3->hp <= 0 && isOver) {
    isOver = false;
    End();
    if (GameManager* gm = GameManager::Instance.get()) gm->IsVictory = true;
    // The tween on temp serves only as a timer that opens the result screen after kResultDelay.
    qm::Tweens::To([this] { return temp; }, [this](float v) { temp = v; }, 1, kResultDelay, this)
        .WhenDone([] {
          if (UIManager* hud = UIManager::GetInstance()) hud->OpenResultOnce();
        });
    // This is the value Start tests, so the hint does not appear the next time.
    SaveDataCom::Instance().XinShouLevel = 1;
    if (LogServerManager* log = LogServerManager::Instance()) {
      log->LogXinShouGuai3();
      log->LogJiaoChengBattle();
    }
  }
}

// The handle is taken by value, so it stays valid across the wait. `which` selects the field to
// fill: 2 for enemybase2, anything else for enemybase3.
qm::Routine TutorialPanelForZhanDou::ShowLater(qm::Handle<qm::Entity> target, int which) {
  co_await qm::WaitSeconds(kNextTargetDelay);
  ShowTarget(target.get(), which == 2 ? enemybase2 : enemybase3);
}

void TutorialPanelForZhanDou::End() {
  move.Stop();
  // A value past 3 stops Update from starting another cycle, and makes FingerState hide the finger
  // whatever it is asked.
  TargetIndex = 4;
  Show(Step1Obj.get(), false);
  Show(JianTouRight.get(), false);
  if (entity()->transform()->childCount() > 0) entity()->transform()->GetChild(0)->entity()->SetShown(false);
}

void TutorialPanelForZhanDou::AfterUpdate() {
  if (TargetIndex < 1 || TargetIndex > 3) return;
  qm::Entity* target = TargetIndex == 1 ? Target1.get() : TargetIndex == 2 ? Target2.get() : Target3.get();
  qm::Camera* cam = qm::Camera::main();
  if (!target || !cam) return;
  // Aims one unit above the target's origin. When TargetIndex is outside 1 to 3, or there is no
  // target or camera, the last goal stays.
  const qm::Vec3 p = cam->ScreenPointOf(target->transform()->position() + qm::Vec3{0, 1, 0});
  zombiepos = {p.x, p.y};
  const qm::Vec2 goal = SwipeGoal(zombiepos, cam->pixelWidth(), cam->pixelHeight());
  x1 = goal.x;
  y1 = goal.y;
}

// Moves the origin from the screen's corner to its centre: on a 1920 by 1080 screen, (1200, 700)
// becomes (240, 160). An odd size is halved downwards, so 1081 uses 540.
qm::Vec2 TutorialPanelForZhanDou::SwipeGoal(qm::Vec2 screen, int width, int height) {
  return {screen.x - static_cast<float>(width / 2), screen.y - static_cast<float>(height / 2)};
}

void TutorialPanelForZhanDou::FingerState(bool b) {
  // After the third kill the hint is over for good.
  if (TargetIndex > 3) {
    Show(Finger1.get(), false);
    return;
  }
  Show(Finger1.get(), b);
  if (b) {
    // A cycle already under way is left alone, so repeated calls with true do not restart it.
    if (move || move1) return;
    FingerMove1();
    return;
  }
  // Cancels the rest between cycles too; otherwise Update would start a new one while the finger
  // is hidden.
  isTingLiu = false;
  Time1 = 0;
  for (qm::Tween* t : {&move, &move1, &move2, &movequan}) t->Stop();
  // Emptied so that the check above lets the next call with true begin a new cycle.
  move = {};
  move1 = {};
  if (Finger1) {
    Finger1->transform()->SetLocalScale({kTutorialPressedScale, kTutorialPressedScale, kTutorialPressedScale});
    Finger1->transform()->SetLocalPosition(Finger1Pos);
  }
}

void TutorialPanelForZhanDou::StepToGoOn2() {
  Show(Step1Obj.get(), false);
  move.Stop();
  Step2();
}

void TutorialPanelForZhanDou::Step2() {
  Show(Step1Obj.get(), false);
  Show(Step2Obj.get(), true);
  SecondHint();
  NowStep = 2;
}

// Turns the ring and the finger for a second, hides the ring, turns the finger back and calls
// itself again. The loop ends only when Quan2 or Finger2 is gone, which is why the callback checks
// both again.
void TutorialPanelForZhanDou::SecondHint() {
  if (!Quan2 || !Finger2) return;
  Quan2->SetShown(true);
  qm::Transform* ring = Quan2->transform();
  if (ring->childCount() > 0)
    if (auto* img = ring->GetChild(0)->entity()->Get<qm::Image>()) qm::TweenFade(img, 0, 1);
  qm::TweenLocalRotate(ring, {0, 0, -40}, 1);
  qm::TweenLocalRotate(Finger2->transform(), {0, 0, 50}, 1).WhenDone([this] {
    if (!Quan2 || !Finger2) return;
    Quan2->SetShown(false);
    qm::Transform* q = Quan2->transform();
    if (q->childCount() > 0)
      if (auto* img = q->GetChild(0)->entity()->Get<qm::Image>()) {
        // The fade left the image transparent, so its alpha returns to 1 while the ring is hidden,
        // ready for the next round. The ring is also turned back to -70, from where it sweeps to
        // -40.
        qm::Color c = img->color;
        c.a = 1;
        img->color = c;
      }
    q->SetLocalEulerAngles({0, 0, -70});
    qm::TweenLocalRotate(Finger2->transform(), {0, 0, 0}, 1).WhenDone([this] { SecondHint(); });
  });
}

void TutorialPanelForZhanDou::SetTest() {
  if (!Quan1) return;
  qm::Transform* q = Quan1->transform();
  qm::TweenScale(q, Plus(q->localScale(), kTutorialRingGrow), 0.35f);
}

void TutorialPanelForZhanDou::DelayToFingerMove1() {
  // The panel is passed as an argument, not captured: a coroutine keeps copies of its parameters,
  // while captures would sit in the temporary lambda, which is gone before the wait ends.
  StartRoutine([](TutorialPanelForZhanDou* self) -> qm::Routine {
    co_await qm::WaitSeconds(0.5f);
    self->FingerMove1();
  }(this));
}

void TutorialPanelForZhanDou::ChangeTipColorToYellow() { StartRoutine("TipColour", YellowPulse()); }

// Fades the tip to yellow and back to white, half a second each way, without end. Tip is tested
// after each wait because it may have been destroyed meanwhile.
qm::Routine TutorialPanelForZhanDou::YellowPulse() {
  for (;;) {
    if (!Tip) co_return;
    qm::TweenColor(Tip.get(), kTipYellow, 0.5f);
    co_await qm::WaitSeconds(0.5f);
    if (!Tip) co_return;
    qm::TweenColor(Tip.get(), qm::Color::white(), 0.5f);
    co_await qm::WaitSeconds(0.5f);
  }
}
