// The engine's entries for running routines and pending delayed calls (inside the engine only).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/EngineCore.h"

namespace qm {

struct Engine::RoutineEntry {
  Handle<Script> owner;
  const Script* ownerKey = nullptr;
  std::string name;
  Routine::Handle h;
  std::shared_ptr<bool> done = std::make_shared<bool>(false);
  int64_t suspendFrame = 0;
  bool running = false;
  bool stopped = false;
};

struct Engine::DelayedCall {
  Handle<Script> owner;
  const Script* ownerKey = nullptr;
  std::string name;
  std::function<void()> fn;
  double next = 0;
  double rate = -1;
  int64_t createdFrame = 0;
  bool cancelled = false;
};

}  // namespace qm
