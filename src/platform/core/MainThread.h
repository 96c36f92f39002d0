// Work handed to the main thread: runs in the next frame, after the Update calls.
// Stand-ins of outside SDKs use it to report back a frame later, as the game expects.
#pragma once

#include <functional>

namespace qm {

struct MainThread {
  static void Post(std::function<void()> fn);
};

}  // namespace qm
