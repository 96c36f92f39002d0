/*
 * Keeps a bandit's hit-point bar in step with its body. FindBar must run first, since the later
 * steps work through the canvas it stores; TakeBar then fetches the slider and the start distance
 * that StepBar scales against. ShowBarHit only raises `isHit` and restarts the timer; StepBar
 * moves the slider and hides the info again.
 */
#include "enemies/BanditHpBar.h"

#include "framework/SaveDataCom.h"
#include "platform/world/Camera.h"
#include "platform/Engine.h"
#include "platform/world/WorldCanvas.h"

using qm::Entity;

namespace {

constexpr float kBarScale = 0.01f;

}  // namespace

void BanditHpBar::FindBar(qm::Transform& body) { EnemyCanvas = body.Find("Bip001/Canvas"); }

void BanditHpBar::ShowInfo(bool on) {
  if (EnemyCanvas)
    if (qm::Transform* info = EnemyCanvas->Find("ZombieInfo")) info->entity()->SetShown(on);
}

void BanditHpBar::ShowCanvas(bool on) {
  if (EnemyCanvas) EnemyCanvas->entity()->SetShown(on);
}

void BanditHpBar::TakeBar(const qm::Transform& body) {
  if (EnemyCanvas) {
    ShowInfo(false);
    if (qm::Transform* s = EnemyCanvas->Find("ZombieInfo/background/Slider")) HPslider = s->entity()->Get<qm::Slider>();
  }
  qm::Camera* cam = qm::Camera::main();
  distance = cam ? (body.position() - cam->transform()->position()).magnitude() : 1;
}

void BanditHpBar::StepBar(float hp, float maxhp) {
  qm::Camera* cam = qm::Camera::main();
  if (EnemyCanvas && cam) {
    qm::Transform* canvas = EnemyCanvas.get();
    // The bar faces the camera so it reads upright.
    if (auto* world = canvas->entity()->Get<qm::WorldCanvas>())
      world->FaceCamera();
    else
      canvas->LookAt(cam->transform()->position());
    if (SaveDataCom::Instance().XinShouLevel == 1) {
      const float now = (canvas->position() - cam->transform()->position()).magnitude();
      // A zero start distance (spawned on the camera) keeps the plain scale.
      const float ratio = distance > 0 ? now / distance : 1;
      // The scale follows distance with a floor: at the start distance it is 0.01 * (0.8 + 0.2) =
      // 0.01, at half of it 0.006, at twice 0.018.
      const float s = kBarScale * (ratio * 0.8f + 0.2f);
      canvas->SetLocalScale({s, s, s});
    }
  }
  if (!isHit) return;
  if (HPslider) HPslider->SetValue(maxhp > 0 ? hp / maxhp : 0);
  // A new hit sets `mtime` back to 0, so rapid hits keep the bar up without flicker.
  if (mtime < mtimeSpan) {
    mtime += qm::Time::Delta();
  } else {
    isHit = false;
    ShowInfo(false);
  }
}

void BanditHpBar::ShowBarHit() {
  ShowInfo(true);
  isHit = true;
  mtime = 0;
}

void BanditHpBar::HitEffectText(float damage, bool isHead, float scale) {
  if (!EnemyCanvas) return;
  // A number that rises and fades beside the bar, to the right or the left at even odds.
  Entity* label = Entity::CreateUI("HitText", EnemyCanvas.get());
  auto* text = label->Add<qm::Text>();
  // The cast drops the fraction: 12.9 damage reads "-12".
  text->text = "-" + std::to_string(static_cast<int>(damage));
  text->fontSize = 60;
  text->color = isHead ? qm::Color(1, 0, 0) : qm::Color(1, 1, 1);
  label->transform()->SetLocalScale({scale * 5, scale * 5, 1});
  const float side = qm::Random::Range(0, 2) == 0 ? 1.0f : -1.0f;
  qm::TweenLocalMove(label->transform(), {side * 80, 120, 0}, 0.6f).Easing(qm::Ease::OutQuad);
  qm::TweenFade(text, 0, 0.6f);
  // The delay equals the length of both tweens, so the label goes once it has faded out.
  qm::Destroy(label, 0.6f);
}
