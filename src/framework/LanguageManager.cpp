/*
 * Chooses between Chinese and English from the device language name and loads two fonts. The
 * result is static, so other code reads it without an instance.
 */
#include "framework/LanguageManager.h"

#include "platform/device/App.h"
#include "platform/core/RunState.h"
#include "platform/io/Trace.h"

namespace {
// Until this run's language manager reads the device language.
const qm::RunState::Registrar kClearLanguage{[] { LanguageManager::isChineseVersion = false; }};
}  // namespace

bool LanguageManager::ReadLanguage() {
  std::string name = qm::App::deviceLanguage();
  qm::Trace::Log(name);
  // Exact match: any other name, including another Chinese variant, selects English.
  isChineseVersion = name == "ChineseSimplified";
  return isChineseVersion;
}

void LanguageManager::OnCreate() {
  ReadLanguage();
  font = qm::Assets::LoadFont("NotoSansHans-Bold");
  fontxi = qm::Assets::LoadFont("NotoSansHans-Regular");
}
