// One hour of game time on the merge screen (216,000 frames at 60 per second), headless:
// a full board of 12 guns earning with a speed-up and an income boost running all hour, a
// four-gun reward queue and the free gifts waiting for room, the air drop every 80 s, the
// autosave every 120 s. Every 30 s the player recycles a gun, so a reward box drops, opens
// itself after 8 s and fills the space again.
// Targets: under 10 s of wall time, peak memory under 60 MB.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <sstream>
#include <string>

#include "FullBoard.h"
#include "platform/Engine.h"
#include "platform/core/EngineCore.h"
#include "platform/core/Random.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/driver/Driver.h"
#include "scenes/GameSetup.h"

namespace {

constexpr int kFramesPerHour = 216000;
constexpr int kFramesPerRecycle = 1800;  // 30 s

double PeakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

void BM_MergeHourFullBoard(benchmark::State& state) {
  bench::BenchData data("qm-hour-bench");
  if (!data.ok()) {
    state.SkipWithError("no temporary folder");
    return;
  }
  int64_t frames = 0;
  double coins = 0;
  int boxes = 0;
  for (auto _ : state) {
    qm::Random::Seed(1);  // the same boxes every run, so runs compare
    qm::HeadlessBackend backend;
    qm::Engine engine(backend);
    game::RegisterGame();
    SaveDataCom record = bench::FullBoardRecord();
    record.LastSpeedTime = 3700;
    record.income = 5;
    record.LastIncomeTime = 3700;
    record.NeedSendGunNum = 100000;
    bench::WriteSave(record);
    engine.LoadSceneNow("demo");

    std::ostringstream out;
    qm::Driver driver(engine, out);
    const int64_t start = qm::Time::Frames();
    try {
      driver.Execute("frames 2");  // the board's spaces are made when the scene starts
      for (int cycle = 0; cycle < kFramesPerHour / kFramesPerRecycle; ++cycle) {
        const std::string space = "Canvas/Compose/Board/Spaces/" + std::to_string(cycle % 12);
        driver.Execute("drag " + space + " RecycleButton");  // 12 frames
        driver.Execute("frames " + std::to_string(kFramesPerRecycle - 12 - (cycle == 0 ? 2 : 0)));
      }
    } catch (const qm::DriverError& e) {
      state.SkipWithError(e.what());
      break;
    }
    frames = qm::Time::Frames() - start;
    coins = SaveDataCom::Instance().CoinsNum;
    boxes = record.NeedSendGunNum - SaveDataCom::Instance().NeedSendGunNum;
    state.counters["objects"] = static_cast<double>(engine.objectCount());
  }
  state.counters["frames"] = static_cast<double>(frames);
  state.counters["coins"] = coins;
  state.counters["reward_boxes"] = boxes;
  state.counters["peak_MB"] = PeakMegabytes();
}
BENCHMARK(BM_MergeHourFullBoard)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
