/*
 * Saves screenshots on a half-second timer or from the button handlers, all gated by IsOn.
 * OnCreate fixes the paths first; Update then advances index and goes through OnBtn_02Click, whose
 * routine waits for the frame's end before Capture writes the file.
 */
#include "framework/JiePing.h"

#include <filesystem>

#include "platform/device/App.h"
#include "platform/io/Trace.h"
#include "platform/io/Settings.h"
#include "platform/core/Time.h"

using namespace qm;

bool JiePing::IsOn() { return Settings::GetBool(kSetting, false) && App::hasWindow(); }

void JiePing::OnCreate() {
  mPath3 = App::dataFolder() + "/" + kFolder;
  if (mPath1.empty()) mPath1 = mPath3 + "/ScreenShot.png";
}

std::string JiePing::NumberedPath() const { return mPath3 + "/" + std::to_string(index) + ".png"; }

bool JiePing::Capture(const std::string& path) {
  std::error_code ec;
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
  std::string error;
  if (!App::SaveScreenshot(path, &error)) {
    Trace::LogWarning("JiePing: " + error);
    return false;
  }
  return true;
}

void JiePing::OnBtn_01Click() {
  if (!IsOn()) return;
  if (Capture(mPath1)) Trace::Log("JiePing: saved " + mPath1);
}

void JiePing::OnBtn_02Click() {
  if (!IsOn()) return;
  // The path is built now and passed by value, so a later change of index cannot rename a capture
  // that is still waiting.
  StartRoutine(CaptureAtEndOfFrame(NumberedPath()));
}

void JiePing::OnBtn_03Click() {
  if (!IsOn()) return;
  StartRoutine(CaptureAtEndOfFrame(NumberedPath()));
}

Routine JiePing::CaptureAtEndOfFrame(std::string path) {
  co_await WaitFrameEnd();
  Capture(path);
}

void JiePing::Update() {
  if (!IsOn()) return;
  time2 += Time::Delta();
  if (time2 >= time1) {
    time2 = 0;
    // Raised before the capture, so numbering starts at 1.png.
    ++index;
    OnBtn_02Click();
  }
}
