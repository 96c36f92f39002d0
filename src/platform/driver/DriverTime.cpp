// Driver commands that run frames: frames, wait, until.
#include "platform/driver/Driver.h"
#include "platform/driver/DriverArgs.h"
#include "platform/core/Entity.h"

namespace qm {

void Driver::AddTimeCommands() {
  Add("frames", [this](const Args& args) {
    Need(args, 1, "frames N");
    Frames(ParseCount(args[0], "frames"));
  });
  Add("wait", [this](const Args& args) {
    Need(args, 1, "wait SECONDS");
    // `wait 0.5` runs 30 frames.
    Frames(FramesFor(ParseNumber(args[0], "wait")));
  });
  Add("until", [this](const Args& args) {
    if (args.empty() || args.size() > 2) throw DriverError("usage: until PATH [SECONDS]");
    // Without SECONDS the limit is 30 s, or 1800 frames.
    int limit = FramesFor(args.size() == 2 ? ParseNumber(args[1], "until") : 30.0);
    auto ready = [&] {
      try {
        return Resolve(args[0])->shownInTree();
      } catch (const DriverError&) {
        return false;
      }
    };
    // The test precedes the first frame, so an object already showing costs none, and a limit of 0
    // tests just once.
    for (int i = 0; !ready(); ++i) {
      if (i >= limit || quit_) throw DriverError("until: " + args[0] + " did not appear in time");
      Frames(1);
    }
  });
}

}  // namespace qm
