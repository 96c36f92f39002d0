// Driver commands for the device around the game: focus, quit, clock, net.
#include "platform/device/App.h"
#include "platform/io/DateTime.h"
#include "platform/core/EngineCore.h"
#include "platform/driver/Driver.h"
#include "platform/driver/DriverArgs.h"

namespace qm {

// None of these handlers calls Frame or StepWith. `clock` and `net` capture nothing because they
// change static device state, not this driver's engine.
void Driver::AddDeviceCommands() {
  Add("focus", [this](const Args& args) {
    Need(args, 1, "focus lost|gained");
    if (args[0] != "lost" && args[0] != "gained") throw DriverError("usage: focus lost|gained");
    engine_.SendFocus(args[0] == "gained");
  });
  Add("quit", [this](const Args& args) {
    Need(args, 0, "quit");
    engine_.SendQuit();
    // Set here directly, as no step follows that would copy the engine's request.
    quit_ = true;
  });
  Add("clock", [](const Args& args) {
    Need(args, 1, "clock ISO-LOCAL-TIME | clock +SECONDS");
    const std::string& v = args[0];
    if (!v.empty() && (v[0] == '+' || v[0] == '-')) {
      // Only a plus is cut off: "+90" is parsed as 90, while "-90" keeps its sign and shifts the
      // clock back.
      if (!DeviceClock::Shift(ParseNumber(v[0] == '+' ? v.substr(1) : v, "clock")))
        throw DriverError("clock: " + v + " would take the clock out of the years 1 to 9999");
    } else {
      auto t = DateTime::ParseIso(v);
      if (!t) throw DriverError("not a date-time: " + v + " (e.g. 2026-12-27T09:30:00)");
      DeviceClock::SetLocal(*t);
    }
  });
  Add("net", [](const Args& args) {
    Need(args, 1, "net on|off");
    if (args[0] != "on" && args[0] != "off") throw DriverError("usage: net on|off");
    // Overrides the "offline" setting in App::netReach, so `net on` reports a network even with
    // that setting on.
    App::SetReachable(args[0] == "on");
  });
}

}  // namespace qm
