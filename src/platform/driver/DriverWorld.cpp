// Driver commands for the 3D world: load, aim.
#include <cmath>

#include "platform/automation/Automation.h"
#include "platform/core/EngineCore.h"
#include "platform/world/WorldCanvas.h"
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
  // Turns the view onto the object's world position; the next frame sees it.
  Add("aim", [this](const Args& args) {
    Need(args, 1, "aim PATH");
    Entity* go = Resolve(args[0]);
    // Interface objects are laid out in canvas units; only a canvas in the world puts them there.
    if (go->uiTransform() && !go->GetUpward<WorldCanvas>())
      throw DriverError("aim: " + PathOf(go) + " is an interface object and has no place in the world");
    Vec3 target = go->transform()->position();
    if (const Automation::Aim& hook = Automation::aimHook(); hook && hook(target)) return;
    Entity* eye = Entity::FindTagged("MainCamera");
    if (!eye) throw DriverError("aim: no main camera");
    Vec3 d = target - eye->transform()->position();
    float flat = std::sqrt(d.x * d.x + d.z * d.z);
    // y up, z forward; a positive x angle pitches down.
    eye->transform()->SetEulerAngles(
        {-std::atan2(d.y, flat) * Calc::Rad2Deg, std::atan2(d.x, d.z) * Calc::Rad2Deg, 0});
  });
}

}  // namespace qm
