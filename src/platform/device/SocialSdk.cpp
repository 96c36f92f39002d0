/*
 * Keeps a started flag, an activation count and the hide callback in one function-local state.
 * Init fills it, and Reset swaps in a fresh one, dropping the callback too.
 */
#include "platform/device/SocialSdk.h"

#include <utility>
#include "platform/core/RunState.h"

namespace qm {

namespace {
struct SdkState {
  bool initialized = false;
  int activations = 0;
  SocialSdk::HideCallback onHide;
};
SdkState& SocialShared() {
  static SdkState s;
  return s;
}
const RunState::Registrar kClearSocialAtStart{[] { SocialSdk::Reset(); }};
}  // namespace

bool SocialSdk::IsInitialized() { return SocialShared().initialized; }

void SocialSdk::Init(InitCallback onInitComplete, HideCallback onHide) {
  SocialShared().initialized = true;
  // Stored before onInitComplete runs, so that callback already finds IsInitialized() true.
  SocialShared().onHide = std::move(onHide);
  if (onInitComplete) onInitComplete();
}

void SocialSdk::ActivateApp() {
  // Activations before Init are not counted.
  if (SocialShared().initialized) ++SocialShared().activations;
}

void SocialSdk::SetGameShown(bool shown) {
  if (SocialShared().onHide) SocialShared().onHide(shown);
}

int SocialSdk::activationCount() { return SocialShared().activations; }

void SocialSdk::Reset() { SocialShared() = SdkState{}; }

}  // namespace qm
