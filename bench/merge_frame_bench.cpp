// One frame of the merge screen with a full board of 12 guns: their income pops, the
// controller's coin tick, free-gift and sign-in timers, layout and pointer passes.
// Target: under 30 microseconds per frame.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <filesystem>
#include <string>

#include "framework/GetConst.h"
#include "framework/IOHelper.h"
#include "framework/SaveDataCom.h"
#include "merge/ComposeGameController.h"
#include "platform/Engine.h"
#include "platform/EngineCore.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/Settings.h"
#include "scenes/GameSetup.h"

namespace {

void BM_MergeFrameFullBoard(benchmark::State& state) {
  std::string dir = (std::filesystem::temp_directory_path() / "qm-merge-bench-XXXXXX").string();
  if (!mkdtemp(dir.data())) {
    state.SkipWithError("no temporary folder");
    return;
  }
  qm::Settings::Set("save_key", "Bench0key1Bench2key3Bench4key5AB");
  qm::Application::Configure(dir, "English");
  qm::Debug::SetLoggerEnabled(false);
  SaveDataCom::Unload();
  {
    qm::HeadlessBackend backend;
    qm::Engine engine(backend);
    game::RegisterGame();
    SaveDataCom record = SaveDataCom::GetDefaultSaveData();
    record.HaveComputeEnterGame = true;
    record.PlayerLevel = 9;
    record.MaxGunLevel = 12;
    record.SpaceUseList = std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    IOHelper::CreateDirectory(GetConst::SAVEDATA_DIRECTORY());
    IOHelper::SetData(GetConst::SAVEDATA_FILENAME(), record);
    engine.LoadSceneNow("demo");
    for (int i = 0; i < 600; ++i) engine.Step();  // past the first income pops
    ComposeGameController::Instance()->TotalMoney = 1000;
    for (auto _ : state) engine.Step();
    state.counters["objects"] = static_cast<double>(engine.objectCount());
    state.counters["tweens"] = static_cast<double>(engine.tweens().activeCount());
  }
  SaveDataCom::Unload();
  qm::Debug::SetLoggerEnabled(true);
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
}
BENCHMARK(BM_MergeFrameFullBoard)->Unit(benchmark::kMicrosecond);

}  // namespace
