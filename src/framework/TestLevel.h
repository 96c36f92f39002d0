// Developer component: takes the battle level table when it starts and reads the X key
// every frame without acting on it.
#pragma once

#include "platform/MonoBehaviour.h"

class GameLevelPool;

namespace qm {

class TestLevel : public MonoBehaviour {
 public:
  const GameLevelPool* gameLevelPool = nullptr;

  void Start() override;
  void Update() override;
};

}  // namespace qm
