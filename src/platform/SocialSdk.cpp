/*
 * Keeps the SDK's state in one static object. Init completes at once, inside the call, and
 * SetGameShown forwards to the callback it stored.
 */
#include "platform/SocialSdk.h"

#include <utility>
#include "platform/RunState.h"

namespace qm {

namespace {
struct SdkState {
  bool initialized = false;
  int activations = 0;
  SocialSdk::HideCallback onHide;
};
SdkState& State() {
  static SdkState s;
  return s;
}
const RunState::Registrar kClearAtStart{[] { SocialSdk::Reset(); }};
}  // namespace

bool SocialSdk::IsInitialized() { return State().initialized; }

void SocialSdk::Init(InitCallback onInitComplete, HideCallback onHide) {
  // Both fields are set before the completion callback runs, so an ActivateApp call made from that
  // callback is already counted.
  State().initialized = true;
  State().onHide = std::move(onHide);
  if (onInitComplete) onInitComplete();
}

void SocialSdk::ActivateApp() {
  if (State().initialized) ++State().activations;
}

void SocialSdk::SetGameShown(bool shown) {
  if (State().onHide) State().onHide(shown);
}

int SocialSdk::activationCount() { return State().activations; }

void SocialSdk::Reset() { State() = SdkState{}; }

}  // namespace qm
