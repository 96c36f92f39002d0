// The framework test scene with the run's services on its host: the ad manager, the two
// analytics managers and the deep-link receiver, on fresh SDK stand-ins.
#pragma once

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/FrameworkScene.h"
#include "framework/LanguageManager.h"
#include "platform/device/AdSdk.h"
#include "platform/device/AttributionSdk.h"
#include "services/AdCommands.h"
#include "services/AppLogManager.h"
#include "services/DeepLink.h"
#include "services/IronSourceManager.h"
#include "services/LogServerManager.h"

namespace qmtest {

class ServicesScene : public FrameworkScene {
 protected:
  void SetUp() override {
    FrameworkScene::SetUp();
    RegisterAdCommands();
    auto* host = qm::Entity::Find("GameRoot");
    ads = host->Add<IronSourceManager>();
    log = host->Add<LogServerManager>();
    host->Add<AppLogManager>();
    host->Add<DeepLink>();
    Step();
  }
  void TearDown() override {
    FrameworkScene::TearDown();
    qm::App::SetReachable(true);
  }

  // The lines of <data>/attribution.jsonl.
  std::vector<nlohmann::json> AttributionLines() const {
    std::vector<nlohmann::json> out;
    std::ifstream in(data.path() + "/attribution.jsonl");
    std::string line;
    while (std::getline(in, line)) out.push_back(nlohmann::json::parse(line));
    return out;
  }
  static std::string Token(const std::string& name) {
    return qm::Settings::GetString("attribution_token_" + name, "");
  }
  static nlohmann::json Pairs(std::vector<std::pair<std::string, std::string>> pairs) {
    nlohmann::json out = nlohmann::json::array();
    for (auto& [k, v] : pairs) out.push_back({k, v});
    return out;
  }
  // The parameters every event of the second send form starts with.
  static std::vector<std::pair<std::string, std::string>> Base() {
    const SaveDataCom& save = SaveDataCom::Instance();
    return {{"g_player_level", std::to_string(save.MaxGunLevel)},
            {"g_total_diamond", std::to_string(save.DiamondNum)}};
  }

  qm::Handle<IronSourceManager> ads;
  qm::Handle<LogServerManager> log;
};

}  // namespace qmtest
