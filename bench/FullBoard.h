// Shared set-up of the merge-screen benchmarks: a temporary data folder and a save file
// with a full board of 12 guns (levels 1 to 12), the merge tutorial done.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/GetConst.h"
#include "framework/IOHelper.h"
#include "framework/SaveDataCom.h"
#include "platform/device/App.h"
#include "platform/io/Trace.h"
#include "platform/io/Settings.h"

namespace bench {

// The data folder of one benchmark run; removed again at the end.
class BenchData {
 public:
  explicit BenchData(const char* name) {
    std::string tmpl = (std::filesystem::temp_directory_path() / (std::string(name) + "-XXXXXX")).string();
    if (mkdtemp(tmpl.data())) path_ = tmpl;
    qm::Settings::Set("save_key", "Bench0key1Bench2key3Bench4key5AB");
    qm::App::Configure(path_, "English");
    SaveDataCom::Unload();
  }
  ~BenchData() {
    SaveDataCom::Unload();
    qm::Trace::SetLoggerEnabled(true);
    std::error_code ec;
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
  }
  BenchData(const BenchData&) = delete;
  BenchData& operator=(const BenchData&) = delete;
  bool ok() const { return !path_.empty(); }

 private:
  std::string path_;
};

inline SaveDataCom FullBoardRecord() {
  SaveDataCom record = SaveDataCom::GetDefaultSaveData();
  record.HaveComputeEnterGame = true;
  record.PlayerLevel = 9;
  record.MaxGunLevel = 12;
  record.SpaceUseList = std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
  return record;
}

inline void WriteSave(const SaveDataCom& record) {
  IOHelper::CreateDirectory(GetConst::SAVEDATA_DIRECTORY());
  IOHelper::SetData(GetConst::SAVEDATA_FILENAME(), record);
}

}  // namespace bench
