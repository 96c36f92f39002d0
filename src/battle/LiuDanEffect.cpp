#include "battle/LiuDanEffect.h"

#include "battle/AreaDamage.h"
#include "battle/GunArming.h"
#include "framework/SaveDataCom.h"
#include "platform/Engine.h"

namespace {
constexpr float kLifetime = 1;
}

float LiuDanEffect::RadiusFor(int gun) { return gun == 49 ? 7.0f : 4.0f; }

float LiuDanEffect::AttackFor(int gun, float templateAttack) {
  if (gun == 41) return 89;
  if (gun == 49) return 140;
  return templateAttack;
}

void LiuDanEffect::Start() {
  const SaveDataCom& save = SaveDataCom::Instance();
  // The launcher in hand is the armed model: the selected gun capped by the best owned.
  const int gun = GunArming::ModelId(save.SelectGun, save.MaxGunLevel, save.XinShouLevel == 1);
  explosionR = RadiusFor(gun);
  attack = AttackFor(gun, attack);
  AreaDamage::HitBanditsOnce(transform()->position(), explosionR, attack);
  qm::Destroy(entity(), kLifetime);
}
