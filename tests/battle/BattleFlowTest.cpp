// The battle on "Level1" with a fixed seed, played through the driver: the first wave,
// kills by the sniper rifle and the scope, the reload, the bandits' fire on the player's
// hit points, the victory and the result screen, and the drag to aim.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "battle/BattleSceneFixture.h"
#include "enemies/HandGunEnemy.h"
#include "framework/PanelManager.h"
#include "framework/PointManager.h"
#include "platform/world/MotionPlayer.h"

using qmtest::BattleSceneTest;

using BattleFlow = BattleSceneTest;

TEST_F(BattleFlow, TheSeededFirstWaveSpawnsOneBanditPerHalfSecondAtThePointsInTurn) {
  Start(Record(1));
  EnemyManager& d = Director();
  ASSERT_EQ(d.TotalCount, 5);
  ASSERT_EQ(d.EnemyCountInWava, 5);  // 16 cover points, capped by the level's 5
  ASSERT_EQ(d.EnemyList.size(), 5u);
  std::vector<int> spawnFrames;
  size_t seen = Bandits().size();
  EXPECT_EQ(seen, 1u);  // the first at once
  for (int frame = 1; frame <= 200; ++frame) {
    Step();
    if (Bandits().size() != seen) {
      seen = Bandits().size();
      spawnFrames.push_back(frame);
    }
  }
  ASSERT_EQ(spawnFrames.size(), 4u);
  for (size_t i = 0; i < spawnFrames.size(); ++i) EXPECT_NEAR(spawnFrames[i], 30.0 * (i + 1), 1.0) << i;
  // Spawn points 0, 1, 0, 1, 0 (the level uses two).
  EXPECT_EQ(d.EnemyStartPoint[0]->transform()->childCount(), 3);
  EXPECT_EQ(d.EnemyStartPoint[1]->transform()->childCount(), 2);
  EXPECT_EQ(d.EnemyStartPoint[2]->transform()->childCount(), 0);
  // The kinds are the shuffled list, in spawn order.
  std::map<std::string, int> kinds;
  for (const std::string& k : d.EnemyList) ++kinds[k];
  EXPECT_EQ(kinds["AKEnemy"], 4);
  EXPECT_EQ(kinds["HandGunEnemy"], 1);
  int pistols = 0;
  for (EnemyBase* b : Bandits()) pistols += dynamic_cast<HandGunEnemy*>(b) != nullptr;
  EXPECT_EQ(pistols, 1);
  // The same seed gives the same order.
  const std::vector<std::string> first = d.EnemyList;
  Start(Record(1));
  EXPECT_EQ(Director().EnemyList, first);
}

TEST_F(BattleFlow, AHeadshotKillCountsPosesSinksAndGoesBackToThePool) {
  Start(Record(1, 20));
  EnemyBase* b = AimAtAHead();
  ASSERT_NE(b, nullptr);
  qm::Handle<EnemyBase> bandit(b);
  qm::Entity* host = b->transform()->parent()->entity();
  SnipeAt(b);
  ASSERT_TRUE(bandit->IsDie);
  EXPECT_EQ(bandit->DieState, EnemyBase::DieType::HeadDie);
  EXPECT_EQ(Director().DieEnemyCount, 1);
  EXPECT_EQ(Player().BaoTouCount, 1);
  Step();
  EXPECT_EQ(Query("get Canvas/MainUI/Corpse/bg/CorpseMessage/number")["text"].get<std::string>().find("/5)") != std::string::npos, true);
  EXPECT_NE(Query("get Canvas/MainUI/Corpse/bg/CorpseMessage/number")["text"].get<std::string>().find(">1</size>/5)"),
            std::string::npos);
  EXPECT_FLOAT_EQ(bandit->Get<qm::MotionPlayer>()->number("DiePos"), 0);
  for (qm::Collider* c : bandit->GetAllInTree<qm::Collider>(true)) EXPECT_EQ(c->entity()->layer, 0);
  EXPECT_EQ(SavedFile()["KillZombieNum"], 1);
  // The sink starts after 1.8 s and takes 3 s; then the host is free in the pool.
  StepSeconds(2.5);
  ASSERT_TRUE(bandit);
  EXPECT_LT(bandit->transform()->localPosition().y, -0.1f);
  EXPECT_TRUE(host->shownSelf());
  StepSeconds(3);
  EXPECT_FALSE(host->shownSelf());
  EXPECT_FALSE(bandit);  // the behaviour is gone; the next spawn adds a fresh one
  EXPECT_EQ(host->transform()->Find("SKIN")->localPosition().y, 0);
}

TEST_F(BattleFlow, TheScopeZoomsAt600DegreesASecondAtHalfSpeedAndHidesTheGun) {
  Start(Record(1, 20));
  qm::Camera& cam = Camera();
  const float initFov = cam.fieldOfView;
  ASSERT_EQ(Player().gunBehaviour->GetJvJiOpen(), 1);
  Hold(qm::TouchPhase::Began);  // a full-speed frame, then half speed
  EXPECT_FLOAT_EQ(cam.fieldOfView, initFov - 600.0f / 60);
  EXPECT_FLOAT_EQ(qm::Time::Scale(), 0.5f);
  Hold();
  EXPECT_FLOAT_EQ(cam.fieldOfView, initFov - 600.0f / 60 - 300.0f / 60);
  EXPECT_FALSE(cam.Draws(9));
  for (int i = 0; i < 60; ++i) Hold();
  EXPECT_GE(cam.fieldOfView, initFov / 8);
  EXPECT_LT(cam.fieldOfView, initFov / 8 + 300.0f / 60);
  // A pause during the zoom holds.
  GameManager::MyPauseGame();
  Hold();
  EXPECT_EQ(qm::Time::Scale(), 0);
  GameManager::MyResumeGame();
  // Release: no bandit in the centre, no shot; the view zooms out and time runs again.
  const int bullets = Player().bulletCount;
  Release();
  StepSeconds(0.5);
  EXPECT_EQ(Player().bulletCount, bullets);
  EXPECT_LE(cam.fieldOfView, initFov);
  EXPECT_GT(cam.fieldOfView, initFov - 600.0f / 60);
  EXPECT_FLOAT_EQ(qm::Time::Scale(), 1);
  EXPECT_TRUE(cam.Draws(9));
}

TEST_F(BattleFlow, TheReloadButtonRefillsTheMagazineAfterTheClip) {
  Start(Record(1, 20));
  EnemyBase* b = AimAtAHead();
  ASSERT_NE(b, nullptr);
  SnipeAt(b);
  EXPECT_EQ(Query("get CurrentBulletCount")["text"], "4");
  EXPECT_EQ(Query("get AllBulletCount")["text"], "/5");
  StepSeconds(1.1);
  Drive("tap ReloadBullet");
  Step();
  EXPECT_TRUE(Player().gunBehaviour->InReloadState());
  EXPECT_EQ(Player().gunBehaviour->GetIsReload(), 1);
  // A second press during the clip does nothing.
  Drive("tap ReloadBullet");
  StepSeconds(1.3);
  EXPECT_EQ(Player().gunBehaviour->GetIsReload(), 0);
  EXPECT_FALSE(Player().isReload1);
  EXPECT_EQ(Player().bulletCount, 5);
  EXPECT_EQ(Query("get CurrentBulletCount")["text"], "5");
  EXPECT_FALSE(Player().gunBehaviour->InReloadState());
}

TEST_F(BattleFlow, EveryThirdBanditBulletCostsTheKindsAttack) {
  Start(Record(1));
  std::map<const EnemyBase*, int> lastCount;
  float expected = 0;
  for (int frame = 0; frame < 20 * 60; ++frame) {
    Step();
    for (EnemyBase* b : Bandits()) {
      auto* f = dynamic_cast<FiringBandit*>(b);
      const int before = lastCount[b];
      if (before == 2 && f->FireBulletCount == 0) expected += f->Attack;
      lastCount[b] = f->FireBulletCount;
    }
  }
  ASSERT_GT(expected, 0);
  EXPECT_FLOAT_EQ(GameManager::Instance->PlayerHp(), 300 - expected);
  const float hp = GameManager::Instance->PlayerHp();
  EXPECT_EQ(Query("get PlayerBloodText")["text"], std::to_string(static_cast<int>(hp)));
}

TEST_F(BattleFlow, TheLastDeathWinsAndTheResultScreenIsAskedForTwoSecondsLater) {
  Start(Record(1, 20));
  for (int kill = 0; kill < 5; ++kill) {
    EnemyBase* b = AimAtAHead(20);
    ASSERT_NE(b, nullptr) << kill;
    SnipeAt(b);
    ASSERT_TRUE(b->IsDie) << kill;
    if (kill < 4) {
      EXPECT_FALSE(GameManager::Instance->IsVictory);
      StepSeconds(1.0);  // the rifle's interval
    }
  }
  Step();
  EXPECT_TRUE(GameManager::Instance->IsVictory);
  EXPECT_EQ(Director().DieEnemyCount, 0);
  EXPECT_NE(Query("get Canvas/MainUI/Corpse/bg/CorpseMessage/number")["text"].get<std::string>().find(">5</size>/5)"),
            std::string::npos);
  StepSeconds(1.9);
  EXPECT_EQ(SaveDataCom::Instance().NowLevel, 1);
  EXPECT_TRUE(PanelManager::Instance()->panelBases.empty());
  StepSeconds(0.2);
  EXPECT_EQ(SaveDataCom::Instance().NowLevel, 2);
  const auto& stack = PanelManager::Instance()->panelBases;
  ASSERT_EQ(stack.size(), 1u);
  EXPECT_EQ(stack[0]->entity()->name, "SettleMentPanel(Clone)");
}

TEST_F(BattleFlow, TwoFingersTurnTheViewOnlyWhenOneMovesAndLiftingOneDoesNotJump) {
  Start(Record(1));
  qm::Transform* view = Player().transform();
  Drive("touch 0 Began 500 900 1 Began 700 900");
  const qm::Vec3 start = view->localEulerAngles();
  Drive("touch 0 Moved 520 900 1 Moved 720 900");
  EXPECT_EQ(view->localEulerAngles().y, start.y);  // both moved: no turn
  Drive("touch 0 Stationary 520 900 1 Moved 740 900");
  EXPECT_NEAR(view->localEulerAngles().y - start.y, 20 * 0.5f * 0.4f, 1e-3f);  // half the travel × 0.4
  const float turned = view->localEulerAngles().y;
  // Finger 0 lifts; finger 1 stays where it is, now as the only touch.
  Drive("touch 0 Ended 520 900 1 Stationary 740 900");
  Drive("touch 1 Stationary 740 900");
  EXPECT_NEAR(view->localEulerAngles().y, turned, 1e-3f);
  Drive("touch 1 Moved 750 900");
  EXPECT_NEAR(view->localEulerAngles().y - turned, 10 * 0.5f * 0.4f, 1e-3f);
  // Dragging up looks up; the pitch limit holds.
  for (int i = 0; i < 40; ++i) Drive("touch 1 Moved 750 " + std::to_string(900 + 40 * (i + 1)));
  EXPECT_FLOAT_EQ(Sniper::ClampAngle(view->localEulerAngles().x, -90, 90), Player().Ydown);
}
