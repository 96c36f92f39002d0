// What one shot does by weapon type: head and body hits, the shotgun's five rays, the
// grenade launcher's blast, dead bandits and colliders without a bandit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/BanditTarget.h"
#include "battle/BattleSceneFixture.h"
#include "battle/WeaponType.h"
#include "platform/device/AndroidBridge.h"
#include "scenes/WorldBuild.h"

using qmtest::BattleSceneTest;

namespace {

// A target that records the hits it takes and dies at 0.
class Recorder : public BanditTarget {
 public:
  struct Call {
    float attack;
    int type;
    bool isHead;
  };
  std::vector<Call> calls;
  float hp = 1000;
  void Hit(float attack, int type, bool isHead) override {
    calls.push_back({attack, type, isHead});
    hp -= attack;
    if (hp <= 0) IsDie = true;
  }
};

}  // namespace

class ShotDamage : public BattleSceneTest {
 protected:
  void SetUp() override {
    BattleSceneTest::SetUp();
    Start(Record(1));
    // A wide target 6 m ahead: a head above a body broad enough for every shotgun ray.
    qm::Entity* target = game::world::Node("Dummy", nullptr, {0, 0, 6});
    recorder = target->Add<Recorder>();
    head = game::world::Ball("Bip001 Head", target->transform(), {0, 2.6f, 0}, 0.2f, qm::Color(1, 1, 1));
    body = game::world::Block("Bip001 Spine", target->transform(), {0, 1.3f, 0}, {3, 1.6f, 0.4f}, qm::Color(1, 1, 1));
    head->tag = body->tag = "Target";
    head->layer = body->layer = 11;
    scenery = game::world::Block("Sign", nullptr, {0, 1.6f, 4}, {0.3f, 0.3f, 0.1f}, qm::Color(1, 1, 1));
    scenery->tag = "Target";  // tagged, but no bandit above it
    scenery->SetShown(false);
  }
  // Arms `type` with `attack`, aims at `at` and resolves one shot.
  void Shoot(const char* type, float attack, qm::Entity* at) {
    Sniper& s = Player();
    s.CurrentWeapenType = type;
    s.bulletAttack = attack;
    s.shotRange = 100;
    AimAt(at->transform()->position());
    Step();
    s.AutoFires(0);
  }
  Recorder* recorder = nullptr;
  qm::Entity* head = nullptr;
  qm::Entity* body = nullptr;
  qm::Entity* scenery = nullptr;
};

TEST_F(ShotDamage, ByWeaponTypeAndPartHit) {
  struct Case {
    const char* type;
    bool atHead;
    size_t calls;
    float attack;
    int hitType;
  } cases[] = {
      {WeaponType::SniperRifle, true, 1, 120, 0},   // 40 × 3 on the head
      {WeaponType::SniperRifle, false, 1, 40, 1},
      {WeaponType::SubmachineGun, true, 1, 120, 0},
      {"", false, 1, 40, 1},                        // no type fires like the submachine gun
      {WeaponType::Shotgun, false, 5, 40, 1},       // five rays on one body
      {WeaponType::GrenadeLauncher, false, 1, 40, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.type) + (c.atHead ? " head" : " body"));
    recorder->calls.clear();
    recorder->hp = 1000;
    recorder->IsDie = false;
    Shoot(c.type, 40, c.atHead ? head : body);
    ASSERT_EQ(recorder->calls.size(), c.calls);
    for (const Recorder::Call& call : recorder->calls) {
      EXPECT_FLOAT_EQ(call.attack, c.attack);
      EXPECT_EQ(call.type, c.hitType);
      EXPECT_EQ(call.isHead, c.hitType == 0);
    }
  }
}

TEST_F(ShotDamage, ShotgunRaysStopOnceTheBanditIsDeadAndDeadBanditsAbsorbShots) {
  recorder->hp = 50;  // dies on the second ray
  Shoot(WeaponType::Shotgun, 40, body);
  EXPECT_EQ(recorder->calls.size(), 2u);
  recorder->calls.clear();
  Shoot(WeaponType::SubmachineGun, 40, body);
  EXPECT_TRUE(recorder->calls.empty());
}

TEST_F(ShotDamage, TheGrenadeLauncherLeavesItsBlastAtTheHit) {
  Shoot(WeaponType::GrenadeLauncher, 40, body);
  qm::Entity* blast = qm::Entity::Find("爆炸(Clone)");
  ASSERT_NE(blast, nullptr);
  EXPECT_NEAR(blast->transform()->position().z, 6 - 0.2f, 0.05f);
  EXPECT_FLOAT_EQ(blast->transform()->localScale().x, 0.05f);
}

TEST_F(ShotDamage, ATaggedColliderWithoutABanditIsScenery) {
  scenery->SetShown(true);
  Hud().isFireEnemy = true;
  const int bullets = Player().bulletCount;
  Shoot(WeaponType::SubmachineGun, 40, scenery);
  EXPECT_TRUE(recorder->calls.empty());
  EXPECT_FALSE(Hud().isFireEnemy);  // the hit marker goes off as on any scenery
  EXPECT_EQ(Player().bulletCount, bullets - 1);
}

TEST_F(ShotDamage, EveryShotVibratesUnlessVibrationIsMuted) {
  qm::VibratorBridge* bridge = qm::VibratorBridge::GetInstance("Player");
  const int before = bridge->calls();
  Shoot(WeaponType::SubmachineGun, 40, body);
  EXPECT_EQ(bridge->calls(), before + 1);
  EXPECT_EQ(bridge->lastPattern(), (std::vector<int64_t>{0, 10}));
  SaveDataCom::Instance().MuteVibrate = true;
  Shoot(WeaponType::SubmachineGun, 40, body);
  EXPECT_EQ(bridge->calls(), before + 1);
}

// The twin-barrel shot a scene may bind: a trail from each fire point flies to the centre
// ray's hit and goes back to the pool, the bandit takes one body hit, two bullets go.
TEST_F(ShotDamage, TheTwinBarrelShotSendsBothTrailsToTheHitAndSpendsTwoBullets) {
  Sniper& s = Player();
  s.bulletAttack = 40;
  s.firePoint2 = game::world::Node("SecondBarrel", s.transform(), {0.3f, -0.2f, 0.6f})->transform();
  AimAt(body->transform()->position());
  Step();
  const int bullets = s.bulletCount;
  const qm::Vec3 starts[] = {s.bulletMessage ? s.firePoint->ToWorldPoint(s.bulletMessage->localPosition())
                                             : s.firePoint->position(),
                             s.firePoint2->position()};
  s.FireShuangChongFeng();

  ASSERT_EQ(recorder->calls.size(), 1u);
  EXPECT_FLOAT_EQ(recorder->calls[0].attack, 40);
  EXPECT_EQ(recorder->calls[0].type, 1);
  EXPECT_EQ(s.bulletCount, bullets - 2);
  EXPECT_TRUE(s.KaiHuoEffect->GetInTree<qm::Particles>(true)->isPlaying());
  qm::Transform* pool = qm::Ensure(qm::Entity::Find("BulletPool"))->transform();
  qm::Entity* trails[] = {qm::Entity::Find("子弹拖尾1"), qm::Entity::Find("子弹拖尾2")};
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    ASSERT_NE(trails[i], nullptr);
    EXPECT_EQ(trails[i]->transform()->parent(), pool);
    EXPECT_LT(qm::Vec3::Distance(trails[i]->transform()->position(), starts[i]), 1e-3f);
  }
  StepSeconds(0.1);
  for (qm::Entity* trail : trails) {
    EXPECT_FALSE(trail->shownSelf()) << "handed back to the pool";
    EXPECT_NEAR(trail->transform()->position().z, 6 - 0.2f, 0.01f) << "at the body's face";
  }
  s.FireShuangChongFeng();
  EXPECT_TRUE(trails[0]->shownSelf()) << "the pool hands the same trail out again";
}

TEST_F(ShotDamage, AShieldHitLeavesItsEffectUnderParticleFacingTheShotForHalfASecond) {
  AimAt(body->transform()->position());
  Step();
  Sniper& s = Player();
  const auto hit = qm::Collisions::CastRay(s.ray, 100, s.layer);
  ASSERT_TRUE(hit);
  s.HitDunPaiEffect(s.ray, *hit);
  qm::Entity* fx = qm::Entity::Find("PlaneExplose");
  ASSERT_NE(fx, nullptr);
  EXPECT_EQ(fx->transform()->parent(), qm::Ensure(qm::Entity::Find("Particle"))->transform());
  EXPECT_LT(qm::Vec3::Distance(fx->transform()->position(), hit->point), 1e-3f);
  EXPECT_LT(qm::Vec3::Dot(fx->transform()->forward(), s.ray.direction), -0.999f) << "looking back along the ray";
  StepSeconds(0.6);
  EXPECT_FALSE(fx->shownSelf());
  s.HitDunPaiEffect(s.ray, *hit);
  EXPECT_TRUE(fx->shownSelf()) << "the pool hands the same effect out again";
}
