// The run-long sink of the analytics records: it accepts every record and keeps none.
// GunAbcVersion picks the layout of the stamina-refill and super-reward panels ("A": the
// alternative one).
#pragma once

#include <string>

#include "platform/MonoBehaviour.h"
#include "platform/Object.h"
#include "services/AppLogRecords.h"

class AppLogManager : public qm::MonoBehaviour {
 public:
  static inline qm::Handle<AppLogManager> instance;
  static AppLogManager* Instance() { return instance.get(); }

  static constexpr const char* kGunAbcVersion = "D";
  std::string GunAbcVersion = kGunAbcVersion;

  void CallAppLog(const header&) {}

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
};
