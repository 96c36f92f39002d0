/*
 * Applies the Chinese look once, in Start, to the text and image handles that OnCreate fetched; an
 * absent one is skipped.
 */
#include "framework/CnTransfer.h"

#include "framework/LanguageManager.h"
#include "platform/core/Entity.h"

void CnTransfer::OnCreate() {
  languageText = Get<qm::Text>();
  languageImage = Get<qm::Image>();
}

void CnTransfer::Start() {
  if (!LanguageManager::isChineseVersion) return;
  if (!isShow) entity()->SetShown(false);
  // Size, font and style change even when cnString is empty; only the wording is then kept.
  if (qm::Text* text = languageText.get()) {
    if (!cnString.empty()) text->text = cnString;
    text->fontSize = fontSize;
    text->font = isXi ? LanguageManager::fontxi : LanguageManager::font;
    text->fontStyle = qm::FontStyle::Normal;
  }
  if (qm::Image* image = languageImage.get(); image && cnSprite.valid()) {
    image->sprite = cnSprite;
    if (setNativeSize) image->SizeToSprite();
  }
}
