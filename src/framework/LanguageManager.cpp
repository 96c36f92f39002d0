#include "framework/LanguageManager.h"

#include "platform/Application.h"
#include "platform/Debug.h"

bool LanguageManager::ReadLanguage() {
  std::string name = qm::Application::systemLanguage();
  qm::Debug::Log(name);
  isChineseVersion = name == "ChineseSimplified";
  return isChineseVersion;
}

void LanguageManager::Awake() {
  ReadLanguage();
  font = qm::Resources::LoadFont("NotoSansHans-Bold");
  fontxi = qm::Resources::LoadFont("NotoSansHans-Regular");
}
