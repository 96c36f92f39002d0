// The loop a player lives in: the merge screen, a battle launched from it, the result
// screen and back, on a prepared save file with a fixed seed.
#pragma once

#include <string>
#include <vector>

#include "battle/BattleSceneFixture.h"
#include "framework/PanelManager.h"
#include "merge/ComposeGameController.h"
#include "merge/ComposeUIManager.h"
#include "platform/device/AdSdk.h"
#include "platform/io/DateTime.h"
#include "platform/core/Time.h"

namespace qmtest {

class BattleLoopTest : public BattleSceneTest {
 protected:
  static constexpr const char* kResult = "Canvas/PopUpWindows/SettleMentPanel(Clone)";

  void SetUp() override {
    BattleSceneTest::SetUp();
    // A fixed morning: no day changes (and no day's first popups) during a test.
    qm::DeviceClock::SetLocal(qm::DateTime(2026, 6, 15, 10, 0, 0));
  }


  // A record for the merge screen and the battle: guns on the board earn coins, the sniper
  // rifle (gun 20) is selected.
  static SaveDataCom LoopRecord(int level) {
    SaveDataCom r = Record(level, 20);
    r.SpaceUseList = std::vector<int>{5, 5, 9, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    r.LastSignWolfDay = qm::DateTime::Now();  // today's drone gift offer is seen
    return r;
  }
  void StartMerge(const SaveDataCom& record, uint64_t seed = 7) {
    WriteSave(record);
    qm::Random::Seed(seed);
    engine->LoadSceneNow("demo");
    Step(2);
  }
  std::string Scene() { return Query("scene")["scene"]; }
  std::string Text(const std::string& path) { return Query("get " + path)["text"]; }
  bool Active(const std::string& path) { return Query("get " + path)["active"]; }
  // The result screen's element `name`.
  std::string Result(const std::string& name) { return std::string(kResult) + "/Back/Content/" + name; }

  GameManager& Game() { return *GameManager::Instance; }
  ComposeUIManager& MergeHud() {
    return *qm::Ensure(qm::Ensure(qm::Entity::Find("Canvas/Compose"), "no merge screen")->Get<ComposeUIManager>(),
                       "no HUD");
  }
  // The kinds on the panel stack, bottom first.
  std::vector<std::string> Stack() {
    std::vector<std::string> out;
    for (const auto& panel : PanelManager::Instance()->panelBases)
      if (panel) out.push_back(panel->entity()->name.substr(0, panel->entity()->name.find('(')));
    return out;
  }
  // Waits until the player's hit points are gone, from one hit point left.
  void LoseByBandits() {
    Game().SetPlayerHp(1);
    for (int frame = 0; frame < 60 * 60 && Game().PlayerHp() > 0; ++frame) Step();
    ASSERT_EQ(Game().PlayerHp(), 0);
    Step();
  }
};

}  // namespace qmtest
