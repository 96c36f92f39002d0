// Swaps in the Chinese text, font and picture of an interface element when the run is in
// Chinese; in English the element is left as it is.
#pragma once

#include <string>

#include "platform/core/Script.h"
#include "platform/core/Object.h"
#include "platform/core/Assets.h"
#include "platform/ui/UI.h"

class CnTransfer : public qm::Script {
 public:
  // The element's own text and image, found when it is created (either may be absent).
  qm::Handle<qm::Text> languageText;
  qm::Handle<qm::Image> languageImage;

  std::string cnString;  // the Chinese text; empty keeps the text
  int fontSize = 60;     // font size in Chinese
  bool isXi = false;     // the regular font instead of the bold one
  qm::Sprite cnSprite;   // the Chinese picture; none keeps the picture
  bool setNativeSize = false;
  bool isShow = true;  // false hides the element in Chinese

  void OnCreate() override;
  void Start() override;
};
