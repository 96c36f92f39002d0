// Every battle scene holds what the director and the bandits need.
#include <gtest/gtest.h>

#include <string>

#include "battle/BattleSceneFixture.h"
#include "framework/LoadSceneManager.h"
#include "framework/GetAssetData.h"
#include "framework/PointManager.h"
#include "platform/world/Layers.h"
#include "platform/world/MotionGraph.h"
#include "scenes/BattleScenes.h"

using qmtest::BattleSceneTest;

// The test first checks the shared assets and that each campaign scene is a known battle scene,
// then loads the battle scenes one by one and compares the director's points with the level table.
// A campaign scene answers only for the levels that map to it, any other scene for all levels
// above 0.
TEST_F(BattleSceneTest, EveryBattleSceneHasTheCoverSpawnPointsAndLevelRowsItNeeds) {
  ASSERT_EQ(game::BattleSceneNames().size(), 22u);
  EXPECT_EQ(qm::Layers::NameOf(11), "Enemy");
  for (int id = 1; id <= 51; ++id) EXPECT_TRUE(qm::Assets::LoadTemplate("GunsPrefab/" + std::to_string(id)).valid()) << id;
  for (const char* kind : {"AKEnemy", "HandGunEnemy"})
    EXPECT_NE(qm::MotionGraph::Load(std::string("EnemyPrefab/Animator/") + kind), nullptr) << kind;
  for (std::string_view campaign : LoadSceneManager::GameScenes) {
    const auto& names = game::BattleSceneNames();
    EXPECT_NE(std::find(names.begin(), names.end(), campaign), names.end()) << campaign;
  }
  Start(Record(1));
  for (const std::string& name : game::BattleSceneNames()) {
    SCOPED_TRACE(name);
    // Seeding again before each load keeps a scene's result independent of the scenes loaded
    // before it.
    qm::Random::Seed(3);
    engine->LoadSceneNow(name);
    Step(2);
    EXPECT_EQ(engine->exceptionCount(), 0);
    // The director is fetched again after each load because it belongs to the loaded scene.
    const EnemyManager& d = Director();
    const size_t covers = d.EnemyPointArray.size();
    EXPECT_TRUE(d.SceneEnemyList.empty() || d.SceneEnemyList.size() == 6u);
    for (const auto& p : d.EnemyPointArray) EXPECT_NE(p->Get<PointManager>(), nullptr);
    const bool campaign = std::find(LoadSceneManager::GameScenes.begin(), LoadSceneManager::GameScenes.end(), name) !=
                          LoadSceneManager::GameScenes.end();
    int rows = 0;
    for (const GameLevelData& row : GetAssetData::Instance->gameLevelPool->gameLevelDatas) {
      if (row.game_level == 0 || (campaign && LoadSceneManager::GameScene(row.game_level) != name)) continue;
      ++rows;
      EXPECT_GE(static_cast<int>(d.EnemyStartPoint.size()), row.StartPoint) << row.game_level;
      // The halving is an integer division, so a level with at least one bandit needs two cover
      // points: a single one gives 0 and fails.
      EXPECT_GE(static_cast<int>(covers) / 2, std::min(row.TotalCount, 1)) << row.game_level;
    }
    // Without a matching row the loop would have checked nothing and passed.
    EXPECT_GT(rows, 0);
  }
}
