#include "panels/progress/Celebration.h"

#include "merge/ComposeGameController.h"
#include "platform/Entity.h"
#include "platform/Particles.h"
#include "platform/World.h"

namespace panels {

namespace {
constexpr float kSecond = 0.5f;
constexpr float kThird = 1.0f;
}  // namespace

void Celebration::Begin(qm::Transform* parent, const qm::Object* owner) {
  ComposeGameController* controller = ComposeGameController::Instance();
  if (controller && parent) {
    const qm::Prefab* templates[] = {&controller->PlayerLevelUpParticle1, &controller->PlayerLevelUpParticle2,
                                     &controller->PlayerLevelUpParticle3};
    for (size_t i = 0; i < effects_.size(); ++i)
      if (!effects_[i] && templates[i]->valid()) {
        effects_[i] = qm::CloneTemplate(*templates[i], parent);
        if (effects_[i]) effects_[i]->SetActive(false);
      }
  }
  End();
  ShowEffect(0);
  t1_ = qm::Tweens::To([this] { return temp; }, [this](float v) { temp = v; }, 1.0f, kSecond, owner)
            .OnComplete([this] { ShowEffect(1); });
  t2_ = qm::Tweens::To([this] { return temp1; }, [this](float v) { temp1 = v; }, 1.0f, kThird, owner)
            .OnComplete([this] { ShowEffect(2); });
}

void Celebration::End() {
  for (auto& effect : effects_)
    if (effect) effect->SetActive(false);
  t1_.Kill();
  t2_.Kill();
  temp = 0;
  temp1 = 0;
}

void Celebration::ShowEffect(size_t i) {
  if (!effects_[i]) return;
  effects_[i]->SetActive(true);
  if (auto* particles = effects_[i]->GetComponent<qm::Particles>()) particles->Play();
}

}  // namespace panels
