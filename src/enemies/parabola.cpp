/*
 * Flies a grenade along an arc and ends it at a height fixed by the scene's name. Start looks up
 * that height and launches Aim, which computes the start velocity; isStart holds OnFixedStep back
 * until then. Reaching the height calls Land, which sets off the OilDrumExplose on the same entity
 * and hurts the player.
 */
#include "enemies/parabola.h"

#include "battle/UIManager.h"
#include "enemies/OilDrumExplose.h"
#include "framework/GameManager.h"
#include "platform/Engine.h"

namespace {

constexpr float kSpin = 300;
// A grenade that falls on after a victory is removed this far below its landing height.
constexpr float kFallOut = 50;

}  // namespace

float parabola::HeightOf(const std::string& scene) {
  if (scene == "Level5") return 2;
  if (scene == "Level8") return -6;
  if (scene == "Level10") return 5;
  if (scene == "Level9" || scene == "2" || scene == "3") return 0.5f;
  if (scene == "1" || scene == "4" || scene == "5") return 1;
  return -1;
}

qm::Vec3 parabola::StartVelocity(qm::Vec3 a, qm::Vec3 b, float flightTime, float gy) {
  if (flightTime <= 0) return {};
  // Solves b = a + v*t + g*t*t/2 for v. For a mark 20 away at equal height, ShotSpeed 10 gives t =
  // 2, so v is 10 along the ground and 0 + 10 * 2 / 2 = 10 upward.
  return {(b.x - a.x) / flightTime, (b.y - a.y) / flightTime - gy * flightTime / 2, (b.z - a.z) / flightTime};
}

void parabola::Start() {
  const qm::Scene* scene = entity()->scene();
  height = HeightOf(scene ? scene->name() : std::string());
  StartRoutine(Aim());
}

qm::Routine parabola::Aim() {
  co_await qm::WaitFrameEnd();
  pointA = transform();
  qm::Entity* mark = qm::Entity::FindTagged("ShouLeiLuoDian");
  if (!mark) {
    qm::Trace::LogError("no grenade landing mark \"ShouLeiLuoDian\" in this scene");
    // With no mark there is nothing to aim at, so the grenade is removed instead of hanging in the
    // air.
    qm::Destroy(entity());
    co_return;
  }
  pointB = mark->transform();
  const qm::Vec3 a = pointA->position(), b = pointB->position();
  time = (b - a).magnitude() / ShotSpeed;
  speed = StartVelocity(a, b, time, g);
  Gravity = {};
  isStart = true;
}

void parabola::OnFixedStep(float step) {
  if (!isStart) return;
  dTime += step;
  // Recomputed from the total time, not added up, so `speed` stays the unchanged start velocity.
  Gravity.y = g * dTime;
  qm::Transform* t = transform();
  t->SetPosition(t->position() + (speed + Gravity) * step);
  t->Rotate(qm::Vec3(0.5f, 0, 0.5f) * step * kSpin);
  const float y = t->position().y;
  if (y > height) return;
  const GameManager* gm = GameManager::Instance.get();
  if (!gm || !gm->IsVictory) {
    // After a victory this is skipped, so a late grenade neither explodes nor hurts the player.
    Land();
  } else if (y < height - kFallOut) {
    isStart = false;
    qm::Destroy(entity());
  }
}

void parabola::Land() {
  // Stops the fixed steps, so the damage is dealt once while the blast waits out its delay.
  isStart = false;
  if (auto* blast = Get<OilDrumExplose>()) blast->explode = true;
  const int damage = qm::Random::Range(10, 21);
  if (UIManager* hud = UIManager::GetInstance()) {
    hud->SetPlayerBlood(static_cast<float>(damage));
    hud->FlashDamagePanels();
  }
}
