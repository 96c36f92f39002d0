#include "framework/LanguageManager.h"

#include "platform/App.h"
#include "platform/Trace.h"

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
