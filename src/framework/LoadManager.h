// The loading screen of the scene "start": posts the launch event, loads the merge scene in
// the background with its activation held, counts the percentage up one point per frame
// (never ahead of the load below 90 %) and at 100 posts the load-success event once and
// lets the merge scene replace the loading scene.
#pragma once

#include <memory>
#include <string>

#include "platform/core/Script.h"
#include "platform/core/Object.h"
#include "platform/core/SceneLoader.h"
#include "platform/ui/UI.h"

class LoadManager : public qm::Script {
 public:
  qm::Handle<qm::Text> ProgressSliderText;
  qm::Handle<qm::Image> ProgressBar;  // a filled image showing the same share, when set
  std::shared_ptr<qm::SceneLoad> _async;
  int nowProcess = 0;
  float value = 0;  // the share shown as done before the count starts, 0 to 1

  // Starts the routine that waits for the background load; nothing calls it.
  void ShowProgressBar(int id);
  void SetLoadingPercentage(float) {}

  void Start() override;
  void Update() override;

  // (value + count / 100 × (1 − value)) × 100 with two decimals and "%".
  static std::string PercentText(float value, int count);

 private:
  qm::Routine BeginLoad();
  qm::Routine LoadScene();
  bool loadSuccessSent_ = false;
};
