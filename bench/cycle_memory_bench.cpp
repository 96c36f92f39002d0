// Merge-battle cycles for hours of game time, headless: from the merge screen the player
// starts the campaign battle, plays 20 s, leaves through the pause dialog and waits 5 s on
// the merge screen, again and again. After a warm-up that fills the run's bounded records
// (console lines, sounds, attribution events: each drops its oldest quarter when full, so
// the heap saws up and down), the heap in use is read after every cycle for ten hours; the
// highest reading of the first five hours is compared with that of the last five.
// Target: the heap grows by less than 2 kB per hour of game time after the warm-up.
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <algorithm>
#include <sstream>
#include <string>

#include "FullBoard.h"
#include "platform/Engine.h"
#include "platform/core/EngineCore.h"
#include "platform/core/Random.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/driver/Driver.h"
#include "scenes/GameSetup.h"
#include "scenes/StartScene.h"

namespace {

constexpr int kCycleSeconds = 25;
constexpr int kWarmUpCycles = 1200;  // about eight hours: the sound record is full by then
constexpr int kHalfCycles = 5 * 3600 / kCycleSeconds;  // five hours

double HeapKilobytes() { return static_cast<double>(mallinfo2().uordblks) / 1024.0; }

void Cycle(qm::Driver& driver) {
  for (const char* line : {"set TiLiCount 15", "tap StartButton", "until GamePause", "wait 20", "tap GamePause",
                           "tap Canvas/PopUpWindows/PausePanel(Clone)/Back/Content/homeButton", "until StartButton",
                           "wait 5"})
    driver.Execute(line);
}

void BM_MergeBattleCycles(benchmark::State& state) {
  bench::BenchData data("qm-cycle-bench");
  if (!data.ok()) {
    state.SkipWithError("no temporary folder");
    return;
  }
  // The shipped settings: the attribution events go out as in the game.
  std::string error;
  if (!qm::Settings::Load(qm::Assets::root() + "/settings.json", "", &error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  double first = 0, second = 0;
  for (auto _ : state) {
    qm::Random::Seed(1);
    qm::HeadlessBackend backend;
    qm::Engine engine(backend);
    game::RegisterGame();
    SaveDataCom record = SaveDataCom::GetDefaultSaveData();
    record.HaveComputeEnterGame = true;
    record.XinShouLevel = 1;
    record.NowLevel = 1;
    record.SignPetWolfDay = 4;  // the drone is owned: no gift popup over the start button
    bench::WriteSave(record);
    engine.LoadSceneNow(game::kStartScene);  // the run's services come up there, as at launch
    std::ostringstream out;
    qm::Driver driver(engine, out);
    // The highest heap reading over `cycles` cycles.
    auto highest = [&driver, &out](int cycles) {
      double top = 0;
      for (int i = 0; i < cycles; ++i) {
        Cycle(driver);
        out.str({});
        top = std::max(top, HeapKilobytes());
      }
      return top;
    };
    try {
      driver.Execute("until StartButton");
      highest(kWarmUpCycles);
      first = highest(kHalfCycles);
      second = highest(kHalfCycles);
    } catch (const qm::DriverError& e) {
      state.SkipWithError(e.what());
      break;
    }
  }
  state.counters["heap_kB_hours_0_to_5"] = first;
  state.counters["heap_kB_hours_5_to_10"] = second;
  state.counters["growth_kB_per_hour"] = (second - first) / 5.0;
}
BENCHMARK(BM_MergeBattleCycles)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
