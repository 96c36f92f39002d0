// The battle's blasts and props on a prepared "Level1": the launcher's blast by the gun in
// hand, the exploding barrel shot by the player, cover that breaks, and the self-recycling
// bandit bullet.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/BanditTarget.h"
#include "battle/BattleSceneFixture.h"
#include "battle/Bullet.h"
#include "battle/ExplosiveBarrelScript.h"
#include "battle/WeaponType.h"
#include "battle/YanTiManager.h"
#include "framework/ObjectPool.h"
#include "framework/PointManager.h"
#include "platform/world/Body.h"
#include "scenes/BattleTemplates.h"
#include "scenes/WorldBuild.h"

using qmtest::BattleSceneTest;

namespace {

constexpr int kEnemyLayer = 11;

// A bandit stand-in with two body colliders, so a blast that reached it through each
// collider would count twice.
class Dummy : public BanditTarget {
 public:
  std::vector<float> hits;
  void Hit(float attack, int, bool) override { hits.push_back(attack); }
};

// The parts carry the tag and the layer, while the script that takes the hit sits on their root.
// With a radius of 0.3 they span heights 0.2 to 0.8 and 1.0 to 1.6, so they are two separate
// colliders on one bandit.
Dummy* MakeDummy(qm::Vec3 at) {
  qm::Entity* root = game::world::Node("Dummy", nullptr, at);
  auto* dummy = root->Add<Dummy>();
  for (float y : {0.5f, 1.3f}) {
    qm::Entity* part = game::world::Ball("Part", root->transform(), {0, y, 0}, 0.3f, qm::Color(1, 1, 1));
    part->tag = "Target";
    part->layer = kEnemyLayer;
  }
  return dummy;
}

}  // namespace

class Props : public BattleSceneTest {
 protected:
  void Blast(qm::Vec3 at) {
    qm::Entity* fx = qm::CloneTemplate(qm::Assets::LoadTemplate("Prefabs/爆炸"));
    fx->transform()->SetPosition(at);
  }
};

TEST_F(Props, TheLauncherBlastHitsEachBanditInItsRadiusOnceByTheGunInHand) {
  struct Case {
    int selected, best;
    float attack;
    bool farHit;  // the bandit 5.5 units away: only the radius of 7 reaches it
  } cases[] = {
      {49, 50, 140, true},
      {41, 50, 89, false},
      {49, 41, 89, false},  // gun 49 selected but 41 the best owned: 41 is in hand
      {10, 50, 40, false},  // any other gun keeps the template's attack
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.selected);
    Start(Record(1, 1));
    // Written after Start, so the scene is built with the guns of Record(1, 1) and the blast has
    // to read the case's numbers from the live record.
    SaveDataCom::Instance().SelectGun = c.selected;
    SaveDataCom::Instance().MaxGunLevel = c.best;
    const qm::Vec3 at{30, 0, -20};  // clear of the scene
    Dummy* nearBy = MakeDummy(at + qm::Vec3(2.5f, 0, 0));
    Dummy* farOff = MakeDummy(at + qm::Vec3(0, 0, 5.5f));
    Blast(at);
    // The second step gives the blast a chance to strike again, which the count of exactly one hit
    // rules out.
    Step(2);
    ASSERT_EQ(nearBy->hits.size(), 1u);
    EXPECT_FLOAT_EQ(nearBy->hits[0], c.attack);
    EXPECT_EQ(farOff->hits.size(), c.farHit ? 1u : 0u);
    StepSeconds(1);
    EXPECT_EQ(qm::Entity::Find("爆炸(Clone)"), nullptr) << "the blast removes itself after 1 s";
  }
}

TEST_F(Props, AShotBarrelExplodesOnceAndHitsEveryBanditBesideItOnce) {
  Start(Record(1, 1));
  qm::Entity* barrel = game::ExplosiveBarrel(nullptr, {0, 0.55f, 6});
  // The barrel removes itself in the blast, so the raw pointer must not be used after that. The
  // handle turns false instead.
  qm::Handle<qm::Entity> alive(barrel);
  Dummy* left = MakeDummy({-2, 0, 7});
  Dummy* right = MakeDummy({2.5f, 0, 6.5f});
  Dummy* beyond = MakeDummy({8, 0, 6});
  qm::Entity* loose = game::LooseProp("Loose", nullptr, {0, 0.5f, 9}, {0.5f, 1, 0.5f}, "Props/OilDrum");
  qm::Entity* fixed = game::world::Block("Fixed", nullptr, {-3, 0.5f, 9}, {0.5f, 1, 0.5f}, qm::Color(1, 1, 1));
  fixed->Add<qm::Body>();
  // Falling bodies have a speed of their own. Once they lie still, the speeds read at the end come
  // from the blast.
  Step(20);  // the props settle on the ground
  Sniper& s = Player();
  s.CurrentWeapenType = WeaponType::SubmachineGun;
  AimAt(barrel->transform()->position());
  Step();
  s.AutoFires(0);
  Step();
  s.AutoFires(0);  // a second shot before the blast changes nothing
  StepSeconds(0.3);
  EXPECT_FALSE(alive) << "the barrel is gone after its blast";
  for (Dummy* d : {left, right}) {
    ASSERT_EQ(d->hits.size(), 1u);
    EXPECT_FLOAT_EQ(d->hits[0], ExplosiveBarrelScript::kDamage);
  }
  EXPECT_TRUE(beyond->hits.empty());
  EXPECT_NE(qm::Entity::Find("OilDrumBroken(Clone)"), nullptr);
  EXPECT_GT(loose->Get<qm::Body>()->velocity.magnitude(), 1) << "layer OilDrumDestroy is pushed";
  EXPECT_LT(fixed->Get<qm::Body>()->velocity.magnitude(), 0.1f) << "other layers are not";
}

TEST_F(Props, CoverBreaksAtTheShotThatEmptiesItsTwentyHitPoints) {
  Start(Record(1, 1));
  qm::Entity* point = game::world::Node("EnemyPoint", nullptr, {0, 0, 7});
  // The point is given to the sandbags only. When they break, it must change from Left to Center.
  point->Add<PointManager>()->CurrentType = PointType::Left;
  qm::Entity* bags = game::CoverProp(game::CoverKind::Sandbags, nullptr, {-1.5f, 0.5f, 6}, {2, 1, 1}, point);
  qm::Entity* crate = game::CoverProp(game::CoverKind::Crate, nullptr, {1.5f, 0.5f, 6}, {1, 1, 1}, nullptr);
  // Stands about 0.76 units from the crate's centre, inside the one unit its break reaches.
  qm::Entity* piece = game::world::Block("Piece", nullptr, {1.5f, 0.2f, 6.7f}, {0.3f, 0.3f, 0.3f}, qm::Color(1, 1, 1), false);
  auto* pieceBody = piece->Add<qm::Body>();
  Step(20);
  Sniper& s = Player();
  s.CurrentWeapenType = WeaponType::SubmachineGun;
  // Two shots break a cover of 20 hit points: 20 - 12 leaves 8, and the second 12 takes more than
  // that.
  s.bulletAttack = 12;
  for (qm::Entity* cover : {bags, crate}) {
    AimAt(cover->transform()->position());
    Step();
    s.AutoFires(0);
    Step();
    EXPECT_FALSE(cover->Get<YanTiManager>()->isHide) << "8 hit points left";
    s.AutoFires(0);
    Step();
    EXPECT_TRUE(cover->Get<YanTiManager>()->isHide);
  }
  EXPECT_FALSE(bags->shownSelf());
  EXPECT_EQ(point->Get<PointManager>()->CurrentType, PointType::Center);
  // A broken crate stays switched on and shrinks to scale 0, while the sandbags are switched off,
  // so shownSelf alone doesn't tell that a crate is broken.
  EXPECT_TRUE(crate->shownSelf());
  EXPECT_FLOAT_EQ(crate->transform()->localScale().x, 0);
  EXPECT_NE(qm::Entity::Find("xiangzisui(Clone)"), nullptr);
  EXPECT_NE(qm::Entity::Find("yantisui(Clone)"), nullptr);
  Step(2);
  EXPECT_GT(pieceBody->velocity.magnitude(), 0.1f) << "the crate's break pushes a body within 1 unit";
  // Together with the steps since the crate broke this passes the 2.5 s its debris lasts.
  StepSeconds(2.6);
  EXPECT_EQ(qm::Entity::Find("xiangzisui(Clone)"), nullptr) << "crate debris goes after 2.5 s";
  EXPECT_EQ(qm::Entity::Find("yantisui(Clone)"), nullptr);
  s.AutoFires(0);  // further hits on the broken crate change nothing
  Step();
  EXPECT_TRUE(crate->Get<YanTiManager>()->isHide);
}

TEST_F(Props, APooledBanditBulletLivesHalfASecondFromEachHandOut) {
  Start(Record(1, 1));
  ObjectPool* pool = ObjectPool::Instance();
  qm::Entity* bullet = pool->GetObj("bullet2");
  ASSERT_NE(bullet->Get<Bullet>(), nullptr);
  StepSeconds(0.3);
  pool->RecycleObj(bullet);  // handed back early, by its flight
  ASSERT_EQ(pool->GetObj("bullet2"), bullet);
  // 0.75 s after the first hand-out but 0.45 s after the second, so a count that went on from the
  // first would have hidden the bullet by now. The 0.1 s below brings the second count to 0.55 s,
  // past its half second.
  StepSeconds(0.45);
  EXPECT_TRUE(bullet->shownSelf()) << "its count started again from 0";
  StepSeconds(0.1);
  EXPECT_FALSE(bullet->shownSelf());
}
