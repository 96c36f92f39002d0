// One battle frame with a full first wave of 20 bandits at their cover, firing: the
// director, the bandits' state machines and walks, the weapon controller with a finger
// held, the HUD and the crosshair tweens. Target: under 50 microseconds per frame.
#include <benchmark/benchmark.h>

#include "FullBoard.h"
#include "battle/UIManager.h"
#include "enemies/FiringBandit.h"
#include "enemies/EnemyManager.h"
#include "platform/Engine.h"
#include "platform/EngineCore.h"
#include "platform/Random.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "scenes/GameSetup.h"

namespace {

int AtCover() {
  int n = 0;
  for (FiringBandit* b : qm::FindObjectsOfType<FiringBandit>())
    n += b->state == EnemyBase::EnemyState::Attack || (b->state == EnemyBase::EnemyState::Move && b->time1 > 0);
  return n;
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
  game::RegisterGame();
  SaveDataCom record = bench::FullBoardRecord();
  record.XinShouLevel = 1;
  record.NowLevel = 120;  // 20 bandits
  record.SelectGun = 12;
  record.MuteEffect = true;
  bench::WriteSave(record);
  qm::Random::InitState(11);
  engine.LoadSceneNow("korvel");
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

}  // namespace
