// The run-long sink of the analytics records: it accepts every record and keeps none.
// GunAbcVersion picks the layout of the stamina-refill and super-reward panels ("A": the
// alternative one).
#pragma once

#include <string>

#include "platform/core/Script.h"
#include "platform/core/Object.h"
#include "services/AppLogRecords.h"

class AppLogManager : public qm::Script {
 public:
  static inline qm::Handle<AppLogManager> instance;
  static AppLogManager* Instance() { return instance.get(); }

  static constexpr const char* kGunAbcVersion = "D";
  std::string GunAbcVersion = kGunAbcVersion;

  void CallAppLog(const header&) {}

  void OnCreate() override;
  void Start() override;
  void OnDestroy() override;
};
