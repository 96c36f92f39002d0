// A headless engine test that plays the game through the automation driver, on a save file
// written before the scene starts.
#pragma once

#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "framework/GetConst.h"
#include "framework/IOHelper.h"
#include "framework/SaveDataCom.h"
#include "platform/driver/Driver.h"
#include "scenes/GameSetup.h"
#include "support/EngineFixture.h"

namespace qmtest {

class DrivenTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    game::RegisterGame();
  }

  static void WriteSave(const SaveDataCom& record) {
    IOHelper::CreateDirectory(GetConst::SAVEDATA_DIRECTORY());
    ASSERT_TRUE(IOHelper::SetData(GetConst::SAVEDATA_FILENAME(), record));
  }

  // One driver command; returns what it printed.
  std::string Drive(const std::string& line) {
    std::ostringstream out;
    qm::Driver(*engine, out).Execute(line);
    return out.str();
  }
  nlohmann::json Query(const std::string& line) { return nlohmann::json::parse(Drive(line)); }
  // The save file's record after the save point of a focus change.
  nlohmann::json SavedFile() {
    Drive("focus lost");
    Drive("focus gained");
    return Query("file");
  }
};

}  // namespace qmtest
