/*
 * Simulates an ad provider around one shared state record. Showing a video raises its opening
 * events at once and, with a window, builds a countdown overlay; EndVideo then closes it, reached
 * from the close button, FinishVideo or SkipVideo. Failed shows and interstitial readiness are
 * posted to the main thread instead of being raised inside the call.
 */
#include "platform/device/AdSdk.h"

#include <cctype>

#include "platform/io/Trace.h"
#include "platform/device/App.h"
#include "platform/core/MainThread.h"
#include "platform/core/Time.h"
#include "platform/core/Objects.h"
#include "platform/core/RunState.h"

namespace qm {

namespace {
struct State {
  AdSdk::Events events;
  bool initialized = false;
  bool available = true;
  bool failNext = false;
  bool showing = false;
  bool paused = false;
  int shows = 0;
  int loads = 0;
  Handle<Entity> overlay;
};
State& S() {
  static State s;
  return s;
}

void EndVideo(bool rewarded) {
  // A second end request finds showing already cleared and raises nothing; clearing it before the
  // events also lets listeners see the video as over.
  if (!S().showing) return;
  S().showing = false;
  if (Entity* o = S().overlay.get()) Destroy(o);
  S().overlay = nullptr;
  if (rewarded) {
    S().events.rewardedVideoAdEnded.Emit();
    S().events.rewardedVideoAdRewarded.Emit("DefaultRewardedVideo");
  }
  S().events.rewardedVideoAdClosed.Emit();
}

// The full-screen "video" of the window backend: a countdown on real time.
class AdOverlay : public Script {
 public:
  Handle<Text> label;
  double left = 5.0;
  void Update() override {
    // Real time, so a game scale of 0 doesn't hold the countdown. The cast below drops the
    // fraction and 1 is added: 4.2 left reads 5, 0.5 reads 1.
    left -= Time::RealDelta();
    if (Text* t = label.get()) t->text = left > 0 ? "Video  " + std::to_string(static_cast<int>(left) + 1) : "Reward earned";
  }
};

void ShowOverlay() {
  auto* root = Entity::CreateUI("AdVideo");
  root->Add<Canvas>()->drawOrder = 10000;
  KeepAcrossScenes(root);
  auto* back = Entity::CreateUI("Back", root->transform());
  back->uiTransform()->Stretch();
  back->Add<Image>()->color = Color(0.05f, 0.05f, 0.08f, 0.96f);
  auto* label = Entity::CreateUI("Countdown", root->transform());
  label->uiTransform()->SetSize({900, 200});
  auto* text = label->Add<Text>();
  text->fontSize = 90;
  text->font = Font{"NotoSansHans-Bold"};
  auto* close = Entity::CreateUI("Close", root->transform());
  close->uiTransform()->SetAnchors({1, 1});
  // With the default centre pivot, the button spans 40 to 180 units inward from the top right
  // corner.
  close->uiTransform()->SetAnchorOffset({-110, -110});
  close->uiTransform()->SetSize({140, 140});
  close->Add<Image>()->sprite = Assets::LoadSprite("UI/close");
  auto* overlay = root->Add<AdOverlay>();
  overlay->label = text;
  close->Add<Button>()->onClick.AddListener([overlay] {
    bool earned = overlay->left <= 0;
    // Posted because EndVideo destroys the overlay that owns the button whose click is still
    // running; the result is taken now, while the overlay exists.
    MainThread::Post([earned] { EndVideo(earned); });
  });
  S().overlay = root;
}

const RunState::Registrar kClearAtStart{[] { AdSdk::Reset(); }};
}  // namespace

AdSdk::Events& AdSdk::events() { return S().events; }

void AdSdk::Init(const std::string& appKey, const std::vector<std::string>& adUnits) {
  bool wellFormed = appKey.size() == 8;
  // isxdigit lets A to F through, hence the second test. A badly formed key only logs a warning,
  // and initialization still succeeds.
  for (char c : appKey) wellFormed = wellFormed && std::isxdigit(static_cast<unsigned char>(c)) && !std::isupper(c);
  if (!wellFormed) Trace::LogWarning("ad SDK: the application key setting is not eight lowercase hex digits");
  (void)adUnits;
  S().initialized = true;
}

bool AdSdk::initialized() { return S().initialized; }
void AdSdk::ValidateIntegration() {}

void AdSdk::LoadInterstitial() {
  ++S().loads;
  MainThread::Post([] { S().events.interstitialAdReady.Emit(); });
}

bool AdSdk::IsRewardedVideoAvailable() { return S().initialized && S().available && !S().showing; }

void AdSdk::ShowRewardedVideo() {
  ++S().shows;
  // The failure flag serves one show; the attempt is counted either way.
  if (S().failNext || !S().available) {
    S().failNext = false;
    MainThread::Post([] { S().events.rewardedVideoAdShowFailed.Emit("the video could not be shown"); });
    return;
  }
  S().showing = true;
  S().events.rewardedVideoAdOpened.Emit();
  S().events.rewardedVideoAdStarted.Emit();
  if (App::hasWindow()) ShowOverlay();
}

void AdSdk::OnAppPause(bool paused) { S().paused = paused; }

void AdSdk::SetAvailable(bool available) {
  if (S().available == available) return;
  S().available = available;
  S().events.rewardedVideoAvailabilityChanged.Emit(available);
}

void AdSdk::FailNextShow() { S().failNext = true; }
bool AdSdk::showing() { return S().showing; }
void AdSdk::FinishVideo() { EndVideo(true); }
void AdSdk::SkipVideo() { EndVideo(false); }
int AdSdk::showCount() { return S().shows; }
int AdSdk::interstitialLoads() { return S().loads; }
// Assigns into the same object, so a reference taken from events() stays valid.
void AdSdk::Reset() { S() = State{}; }

}  // namespace qm
