// The run's language: Chinese when the device language is simplified Chinese, English
// otherwise. Decided when the run's LanguageManager is created, before any table is
// loaded or text shown; it also loads the two Chinese fonts.
#pragma once

#include <string>

#include "platform/core/Script.h"
#include "platform/core/Assets.h"

class LanguageManager : public qm::Script {
 public:
  static inline bool isChineseVersion = false;
  static inline qm::Font font;    // "NotoSansHans-Bold"
  static inline qm::Font fontxi;  // "NotoSansHans-Regular"

  // Writes the device language's name to the console, sets isChineseVersion to whether it
  // is "ChineseSimplified" and returns it.
  static bool ReadLanguage();

  void OnCreate() override;
};
