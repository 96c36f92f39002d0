// Calls the popup panels share: a sound, showing an object, and a rewarded video that pays
// once.
#pragma once

#include <string>

#include "framework/AudioType.h"
#include "framework/UIEventListener.h"
#include "platform/core/Entity.h"

namespace popup {

void Sound(AudioType type);
// Runs `handler` of `panel` when `button` is pressed (pointer down).
template <class Panel>
void OnPress(const qm::Handle<qm::Entity>& button, Panel* panel, void (Panel::*handler)()) {
  if (!button) return;
  qm::Handle<Panel> self(panel);
  UIEventListener::Get(button.get())->OnMouseDown.Add([self, handler](qm::Entity*) {
    if (self) (self.get()->*handler)();
  });
}
void Show(const qm::Handle<qm::Entity>& go, bool on);

// A rewarded video one panel asks for. The panel's answer-event listener pays only when
// TakeReward says so: once per video asked for, however often the answer arrives.
class VideoOffer {
 public:
  // GameManager::WhitchAd = code, then the video is shown.
  void Ask(int code);
  // True once after Ask.
  [[nodiscard]] bool TakeReward();
  // Forgets a video still asked for (the panel closed without it).
  void Withdraw() { asked_ = false; }
  // A video was asked for and has not paid yet.
  [[nodiscard]] bool Pending() const { return asked_; }

 private:
  bool asked_ = false;
};

}  // namespace popup
