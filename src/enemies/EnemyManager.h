// The enemy director of a battle scene: collects the spawn, cover and knife points, turns
// the level's row into a shuffled list of bandit kinds, spawns the first wave, refills
// freed cover points after deaths, counts the deaths, declares the victory and opens the
// result screen two seconds later.
#pragma once

#include <string>
#include <vector>

#include "framework/GameLevelData.h"
#include "platform/io/DateTime.h"
#include "platform/core/Entity.h"
#include "platform/core/Script.h"

class EnemyBase;

class EnemyManager : public qm::Script {
 public:
  // The director of the current battle scene; reads null once its scene is gone.
  static inline qm::Handle<EnemyManager> instance;
  static EnemyManager* GetInstance() { return instance.get(); }

  /* POINTS */
  std::vector<qm::Handle<qm::Entity>> EnemyStartPoint;  // tagged "startPoint"
  std::vector<qm::Handle<qm::Entity>> EnemyPointArray;  // tagged "EnemyPoint", shuffled once
  std::vector<qm::Handle<qm::Entity>> KniefPointArray;  // tagged "KniefEnemyPoint"

  /* SCENE */
  qm::Handle<qm::Entity> ShouLeiParent;    // thrown grenades
  qm::Handle<qm::Entity> FirePointParent;  // flying bandit bullets
  qm::Handle<qm::Entity> EnemyPlane;       // the troop aircraft, inactive unless its level
  bool PlaneCame = false;                  // the aircraft flew in this battle
  std::vector<qm::Handle<qm::Entity>> SceneEnemyList;  // pre-placed scene bandits, six or none

  /* COUNTS */
  bool isDie = false;  // a death armed the refill
  GameLevelData LevelData;
  int TotalCount = 0;       // bandits the director spawns
  int TotalEnemyCount = 0;  // every enemy of the level
  int EnemyCountInWava = 0;
  int StartPoint = -1;      // spawn point used last
  int PlaneEnemyCount = 0;
  int SceneEnemyCount = 0;
  std::vector<std::string> EnemyList;  // the level's shuffled kinds
  int DieEnemyCount = 0;
  qm::DateTime LastEnterTime;
  float CreateTime = 0.5f;  // spacing of first-wave spawns
  int index = 0;            // entry of EnemyList spawned last
  bool isInitFinish = false;

  /* SPAWNING */
  // One bandit of kind `type` at spawn point `pos`.
  void CreatEnemy(const std::string& type, int pos);
  // The same entries in random order (insertion at a uniform place, the engine's random).
  [[nodiscard]] static std::vector<std::string> RandomSortList(const std::vector<std::string>& list);
  // The kinds of a level row in table order, before the shuffle.
  [[nodiscard]] static std::vector<std::string> KindsOf(const GameLevelData& row);
  // The pooled template of a kind; `draw` (0..3) picks among the four field bandits.
  [[nodiscard]] static std::string TemplateFor(const std::string& kind, int draw);
  // The spawn point after `current` in the cycle 0 .. count - 1.
  [[nodiscard]] static int NextStartPoint(int current, int count);
  // Reveals the partner of scene bandit `id` 1.5 s later.
  void ShowSceneEnemy(int id);

  void OnCreate() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void SortArray();
  void ArmAircraft();
  void Init();
  void SetSceneEnemy();
  void Creat();
  void SpawnNext(const std::string& kind);
  bool InTutorialScene() const;
  qm::Routine FirstWave();
  qm::Routine DelayShowSettleMentPanel();
  qm::Routine RevealPartner(int id);
};
