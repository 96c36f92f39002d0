// Developer component: takes the battle level table when it starts and reads the X key
// every frame without acting on it.
#pragma once

#include "platform/core/Script.h"

class GameLevelPool;

class TestLevel : public qm::Script {
 public:
  const GameLevelPool* gameLevelPool = nullptr;

  void Start() override;
  void Update() override;
};
