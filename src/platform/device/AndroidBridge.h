// Stand-ins of the two small Android bridge classes the game calls.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace qm {

// The launch-address bridge: Start(objectName) answers, in a later frame, by sending
// "ReceiveURI" with the address the game was launched with (--deep-link) to that object.
// Without an address it does not answer.
struct DeepLinkBridge {
  static void Start(const std::string& receiverObjectName);
};

// The vibration bridge. The desktop has no vibrator: the last pattern is kept for tests.
class VibratorBridge {
 public:
  static VibratorBridge* GetInstance(const std::string& caller);
  void SetVibrator(const std::vector<int64_t>& pattern, int repeat);
  const std::vector<int64_t>& lastPattern() const { return last_; }
  int calls() const { return calls_; }

 private:
  std::vector<int64_t> last_;
  int calls_ = 0;
};

}  // namespace qm
