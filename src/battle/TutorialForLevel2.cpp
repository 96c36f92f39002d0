/*
 * Runs the hint as a chain of tweens, each starting the next when done: Press, RingStep,
 * SlideStep. Until isStart is set, SlideStep leads to TipPulse, which Update repeats through
 * Tip2Change; afterwards it returns the finger home and loops back to Press. Update also fills the
 * arrow and watches the dummy, and RecoverAll puts the pieces back and restarts the chain.
 */
#include "battle/TutorialForLevel2.h"

#include <algorithm>

#include "enemies/EnemyBase.h"
#include "platform/core/Assets.h"
#include "platform/Engine.h"
#include "platform/core/Time.h"

namespace {
constexpr float kPressedScale = 0.6f;
constexpr float kHomeScale = 0.8f;
constexpr float kRingGrow = 0.3f;
const qm::Vec3 kDummyAt{1.78f, -1.02f, -9.6f};
const qm::Vec3 kTurned{8.5f, 20, 0};
const qm::Vec3 kAhead{8.5f, 0, 0};
constexpr const char* kResetRoutine = "StartNext";
}  // namespace

void TutorialForLevel2::OnCreate() { instance = this; }

void TutorialForLevel2::OnDestroy() {
  // Clears the shared handle only if it still points here, so a newer instance is kept.
  if (instance.get() == this) instance = nullptr;
}

void TutorialForLevel2::Start() {
  MakeDummy();
  // Taken before the first tween moves the finger, as later resets return to this position.
  if (Finger) FingerPos = Finger->transform()->localPosition();
  Press();
  if (StartBtn) StartBtn->onClick.AddListener([this] { StartGame(); });
}

void TutorialForLevel2::MakeDummy() {
  if (!GuaiParent) return;
  Guai = qm::CloneTemplate(qm::Assets::LoadTemplate(kDummyTemplate), GuaiParent.get());
  if (Guai) Guai->transform()->SetLocalPosition(kDummyAt);
}

void TutorialForLevel2::Press() {
  if (!Finger) return;
  AnXia = qm::TweenScale(Finger->transform(), kPressedScale, 0.5f).WhenDone([this] { RingStep(); });
}

void TutorialForLevel2::RingStep() {
  if (!Quan) return;
  Quan->SetShown(true);
  qm::Transform* q = Quan->transform();
  const qm::Vec3 s = q->localScale();
  // The growth is relative to the current scale, so the ring must be set back to 1 between rounds:
  // 1 grows to 1.3, but a ring left there would grow to 1.6.
  QuanScale = qm::TweenScale(q, {s.x + kRingGrow, s.y + kRingGrow, s.z + kRingGrow}, 0.5f).WhenDone([this] {
    SlideStep();
  });
}

void TutorialForLevel2::SlideStep() {
  QuanScale.Stop();
  if (Quan) Quan->SetShown(false);
  if (Tip1) Tip1Scale = qm::TweenScale(Tip1->transform(), 1, 0.15f);
  JianTouChange = true;
  if (!Finger || !Target) return;
  const qm::Vec3 goal = Target->localPosition();
  if (!isStart) {
    if (Player) PlayerRotate = qm::TweenLocalRotate(Player.get(), kTurned, 3);
    HuaDong = qm::TweenLocalMove(Finger->transform(), goal, 2).WhenDone([this] { TipPulse(); });
    return;
  }
  HuaDong = qm::TweenLocalMove(Finger->transform(), goal, 2).WhenDone([this] {
    if (!Finger) return;
    Finger->transform()->SetLocalPosition(FingerPos);
    Finger->transform()->SetLocalScale({kHomeScale, kHomeScale, kHomeScale});
    if (Quan) Quan->transform()->SetLocalScale({1, 1, 1});
    Press();
  });
}

// Swells the second tip to 1.2 and back to 1, then raises Tip2Change so that Update calls this
// again after a pause of just over 0.1 s.
void TutorialForLevel2::TipPulse() {
  if (Tip1) Tip1->transform()->SetLocalScale({0, 0, 0});
  Tip2ScaleNormal.Stop();
  if (!Tip2) return;
  Tip2->SetShown(true);
  Tip2ScaleBig = qm::TweenScale(Tip2->transform(), 1.2f, 0.1f).WhenDone([this] {
    if (!Tip2) return;
    Tip2ScaleNormal = qm::TweenScale(Tip2->transform(), 1, 0.1f).WhenDone([this] {
      Tip2ScaleBig.Stop();
      Tip2Change = true;
    });
  });
}

void TutorialForLevel2::Update() {
  const float dt = qm::Time::Delta();
  if (Tip2Change) {
    Tip2Time += dt;
    if (Tip2Time > 0.1f) {
      Tip2Time = 0;
      Tip2Change = false;
      TipPulse();
    }
  }
  if (JianTouChange && JianTou) {
    // At 0.65 a second the arrow fills in about 1.5 s, then empties and waits for the next
    // SlideStep.
    JianTou->fillAmount = std::min(1.0f, JianTou->fillAmount + kFillPerSecond * dt);
    if (JianTou->fillAmount >= 1) {
      JianTouChange = false;
      JianTou->fillAmount = 0;
    }
  }
  // The dummy is removed once, when it is killed, and the hint starts over a second later.
  if (isDie && DummyKilled()) {
    // Lowered so the kill is handled once; RecoverAll raises it again for the next dummy.
    isDie = false;
    qm::Destroy(Guai.get());
    Guai = nullptr;
    StartNext();
  }
}

bool TutorialForLevel2::DummyKilled() const {
  if (!Guai) return false;
  const EnemyBase* bandit = Guai->GetInTree<EnemyBase>(true);
  return bandit && bandit->hp <= 0;
}

void TutorialForLevel2::StartGame() {
  // Must be set before RecoverAll, which reads it to remove the dummy instead of making one, and
  // before the hint reaches SlideStep again, where it selects the looping swipe.
  isStart = true;
  for (qm::Tween* t : {&AnXia, &QuanScale, &HuaDong, &PlayerRotate, &Tip1Scale, &Tip2ScaleBig, &Tip2ScaleNormal})
    t->Stop();
  RecoverAll();
  // Drops a reset still waiting in ResetLater, which would otherwise run RecoverAll again after
  // play has begun.
  StopAllRoutines();
  if (Guai1) Guai1->SetShown(true);
}

void TutorialForLevel2::RecoverAll() {
  if (Finger) {
    Finger->transform()->SetLocalPosition(FingerPos);
    Finger->transform()->SetLocalScale({kHomeScale, kHomeScale, kHomeScale});
  }
  Tip2Change = false;
  Tip2ScaleBig.Stop();
  Tip2ScaleNormal.Stop();
  if (Tip2) Tip2->SetShown(false);
  if (Player) Player->SetLocalEulerAngles(kAhead);
  if (Quan) Quan->transform()->SetLocalScale({1, 1, 1});
  if (!isStart) {
    // A dummy that is still standing is kept, so repeated resets do not stack up copies.
    if (!Guai) MakeDummy();
  } else if (Guai) {
    qm::Destroy(Guai.get());
    Guai = nullptr;
  }
  isDie = true;
  AnXia.Stop();
  Press();
}

void TutorialForLevel2::StartNext() { StartRoutine(kResetRoutine, ResetLater()); }

qm::Routine TutorialForLevel2::ResetLater() {
  co_await qm::WaitSeconds(1);
  RecoverAll();
}
