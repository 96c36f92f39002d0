// The powerful gun swapped in and out by the boost flag: its magazine and type, the
// selected gun's back afterwards, and one muzzle display however often twin pistols swap.
#include <gtest/gtest.h>

#include "battle/BattleSceneFixture.h"
#include "battle/WeaponType.h"

using qmtest::BattleSceneTest;

namespace {

// Copies named `name` among the player's guns.
int Copies(Sniper& player, const char* name) {
  int n = 0;
  for (qm::Particles* p : player.GetAllInTree<qm::Particles>(true)) n += p->entity()->name == name;
  return n;
}

}  // namespace

TEST_F(BattleSceneTest, ThePowerfulGunComesAndGoesWithTheBoost) {
  Start(Record(1, 7));  // twin pistols
  Sniper& s = Player();
  ASSERT_EQ(s.CurrentWeapenType, WeaponType::TwinPistols);
  const int magazine = s.allBulletCount;
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    Hud().isClickJiLi = true;
    Step();
    EXPECT_EQ(s.CurrentWeapenType, WeaponType::SubmachineGun);
    EXPECT_EQ(s.bulletCount, 1000);
    EXPECT_EQ(Query("get AllBulletCount")["text"], "/1000");
    EXPECT_FALSE(s.CurrentGun->shownSelf());
    EXPECT_TRUE(s.DaoJuGun->shownSelf());
    Hud().isClickJiLi = false;
    Step();
    EXPECT_EQ(s.CurrentWeapenType, WeaponType::TwinPistols);
    EXPECT_EQ(s.bulletCount, magazine);
    EXPECT_TRUE(s.CurrentGun->shownSelf());
    EXPECT_FALSE(s.DaoJuGun->shownSelf());
    EXPECT_EQ(Copies(s, "QiangKouToShow(Clone)"), 1);
  }
}
