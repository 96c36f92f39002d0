// A headless engine for tests: one per test, stepped frame by frame, with its own data
// folder.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/device/App.h"
#include "platform/core/Assets.h"
#include "platform/io/DateTime.h"
#include "platform/io/Trace.h"
#include "platform/io/Settings.h"
#include "platform/core/EngineCore.h"
#include "platform/backend/headless/HeadlessBackend.h"

namespace qmtest {

// A fresh temporary folder, removed again at the end of the scope.
class TempDir {
 public:
  TempDir() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "qm-test-XXXXXX").string();
    char* made = mkdtemp(tmpl.data());
    if (!made) throw std::runtime_error("mkdtemp failed");
    path_ = made;
  }
  ~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

// The shipped settings (assets/settings.json), without the user's own overrides.
inline void UseShippedSettings() {
  std::ifstream in(QM_ASSET_DIR "/settings.json");
  std::stringstream ss;
  ss << in.rdbuf();
  nlohmann::json shipped = nlohmann::json::parse(ss.str());
  for (auto& [key, value] : shipped.items()) qm::Settings::Set(key, value);
}

inline std::string ShippedSaveKey() {
  UseShippedSettings();
  return qm::Settings::GetString("save_key", "");
}

class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    UseShippedSettings();
    qm::App::Configure(data.path(), "English");
    qm::Console::Clear();
    engine = std::make_unique<qm::Engine>(backend);
    clockAtStart_ = qm::DateTime::Now();
  }
  void TearDown() override {
    engine.reset();
    // A test that set the device clock (the driver's `clock`) leaves it as it found it.
    qm::DeviceClock::SetLocal(clockAtStart_);
  }

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine->Step();
  }
  // Frames that cover `seconds` at 60 frames per second.
  void StepSeconds(double seconds) { Step(static_cast<int>(std::ceil(seconds * 60.0 - 1e-6))); }

  TempDir data;
  qm::HeadlessBackend backend;
  std::unique_ptr<qm::Engine> engine;

 private:
  qm::DateTime clockAtStart_;
};

// An engine test on an assets folder of its own, in place of the shipped assets.
class OwnAssetsTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    savedRoot_ = qm::Assets::root();
    qm::Assets::SetRoot(assets.path());
  }
  void TearDown() override {
    qm::Assets::SetRoot(savedRoot_);
    EngineTest::TearDown();
  }
  // Writes the file `file` (its path below the assets folder, with its extension).
  void WriteAsset(const std::string& file, const std::string& text) {
    const std::filesystem::path p = std::filesystem::path(assets.path()) / file;
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
  }
  TempDir assets;

 private:
  std::string savedRoot_;
};

}  // namespace qmtest
