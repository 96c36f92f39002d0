#include "framework/LanguageManager.h"

#include "platform/App.h"
#include "platform/RunState.h"
#include "platform/Trace.h"

namespace {
// Until this run's language manager reads the device language.
const qm::RunState::Registrar kClearLanguage{[] { LanguageManager::isChineseVersion = false; }};
}  // namespace

bool LanguageManager::ReadLanguage() {
  std::string name = qm::App::systemLanguage();
  qm::Trace::Log(name);
  isChineseVersion = name == "ChineseSimplified";
  return isChineseVersion;
}

void LanguageManager::OnCreate() {
  ReadLanguage();
  font = qm::Assets::LoadFont("NotoSansHans-Bold");
  fontxi = qm::Assets::LoadFont("NotoSansHans-Regular");
}
