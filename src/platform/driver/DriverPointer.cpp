// Driver commands that press and move: tap, down, up, drag, touch, key.
#include "platform/driver/Driver.h"
#include "platform/driver/DriverArgs.h"

namespace qm {

void Driver::AddPointerCommands() {
  Add("tap", [this](const Args& args) {
    Need(args, 1, "tap PATH");
    // The position is taken once, so the release lands where the press did even if the first frame
    // moves or removes the object.
    Vec2 p = CentreOf(Resolve(args[0]));
    Frame({Touch{0, p, {}, TouchPhase::Began}});
    Frame({Touch{0, p, {}, TouchPhase::Ended}});
    held_.reset();
  });
  Add("down", [this](const Args& args) {
    Need(args, 1, "down PATH");
    Vec2 p = CentreOf(Resolve(args[0]));
    Frame({Touch{0, p, {}, TouchPhase::Began}});
    // From here on, Frames and `key` repeat this point as a Stationary touch.
    held_ = p;
  });
  Add("up", [this](const Args& args) {
    Need(args, 1, "up PATH");
    Vec2 p = CentreOf(Resolve(args[0]));
    // A release elsewhere first needs a Moved frame: `down` at (100, 200) and `up` at (130, 200)
    // send a delta of (30, 0), then Ended. With no finger held, only Ended is sent.
    if (held_ && !(*held_ == p)) Frame({Touch{0, p, p - *held_, TouchPhase::Moved}});
    Frame({Touch{0, p, {}, TouchPhase::Ended}});
    held_.reset();
  });
  Add("drag", [this](const Args& args) {
    Need(args, 2, "drag PATH1 PATH2");
    Vec2 from = CentreOf(Resolve(args[0]));
    // Both ends are resolved before the press, so a wrong PATH2 fails without any touch having
    // been sent.
    Vec2 to = CentreOf(Resolve(args[1]));
    Frame({Touch{0, from, {}, TouchPhase::Began}});
    const int steps = 10;
    Vec2 last = from;
    for (int i = 1; i <= steps && !quit_; ++i) {
      // Ten equal steps: a drag from x 0 to x 200 moves 20 per frame, and with press and release
      // takes 12 frames.
      Vec2 p = from + (to - from) * (static_cast<float>(i) / steps);
      Frame({Touch{0, p, p - last, TouchPhase::Moved}});
      last = p;
    }
    Frame({Touch{0, to, {}, TouchPhase::Ended}});
    held_.reset();
  });
  Add("touch", [this](const Args& args) {
    if (args.empty() || args.size() % 4 != 0) throw DriverError("usage: touch ID PHASE X Y [ID PHASE X Y ...]");
    std::vector<Touch> ts;
    // Four words make one touch. The frame runs only after all groups are parsed, so an error in a
    // later group sends nothing.
    for (size_t i = 0; i < args.size(); i += 4) {
      Touch t;
      t.fingerId = ParseCount(args[i], "touch id");
      bool ok = false;
      t.phase = TouchPhaseFromName(args[i + 1], &ok);
      if (!ok) throw DriverError("unknown touch phase " + args[i + 1] + " (Began, Moved, Stationary, Ended, Canceled)");
      t.position = {static_cast<float>(ParseNumber(args[i + 2], "x")), static_cast<float>(ParseNumber(args[i + 3], "y"))};
      ts.push_back(t);
    }
    Frame(ts);
    // Later frames stop repeating a finger from `down`.
    held_.reset();
  });
  Add("key", [this](const Args& args) {
    Need(args, 2, "key down|up NAME");
    if (args[0] != "down" && args[0] != "up") throw DriverError("usage: key down|up NAME");
    KeyCode k = KeyFromName(args[1]);
    if (k == KeyCode::None) throw DriverError("unknown key " + args[1]);
    FrameInput in;
    in.keys.push_back({k, args[0] == "down"});
    // Keeps a held finger in the touch list during the key's frame.
    if (held_) in.touches.push_back(Touch{0, *held_, {}, TouchPhase::Stationary});
    StepWith(std::move(in));
  });
}

}  // namespace qm
