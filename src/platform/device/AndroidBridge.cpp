/*
 * Passes a stored launch address to a named object by message, and records vibration patterns
 * instead of playing them.
 */
#include "platform/device/AndroidBridge.h"

#include "platform/core/MainThread.h"
#include "platform/core/Messages.h"
#include "platform/io/Settings.h"

namespace qm {

void DeepLinkBridge::Start(const std::string& receiverObjectName) {
  auto uri = Settings::GetString("launch_deep_link");
  if (!uri) return;
  std::string target = receiverObjectName, value = *uri;
  // Captures copies, since the post runs after this call's arguments may be gone.
  MainThread::Post([target, value] { SendMessageTo(target, "ReceiveURI", value); });
}

VibratorBridge* VibratorBridge::GetInstance(const std::string&) {
  static VibratorBridge v;
  return &v;
}

void VibratorBridge::SetVibrator(const std::vector<int64_t>& pattern, int) {
  last_ = pattern;
  ++calls_;
}

}  // namespace qm
