#include "services/AppLogManager.h"

void AppLogManager::OnCreate() { instance = this; }

void AppLogManager::Start() { GunAbcVersion = std::string(kGunAbcVersion); }

void AppLogManager::OnDestroy() {
  if (instance.get() == this) instance = nullptr;
}
