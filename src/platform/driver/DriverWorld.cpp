// Driver commands for the 3D world: load.
#include "platform/EngineCore.h"
#include "platform/driver/Driver.h"
#include "platform/driver/DriverArgs.h"

namespace qm {

void Driver::AddWorldCommands() {
  // As the game loads a scene: the switch happens at the end of the next frame.
  Add("load", [this](const Args& args) {
    Need(args, 1, "load SCENE");
    if (!engine_.HasScene(args[0])) throw DriverError("load: no scene named " + args[0]);
    engine_.LoadScene(args[0]);
    Frames(1);
  });
}

}  // namespace qm
