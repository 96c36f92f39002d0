/*
 * Holds the null-checked popup calls and the one-shot video claim, where Ask arms a flag that
 * TakeReward reads and clears.
 */
#include "merge/PopupCalls.h"

#include "framework/ComAudio.h"
#include "framework/GameManager.h"
#include "platform/ui/UI.h"
#include "platform/core/Entity.h"

namespace popup {

void Sound(AudioType type) {
  if (ComAudio* audio = ComAudio::Instance()) audio->PlaySound(type);
}

void Show(const qm::Handle<qm::Entity>& go, bool on) {
  if (go) go->SetShown(on);
}

void VideoOffer::Ask(int code) {
  GameManager* game = GameManager::Instance.get();
  if (!game) return;
  // Armed before the video call, so an answer arriving during it already counts.
  asked_ = true;
  game->WhitchAd = code;
  game->ShowAdVideo(code);
}

bool VideoOffer::TakeReward() {
  const bool paid = asked_;
  asked_ = false;
  return paid;
}

}  // namespace popup
