// The merge scene "demo" on a headless engine, started from a prepared save file and
// driven through the automation driver.
#pragma once

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/GetConst.h"
#include "framework/IOHelper.h"
#include "framework/SaveDataCom.h"
#include "merge/ComposeGameController.h"
#include "merge/Draggable.h"
#include "merge/DroppableSpace.h"
#include "platform/Engine.h"
#include "platform/core/Random.h"
#include "platform/io/Settings.h"
#include "platform/driver/Driver.h"
#include "scenes/GameSetup.h"
#include "support/DrivenTest.h"

namespace qmtest {

class MergeSceneTest : public DrivenTest {
 protected:
  static constexpr const char* kSpaces = "Canvas/Compose/Board/Spaces/";
  static constexpr const char* kBows = "Canvas/Compose/Board/Bows";

  // A first-run record whose tutorial is done, with `spaces` on a 12-space board.
  static SaveDataCom Record(std::vector<int> spaces = {}) {
    SaveDataCom r = SaveDataCom::GetDefaultSaveData();
    r.HaveComputeEnterGame = true;
    r.PlayerLevel = 9;
    r.MaxGunLevel = 10;
    r.SpaceUseList = std::move(spaces);
    return r;
  }
  // Writes the save file and starts the merge scene on it.
  void Start(const SaveDataCom& record) {
    WriteSave(record);
    StartOnFile();
  }
  void StartOnFile() {
    engine->LoadSceneNow("demo");
    Step(2);
  }

  // The seed under which the factory's next space draw over `free` spaces is followed by a
  // fraction below `chance` (the free level-up roll).
  static uint64_t SeedForRoll(int free, float chance) {
    for (uint64_t seed = 1;; ++seed) {
      qm::Random::Seed(seed);
      qm::Random::Range(0, free);
      if (qm::Random::value() < chance) return seed;
    }
  }

  static std::string Space(int i) { return kSpaces + std::to_string(i); }
  void DragSpaces(int from, int to) { Drive("drag " + Space(from) + " " + Space(to)); }
  void DragTo(int from, const std::string& path) { Drive("drag " + Space(from) + " " + path); }

  ComposeGameController& Controller() { return *qm::Ensure(ComposeGameController::Instance(), "no controller"); }
  SaveDataCom& Save() { return SaveDataCom::Instance(); }
  std::vector<int> SpaceList() { return Save().SpaceUseList.value_or(std::vector<int>{}); }

  qm::Entity* SpaceObject(int i) { return qm::Entity::Find(Space(i)); }
  bool Occupied(int i) {
    auto* s = SpaceObject(i)->Get<CompoundInterface::DroppableSpace>();
    return s && s->isOccupied();
  }
  // The guns on the board: space index to gun name; each gun must stand on its space.
  std::map<int, std::string> Board() {
    std::map<int, std::string> out;
    qm::Entity* bows = qm::Entity::Find(kBows);
    for (qm::Transform* child : bows->transform()->children()) {
      auto* gun = child->entity()->Get<CompoundInterface::Draggable>();
      if (!gun || !gun->currentOccupiedSpace || gun->entity()->destroyPending()) continue;
      const int index = std::stoi(gun->currentOccupiedSpace->name);
      EXPECT_EQ(out.count(index), 0u) << "two guns on space " << index;
      qm::Vec3 a = gun->transform()->position(), b = gun->currentOccupiedSpace->transform()->position();
      EXPECT_NEAR(a.x, b.x, 0.01) << "gun " << gun->entity()->name;
      EXPECT_NEAR(a.y, b.y, 0.01) << "gun " << gun->entity()->name;
      out[index] = gun->entity()->name;
    }
    return out;
  }
  // Children of the board object that are not guns (boxes).
  std::vector<std::string> Boxes() {
    std::vector<std::string> out;
    for (qm::Transform* child : qm::Entity::Find(kBows)->transform()->children())
      if (!child->entity()->Get<CompoundInterface::Draggable>()) out.push_back(child->entity()->name);
    return out;
  }
};

}  // namespace qmtest
