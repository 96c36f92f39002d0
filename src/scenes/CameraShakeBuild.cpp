#include "scenes/CameraShakeBuild.h"

#include <memory>

#include "battle/CameraShake.h"
#include "platform/world/MotionGraph.h"
#include "platform/world/MotionPlayer.h"

namespace game {

namespace {

constexpr const char* kGraphPath = "Animator/CameraShake";

// "Still" writes nothing, so whatever else turns the camera keeps it; "Shake" jolts the
// camera's own angles and holds them at rest for its last frames (the move back to "Still"
// comes before the clip's end is written).
std::shared_ptr<qm::MotionGraph> ShakeGraph() {
  auto g = std::make_shared<qm::MotionGraph>();
  qm::MotionState still{"Still", {}};
  still.clip.length = 1;
  still.clip.loop = true;
  qm::MotionState shake{"Shake", {}};
  shake.clip.length = 0.4f;
  qm::NodeTrack jolt;
  jolt.angles = {{0, {}}, {0.05f, {1.6f, -1.2f, 0.8f}}, {0.12f, {-1.4f, 1.0f, -0.6f}}, {0.2f, {1.0f, 0.8f, 0.4f}},
                 {0.28f, {-0.6f, -0.5f, -0.2f}}, {0.34f, {}}};
  shake.clip.tracks.push_back(jolt);
  g->states = {still, shake};
  g->params.push_back({CameraShake::kTrigger, qm::ParamKind::Trigger, 0});
  g->transitions.push_back({"Still", "Shake", {{CameraShake::kTrigger, qm::Check::Raised, 0}}, -1});
  g->transitions.push_back({"Shake", "Still", {}, 1});
  return g;
}

}  // namespace

void RegisterCameraShakeGraph() { qm::MotionGraph::Register(kGraphPath, ShakeGraph()); }

void AddCameraShake(qm::Entity* camera) {
  auto* player = camera->Add<qm::MotionPlayer>();
  player->SetGraph(kGraphPath);
  camera->Add<CameraShake>()->CamerShakeAnimator = player;
}

}  // namespace game
