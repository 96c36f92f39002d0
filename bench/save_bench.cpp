// One save point: the record serialised, enciphered and encoded in memory; what a save point
// costs the frame (that encoding and the hand-over to the save writer, which writes on its
// own thread); and the time until the save is on disk with its flush and rename.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "framework/IOHelper.h"
#include "framework/SaveDataCom.h"
#include "platform/io/Settings.h"

namespace {

const std::string kKey = "Bench0key1Bench2key3Bench4key5AB";

// A record as it looks after some play: the board, the gun lists and the reward lists filled.
SaveDataCom PlayedRecord() {
  SaveDataCom s = SaveDataCom::GetDefaultSaveData();
  s.SpaceUseList = std::vector<int>{4, -1, 7, 0, 11, -1, 3, 3, -1, 9, -1, 2};
  s.AchievementNumList = std::vector<int>(50, 12);
  s.AchievementGetList = std::vector<int>(50, 1);
  s.RankRewardGetList = std::vector<int>(30, 0);
  std::vector<double> bei(50);
  for (size_t i = 0; i < bei.size(); ++i) bei[i] = 1.0 + 0.18 * static_cast<double>(i);
  s.BeiList = bei;
  s.CoinsNum = 1.2345678901234e21;
  s.IncomeForSecond = 98765.4321;
  s.LastOpenGameTime = qm::DateTime::Now();
  s.TiLiAddTime = qm::DateTime::Now().AddSeconds(1500);
  s.OnlineTimeLog.time_log_list->push_back(TextIntMap{{"start", 1766850000}, {"end", 1766850600}});
  s.EffectVolume = 0.7f;
  return s;
}

void BM_SavePointInMemory(benchmark::State& state) {
  const SaveDataCom record = PlayedRecord();
  size_t bytes = 0;
  for (auto _ : state) {
    std::string text = IOHelper::EncodeSaveText(record, kKey);
    bytes = text.size();
    benchmark::DoNotOptimize(text);
  }
  state.counters["file_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_SavePointInMemory)->Unit(benchmark::kMicrosecond);

// In the build folder, not /tmp, which may be a memory file system with a free flush.
std::filesystem::path BenchFolder() {
  qm::Settings::Set("save_key", kKey);
  const std::filesystem::path dir = std::filesystem::current_path() / ("save_bench." + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  return dir;
}

void BM_SavePointCostToTheFrame(benchmark::State& state) {
  const std::filesystem::path dir = BenchFolder();
  const std::string file = (dir / "ComSave").string();
  const SaveDataCom record = PlayedRecord();
  for (auto _ : state) {
    if (!IOHelper::QueueData(file, record)) state.SkipWithError("not handed over");
  }
  for (bool written : IOHelper::CollectWrites(true))
    if (!written) state.SkipWithError("write failed");
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SavePointCostToTheFrame)->Unit(benchmark::kMicrosecond);

// From the save point until the writer has the file on disk.
void BM_SavePointToDisk(benchmark::State& state) {
  const std::filesystem::path dir = BenchFolder();
  const std::string file = (dir / "ComSave").string();
  const SaveDataCom record = PlayedRecord();
  for (auto _ : state) {
    IOHelper::QueueData(file, record);
    for (bool written : IOHelper::CollectWrites(true))
      if (!written) state.SkipWithError("write failed");
  }
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SavePointToDisk)->Unit(benchmark::kMicrosecond);

void BM_LoadSaveFile(benchmark::State& state) {
  const std::string text = IOHelper::EncodeSaveText(PlayedRecord(), kKey);
  for (auto _ : state) benchmark::DoNotOptimize(IOHelper::DecodeSaveText(text, kKey));
}
BENCHMARK(BM_LoadSaveFile)->Unit(benchmark::kMicrosecond);

}  // namespace
