// One battle frame with a full first wave of 20 bandits at their cover, firing: the
// director, the bandits' state machines and walks, the weapon controller with a finger
// held, the HUD and the crosshair tweens; then the same with the troop aircraft, the drone
// and a grenade in flight. Target: under 50 microseconds per frame.
#include <benchmark/benchmark.h>

#include "FullBoard.h"
#include "battle/UIManager.h"
#include "enemies/FiringBandit.h"
#include "enemies/EnemyManager.h"
#include "enemies/EnemyPlane.h"
#include "enemies/KniefEnemy.h"
#include "enemies/PlaneEnemy.h"
#include "enemies/parabola.h"
#include "framework/GameManager.h"
#include "platform/Engine.h"
#include "platform/core/EngineCore.h"
#include "platform/core/Random.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "scenes/GameSetup.h"

namespace {

// Bandits settled: firing or waiting at their cover, stabbing at a knife point, or waiting
// for a knife point to free. Reads the bandits' own list, not a walk over the scene.
int AtCover() {
  int n = 0;
  for (EnemyBase* b : EnemyBase::InScene()) {
    const auto* firing = dynamic_cast<FiringBandit*>(b);
    n += b->state == EnemyBase::EnemyState::Attack ||
         (firing && b->state == EnemyBase::EnemyState::Move && firing->time1 > 0) ||
         (dynamic_cast<KniefEnemy*>(b) && b->state == EnemyBase::EnemyState::Wait);
  }
  return n;
}

// The record both frames start from: level 120 (20 bandits) on "korvel", gun 12.
SaveDataCom WaveRecord() {
  SaveDataCom record = bench::FullBoardRecord();
  record.XinShouLevel = 1;
  record.NowLevel = 120;  // 20 bandits
  record.SelectGun = 12;
  record.MuteEffect = true;
  return record;
}

void LoadWave(qm::Engine& engine, const SaveDataCom& record) {
  game::RegisterGame();
  bench::WriteSave(record);
  qm::Random::Seed(11);
  engine.LoadSceneNow("korvel");
}

void BM_BattleFrameFullWave(benchmark::State& state) {
  bench::BenchData data("qm-battle-bench");
  if (!data.ok()) {
    state.SkipWithError("no temporary folder");
    return;
  }
  qm::Trace::SetLoggerEnabled(false);
  qm::HeadlessBackend backend;
  qm::Engine engine(backend);
  LoadWave(engine, WaveRecord());
  for (int i = 0; i < 60 * 60 && AtCover() < 20; ++i) engine.Step();
  if (AtCover() < 20) {
    state.SkipWithError("the wave did not reach its cover");
    return;
  }
  // A finger held on the view, so the fire style and the crosshair run every frame.
  qm::Touch finger{0, {540, 960}, {}, qm::TouchPhase::Began};
  for (auto _ : state) {
    backend.Inject({{}, {finger}, {0, 0, -1}});
    engine.Step();
    finger.phase = qm::TouchPhase::Stationary;
  }
  state.counters["bandits"] = AtCover();
  state.counters["objects"] = static_cast<double>(engine.objectCount());
  state.counters["tweens"] = static_cast<double>(engine.tweens().activeCount());
}
BENCHMARK(BM_BattleFrameFullWave)->Unit(benchmark::kMicrosecond);

// The same wave on an aircraft level, with the aircraft hovering and its bandits firing,
// the support drone out and a grenade always in flight (no finger: the weapon's share is
// the figure above).
void BM_BattleFrameAircraftDroneGrenade(benchmark::State& state) {
  bench::BenchData data("qm-battle-bench-extras");
  if (!data.ok()) {
    state.SkipWithError("no temporary folder");
    return;
  }
  qm::Trace::SetLoggerEnabled(false);
  qm::HeadlessBackend backend;
  qm::Engine engine(backend);
  SaveDataCom record = WaveRecord();
  record.IsEnemyPlaneLevel = record.NowLevel;
  record.SignPetWolfDay = 4;  // the drone's panel
  LoadWave(engine, record);
  auto deployed = [] { return EnemyPlane::GetInstance() && EnemyPlane::GetInstance()->isFuDong; };
  for (int i = 0; i < 60 * 60 && (AtCover() < 20 || !deployed()); ++i) engine.Step();
  UIManager* hud = UIManager::GetInstance();
  EnemyManager* director = EnemyManager::GetInstance();
  if (AtCover() < 20 || !deployed() || !hud || !hud->WuRenJi || !director) {
    state.SkipWithError("the wave or the aircraft did not arrive");
    return;
  }
  // Nobody dies, so every frame keeps the whole wave, the aircraft and its bandits.
  for (EnemyBase* b : EnemyBase::InScene()) b->hp = b->maxhp = 1e9f;
  hud->DefenseCallback();
  qm::Template grenadeTemplate = qm::Assets::LoadTemplate("Prefabs/手雷");
  qm::Handle<parabola> flying;
  for (auto _ : state) {
    if (!hud->WuRenJi->shownSelf()) hud->WuRenJi->SetShown(true);  // the drone stays out
    if (!flying || !flying->isStart) {
      qm::Entity* grenade = qm::CloneTemplate(grenadeTemplate, director->ShouLeiParent->transform());
      grenade->transform()->SetPosition({0, 8, 30});
      flying = grenade->Add<parabola>();
    }
    if (GameManager::Instance->PlayerHp() < 100) GameManager::Instance->SetPlayerHp(300);
    engine.Step();
  }
  state.counters["carried"] = static_cast<double>(qm::FindAll<PlaneEnemy>().size());
  state.counters["objects"] = static_cast<double>(engine.objectCount());
}
BENCHMARK(BM_BattleFrameAircraftDroneGrenade)->Unit(benchmark::kMicrosecond);

}  // namespace
