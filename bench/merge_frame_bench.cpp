// One frame of the merge screen with a full board of 12 guns: their income pops, the
// controller's coin tick, free-gift and sign-in timers, layout and pointer passes.
// Target: under 30 microseconds per frame.
#include <benchmark/benchmark.h>

#include "FullBoard.h"
#include "merge/ComposeGameController.h"
#include "platform/Engine.h"
#include "platform/core/EngineCore.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "scenes/GameSetup.h"

namespace {

void BM_MergeFrameFullBoard(benchmark::State& state) {
  bench::BenchData data("qm-merge-bench");
  if (!data.ok()) {
    state.SkipWithError("no temporary folder");
    return;
  }
  qm::Trace::SetLoggerEnabled(false);
  qm::HeadlessBackend backend;
  qm::Engine engine(backend);
  game::RegisterGame();
  bench::WriteSave(bench::FullBoardRecord());
  engine.LoadSceneNow("demo");
  for (int i = 0; i < 600; ++i) engine.Step();  // past the first income pops
  ComposeGameController::Instance()->TotalMoney = 1000;
  for (auto _ : state) engine.Step();
  state.counters["objects"] = static_cast<double>(engine.objectCount());
  state.counters["tweens"] = static_cast<double>(engine.tweens().activeCount());
}
BENCHMARK(BM_MergeFrameFullBoard)->Unit(benchmark::kMicrosecond);

}  // namespace
