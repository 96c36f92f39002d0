/*
 * Loads the merge scene behind a progress display. BeginLoad stores the shared load handle in
 * _async, and Update polls it each frame, moves the counter and finally permits the scene switch.
 */
#include "framework/LoadManager.h"

#include <cstdio>

#include "framework/LoadSceneManager.h"
#include "framework/ServiceHooks.h"

using namespace qm;

std::string LoadManager::PercentText(float value, int count) {
  // The count fills only the share left after value: value 0.2 and count 50 give 0.2 + 0.5 × 0.8,
  // shown as "60.00%".
  const double shown = (value + count / 100.0 * (1.0 - value)) * 100.0;
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.2f%%", shown);
  return buf;
}

void LoadManager::Start() { StartRoutine(BeginLoad()); }

Routine LoadManager::BeginLoad() {
  if (auto& log = ServiceHooks::Get().logLaunch) log();
  _async = SceneLoader::LoadSceneInBackground(LoadSceneManager::ComposeScene);
  if (!_async) co_return;
  // Holds the new scene back until Update has counted to 100.
  _async->allowSwitch = false;
  auto op = _async;
  auto finished = [op] { return op->done; };
  co_await WaitUntil(finished);
}

void LoadManager::ShowProgressBar(int) { StartRoutine("LoadScene", LoadScene()); }

Routine LoadManager::LoadScene() {
  auto op = _async;
  if (!op) co_return;
  auto finished = [op] { return op->done; };
  co_await WaitUntil(finished);
}

void LoadManager::Update() {
  if (!_async) return;
  // Progress of 0.9 counts as complete; the counter still climbs one per frame, so even an instant
  // load takes 100 frames.
  const int target = _async->progress >= 0.9f ? 100 : static_cast<int>(_async->progress * 100);
  if (nowProcess < target) ++nowProcess;
  if (Text* t = ProgressSliderText.get()) t->text = PercentText(value, nowProcess);
  if (Image* bar = ProgressBar.get()) bar->fillAmount = value + nowProcess / 100.0f * (1 - value);
  if (nowProcess == 100) {
    // Once per launch, although the switch waits for the end of the frame.
    if (!loadSuccessSent_) {
      loadSuccessSent_ = true;
      if (auto& log = ServiceHooks::Get().logLoadSuccess) log();
    }
    _async->allowSwitch = true;
  }
}
