// The battle's table rules: weapon types by gun, arming by save values, crosshair moves by
// gun.
#include <gtest/gtest.h>

#include <string>

#include "battle/CrosshairStyle.h"
#include "battle/GunArming.h"
#include "battle/WeaponType.h"

namespace {

// These tests call the rule functions with plain values and compare the results with tables,
// without loading a scene. The rules turn a gun number, save values or a collider name into a
// weapon type, table rows, crosshair moves or a hit. Rows that differ in few inputs show which
// input decides the result.
TEST(WeaponTypes, ByGunAndAfterTheBoost) {
  struct Case {
    int gun;
    const char* made;
    const char* afterBoost;
  } cases[] = {
      {1, WeaponType::SubmachineGun, WeaponType::SubmachineGun},
      {7, WeaponType::TwinPistols, WeaponType::TwinPistols},
      {8, WeaponType::Shotgun, WeaponType::Shotgun},
      {16, WeaponType::Shotgun, WeaponType::Shotgun},
      {23, WeaponType::Shotgun, WeaponType::Shotgun},
      {20, WeaponType::SniperRifle, WeaponType::SniperRifle},
      {34, WeaponType::SniperRifle, WeaponType::SniperRifle},
      {45, WeaponType::SniperRifle, WeaponType::SniperRifle},
      {41, WeaponType::GrenadeLauncher, WeaponType::GrenadeLauncher},
      {49, WeaponType::GrenadeLauncher, WeaponType::GrenadeLauncher},
      {50, WeaponType::SubmachineGun, WeaponType::RocketLauncher},
  };
  // Gun 50 is the only row here whose type changes after the boost.
  for (const Case& c : cases) {
    EXPECT_EQ(WeaponType::ForGun(c.gun), c.made) << c.gun;
    EXPECT_EQ(WeaponType::AfterBoost(c.gun), c.afterBoost) << c.gun;
  }
}

TEST(GunArming, ModelAndRowsBySaveValues) {
  struct Case {
    int selectGun, maxGunLevel, nowLevel;
    bool tutorialDone;
    int model, statsRow, powerfulAttackRow;
  } cases[] = {
      {30, 25, 5, true, 25, 30, 25},  // the model is capped, the stats are the selected gun's
      {12, 40, 5, true, 12, 12, 40},
      {12, 40, 0, false, 19, 10, 1},  // before the tutorial: the beginner gun, whatever is selected
      {50, 50, 9, true, 50, 50, 50},
  };
  // The tutorial flag decides the model and the stats row, while the powerful attack's row depends
  // on the level: at level 0 it is row 1, otherwise the row of the highest gun level.
  for (const Case& c : cases) {
    EXPECT_EQ(GunArming::ModelId(c.selectGun, c.maxGunLevel, c.tutorialDone), c.model);
    EXPECT_EQ(GunArming::StatsRowId(c.selectGun, c.tutorialDone), c.statsRow);
    EXPECT_EQ(GunArming::PowerfulAttackRowId(c.nowLevel, c.maxGunLevel), c.powerfulAttackRow);
  }
}

TEST(GunArming, RowsAreFoundByIdNotByPlace) {
  GunTypePool pool;
  // The ids are stored out of order on purpose for the lookup. Taking the place id - 1 would
  // return attack 30 for id 1 and 20 for id 3, so both checks below would fail.
  for (int id : {3, 1, 2}) {
    GunTypeData row;
    row.id = id;
    row.attack = static_cast<float>(id * 10);
    pool.gunTypeDatas.push_back(row);
  }
  ASSERT_NE(GunArming::Row(pool, 1), nullptr);
  EXPECT_EQ(GunArming::Row(pool, 1)->attack, 10);
  EXPECT_EQ(GunArming::Row(pool, 3)->attack, 30);
  // An unknown id gives null, so a caller has to check the result before using the row.
  EXPECT_EQ(GunArming::Row(pool, 4), nullptr);
}

TEST(CrosshairStyle, MarkerKickAndSettleByGun) {
  using CrosshairStyle::Gun;
  // Marker distance and settle time change together in these rows, 29 with 0.4 s and 50 with 1.0
  // s, but the kick varies on its own: gun 5 has the short settle with the slow kick, gun 11 the
  // reverse. The powerful gun and the tutorial level override the gun number, as guns 3 and 9 show
  // by appearing twice.
  struct Case {
    Gun gun;
    float marker, kick;
    qm::Ease kickEase;
    float settle;
  } cases[] = {
      {{5, false, 1}, 29, 0.05f, qm::Ease::OutSine, 0.4f},
      {{11, false, 1}, 50, 0.01f, qm::Ease::OutElastic, 1.0f},
      {{9, false, 1}, 29, 0.01f, qm::Ease::OutElastic, 0.4f},
      {{8, false, 1}, 50, 0.05f, qm::Ease::OutSine, 1.0f},
      {{3, false, 1}, 29, 0.01f, qm::Ease::OutElastic, 0.4f},
      {{3, true, 1}, 50, 0.05f, qm::Ease::OutSine, 1.0f},   // the powerful gun
      {{9, false, 0}, 50, 0.05f, qm::Ease::OutSine, 1.0f},  // the tutorial level
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.gun.selectGun);
    EXPECT_EQ(CrosshairStyle::HitMarkerDistance(c.gun), c.marker);
    EXPECT_FLOAT_EQ(CrosshairStyle::Kick(c.gun).duration, c.kick);
    EXPECT_EQ(CrosshairStyle::Kick(c.gun).ease, c.kickEase);
    EXPECT_FLOAT_EQ(CrosshairStyle::Settle(c.gun).duration, c.settle);
    // The settle's ease is the same for every row; only its duration depends on the gun.
    EXPECT_EQ(CrosshairStyle::Settle(c.gun).ease, qm::Ease::OutQuint);
  }
}

}  // namespace

#include "battle/HitRule.h"

namespace {

// The collider's name alone decides between head and body. A head multiplies the attack by three
// without rounding, so 0.5 becomes 1.5, and gives type 0; other names keep the attack and give
// type 1. A different letter case is enough to lose the bonus: "Bip001 head" with attack 10 stays
// at 10.
TEST(HitRule, HeadTakesTripleAndCountsAsHeadshot) {
  struct Case {
    const char* collider;
    float attack;
    HitRule::HitCall want;
  } cases[] = {
      {"Bip001 Head", 40, {120, 0, true}},
      {"Bip001 Spine", 40, {40, 1, false}},
      {"Bip001 head", 10, {10, 1, false}},  // names are exact
      {"Bip001 Head", 0.5f, {1.5f, 0, true}},
  };
  for (const Case& c : cases) {
    const HitRule::HitCall got = HitRule::ForCollider(c.collider, c.attack);
    EXPECT_FLOAT_EQ(got.attack, c.want.attack) << c.collider;
    EXPECT_EQ(got.type, c.want.type) << c.collider;
    EXPECT_EQ(got.isHead, c.want.isHead) << c.collider;
  }
}

}  // namespace
