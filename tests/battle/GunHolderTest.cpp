// The weapon controller's operations a scene may bind round the gun holder: the rocket
// launcher taken in hand, the player's fall, the gun put away and a bullet handed back.
#include <gtest/gtest.h>

#include "battle/BattleSceneFixture.h"
#include "battle/WeaponType.h"
#include "framework/ObjectPool.h"

using qmtest::BattleSceneTest;

// Each test calls the weapon controller's operations directly on the player of a started battle
// and checks which of the two holders, gunRoot or DaoJu, is shown, along with the weapon type, the
// camera or the pooled bullet that the call changes.
TEST_F(BattleSceneTest, TheRocketLauncherInHandOnlyAimsWhileHeldAndFiresOnRelease) {
  Start(Record(1, 1));
  Sniper& s = Player();
  s.ChangeHuoJianTong();
  EXPECT_EQ(s.CurrentWeapenType, WeaponType::RocketLauncher);
  EXPECT_FALSE(s.gunRoot->entity()->shownSelf());
  EXPECT_TRUE(s.DaoJu->entity()->shownSelf());
  const int bullets = s.bulletCount;
  HoldFor(40);
  EXPECT_EQ(s.bulletCount, bullets) << "holding only aims";
  EXPECT_EQ(s.CurrentWeapenType, WeaponType::RocketLauncher);
  Release();
  Step();
  EXPECT_EQ(s.CurrentWeapenType, "") << "the release fires the blast and leaves no type";
}

TEST_F(BattleSceneTest, ThePlayersFallPutsTheGunAwayAndTurnsTheCameraDownInOneSecond) {
  Start(Record(1, 1));
  Sniper& s = Player();
  qm::Transform* eye = Camera().transform();
  s.PlayerDie();
  EXPECT_FALSE(s.gunRoot->entity()->shownSelf());
  // Halfway through the turn to -40 the angle must have left 0 and not yet arrived. The wide range
  // of -5 to -35 leaves the easing open.
  StepSeconds(0.5);
  EXPECT_LT(eye->localEulerAsSet().x, -5);
  EXPECT_GT(eye->localEulerAsSet().x, -35);
  // 1.05 s in all, just past the one-second turn.
  StepSeconds(0.55);
  EXPECT_NEAR(eye->localEulerAsSet().x, -40, 1e-3);
  EXPECT_NEAR(eye->localEulerAsSet().y, 0, 1e-3);
  EXPECT_NEAR(eye->localEulerAsSet().z, 0, 1e-3);
}

TEST_F(BattleSceneTest, TheGrenadeThrowPutsOnlyTheGunAwayAndAutoRecycleHandsTheBulletBack) {
  Start(Record(1, 1));
  Sniper& s = Player();
  const std::string type = s.CurrentWeapenType;
  s.ChangeShowLei();
  EXPECT_FALSE(s.gunRoot->entity()->shownSelf());
  EXPECT_FALSE(s.DaoJu->entity()->shownSelf());
  EXPECT_EQ(s.CurrentWeapenType, type);

  s.AutoRecycle();  // no bullet yet: nothing to hand back
  ObjectPool* pool = ObjectPool::Instance();
  qm::Entity* shot = pool->GetObj("bullet2");
  ASSERT_NE(shot, nullptr);
  s.bullet = shot;
  s.AutoRecycle();
  EXPECT_FALSE(shot->shownSelf());
  // Getting the same entity again proves that the bullet went back into the pool and wasn't merely
  // hidden.
  EXPECT_EQ(pool->GetObj("bullet2"), shot);
}
