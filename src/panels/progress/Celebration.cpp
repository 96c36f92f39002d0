/*
 * Runs three particle effects in sequence for an opening popup, using two tweens as plain timers
 * whose end callbacks show the later effects. Begin resets through End before it starts, so a
 * repeated Begin plays the sequence afresh.
 */
#include "panels/progress/Celebration.h"

#include "merge/ComposeGameController.h"
#include "platform/core/Entity.h"
#include "platform/world/Particles.h"
#include "platform/core/Objects.h"

namespace panels {

namespace {
constexpr float kSecond = 0.5f;
constexpr float kThird = 1.0f;
}  // namespace

void Celebration::Begin(qm::Transform* parent, const qm::Object* owner) {
  ComposeGameController* controller = ComposeGameController::Instance();
  if (controller && parent) {
    const qm::Template* templates[] = {&controller->PlayerLevelUpParticle1, &controller->PlayerLevelUpParticle2,
                                     &controller->PlayerLevelUpParticle3};
    // A filled slot is kept, so a second Begin reuses its clone; a new clone stays hidden until
    // its turn.
    for (size_t i = 0; i < effects_.size(); ++i)
      if (!effects_[i] && templates[i]->valid()) {
        effects_[i] = qm::CloneTemplate(*templates[i], parent);
        if (effects_[i]) effects_[i]->SetShown(false);
      }
  }
  End();
  ShowEffect(0);
  // The value only carries the time: temp runs from 0 to 1 in 0.5 s, then effect 1 is shown.
  t1_ = qm::Tweens::To([this] { return temp; }, [this](float v) { temp = v; }, 1.0f, kSecond, owner)
            .WhenDone([this] { ShowEffect(1); });
  t2_ = qm::Tweens::To([this] { return temp1; }, [this](float v) { temp1 = v; }, 1.0f, kThird, owner)
            .WhenDone([this] { ShowEffect(2); });
}

void Celebration::End() {
  for (auto& effect : effects_)
    if (effect) effect->SetShown(false);
  t1_.Stop();
  t2_.Stop();
  temp = 0;
  temp1 = 0;
}

void Celebration::ShowEffect(size_t i) {
  // The slot is empty when no controller, parent or valid template was there to clone from.
  if (!effects_[i]) return;
  effects_[i]->SetShown(true);
  if (auto* particles = effects_[i]->Get<qm::Particles>()) particles->Play();
}

}  // namespace panels
