// Developer screenshot tool. Off unless the setting "screenshot_tool" is true; when on, it
// writes a numbered capture (1.png, 2.png, ...) every half second of game time into the
// folder "ScreenShot" under the data folder, which it creates. A backend without a frame
// (headless) captures nothing.
#pragma once

#include <string>

#include "platform/core/Script.h"

class JiePing : public qm::Script {
 public:
  static constexpr const char* kSetting = "screenshot_tool";
  static constexpr const char* kFolder = "ScreenShot";

  float time1 = 0.5f;
  float time2 = 0;
  int index = 0;
  std::string mPath1;  // the full-screen capture; "ScreenShot.png" in the folder when empty
  std::string mPath3;  // the folder of the numbered captures

  // The setting is on and the backend draws frames.
  static bool IsOn();

  void OnBtn_01Click();
  // The numbered capture `index`, taken at the end of the frame.
  void OnBtn_02Click();
  void OnBtn_03Click();

  void OnCreate() override;
  void Update() override;

 private:
  qm::Routine CaptureAtEndOfFrame(std::string path);
  bool Capture(const std::string& path);
  std::string NumberedPath() const;
};
