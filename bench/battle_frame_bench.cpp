// A battle-sized 3D frame, headless: 150 scene colliders, 20 bandits with 10 colliders each
// on body nodes posed by their motion players, 20 walking agents, 10 ray casts and 2 sphere
// overlaps per frame.
// Target: under 50 microseconds per frame.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/world/Camera.h"
#include "platform/world/Collisions.h"
#include "platform/Engine.h"
#include "platform/core/EngineCore.h"
#include "platform/world/MotionPlayer.h"
#include "platform/world/NavAgent.h"
#include "platform/backend/headless/HeadlessBackend.h"

namespace {

using qm::Vec3;

// A crouch-and-sway clip over a bandit's ten body nodes, looping, so the colliders on the
// nodes move every frame.
std::shared_ptr<const qm::MotionGraph> CrouchGraph(const std::vector<std::string>& nodePaths) {
  auto graph = std::make_shared<qm::MotionGraph>();
  qm::MotionState crouch;
  crouch.name = "Crouch";
  crouch.clip.length = 2;
  crouch.clip.loop = true;
  for (size_t i = 0; i < nodePaths.size(); ++i) {
    qm::NodeTrack track;
    track.node = nodePaths[i];
    // The first node is moved while the others only turn. Its keys also give the body its height
    // of 1, as BuildBattle sets no local position on node 0. The key at 2 repeats the key at 0, so
    // the loop closes without a jump.
    if (i == 0) {
      track.positions = {{0, {0, 1, 0}}, {1, {0, 0.75f, 0}}, {2, {0, 1, 0}}};
    } else {
      float roll = i % 2 ? 5.0f : -5.0f;
      track.angles = {{0, {0, 0, 0}}, {1, {10, 0, roll}}, {2, {0, 0, 0}}};
    }
    crouch.clip.tracks.push_back(track);
  }
  graph->states.push_back(crouch);
  return graph;
}

// Sends its agent round a ring of cover points.
class Patrol : public qm::Script {
 public:
  qm::NavAgent* agent = nullptr;
  int next = 0;
  void Update() override {
    // A new walk starts only once the route is ready and at most 0.5 of it is left. As next is
    // raised before use, the first walk goes to point 1, not 0.
    if (agent->routePending() || agent->distanceLeft() > 0.5f) return;
    next = (next + 1) % 8;
    // 0.785 is about an eighth of a turn in radians, so eight points close a ring of radius 20
    // round (0, 0, 30): next = 2 gives a = 1.57 and a target near (0, 0, 50).
    float a = static_cast<float>(next) * 0.785f;
    agent->WalkTo({20 * std::cos(a), 0, 30 + 20 * std::sin(a)});
  }
};

// The weapon side of a frame: the five aiming rays, five more, and two blast overlaps.
class Shooter : public qm::Script {
 public:
  int hits = 0;
  size_t touched = 0;
  void Update() override {
    qm::Camera* cam = qm::Camera::main();
    int cx = cam->pixelWidth() / 2, cy = cam->pixelHeight() / 2;
    // Pixel offsets from the middle of the view. Each ray adds at most one to hits, so a frame
    // adds at most 10.
    const float offsets[10][2] = {{0, 0}, {-60, 0}, {60, 0}, {0, -60}, {0, 60},
                                  {-300, 200}, {300, 200}, {-200, -400}, {200, -400}, {0, 500}};
    qm::LayerBits mask = qm::Layers::Mask({"Default", "Enemy"});
    for (const auto& o : offsets) {
      auto hit = qm::Collisions::CastRay(cam->RayThroughScreen(Vec3(cx + o[0], cy + o[1], 0)), 100, mask);
      if (hit) ++hits;
    }
    touched += qm::Collisions::InSphere({0, 0, 30}, 4).size();
    // Layer 11 is the one BuildBattle puts each bandit on, so change both together.
    touched += qm::Collisions::InSphere({10, 0, 40}, 7, qm::Layers::Bit(11)).size();
  }
};

void BuildBattle() {
  auto* camGo = qm::Entity::Create("Main Camera");
  camGo->tag = "MainCamera";
  camGo->Add<qm::Camera>();
  camGo->transform()->SetPosition({0, 6, -8});
  camGo->transform()->SetLocalEulerAngles({8, 0, 0});
  camGo->Add<Shooter>();

  auto* ground = qm::Entity::Create("ground");
  ground->Add<qm::GroundShape>();
  for (int i = 0; i < 149; ++i) {  // with the ground: 150 scene colliders
    auto* prop = qm::Entity::Create("prop" + std::to_string(i));
    // A fixed formula instead of random numbers gives the same field every run. x stays within -30
    // to 30 and z within 5 to 60; i = 1 lands at (7, 58).
    float x = static_cast<float>((i * 37) % 61 - 30), z = static_cast<float>(5 + (i * 53) % 56);
    prop->transform()->SetPosition({x, 1, z});
    prop->transform()->SetLocalEulerAngles({0, static_cast<float>(i * 17 % 360), 0});
    if (i % 3 == 0)
      prop->Add<qm::BoxShape>()->size = {2, 2, 1};
    else if (i % 3 == 1)
      prop->Add<qm::SphereShape>()->radius = 0.8f;
    else
      prop->Add<qm::CapsuleShape>()->radius = 0.5f;
  }

  std::shared_ptr<const qm::MotionGraph> graph;  // every bandit plays the same one
  for (int b = 0; b < 20; ++b) {
    auto* host = qm::Entity::Create("bandit" + std::to_string(b));
    host->transform()->SetPosition({static_cast<float>(b * 2 - 20), 0, 25});
    auto* skin = qm::Entity::Create("SKIN", host->transform());
    auto* agent = skin->Add<qm::NavAgent>();
    agent->speed = 6;
    skin->Add<Patrol>()->agent = agent;
    // Hips, spine, chest, head, two arms of two parts, two legs.
    qm::Transform* hips = qm::Entity::Create("Bip001 Pelvis", skin->transform())->transform();
    qm::Transform* spine = qm::Entity::Create("Bip001 Spine", hips)->transform();
    qm::Transform* chest = qm::Entity::Create("Bip001 Spine1", spine)->transform();
    qm::Transform* head = qm::Entity::Create("Bip001 Head", chest)->transform();
    // The order matters: hips must stay at index 0, the node CrouchGraph moves, and the index also
    // picks each collider's shape below.
    std::vector<qm::Transform*> nodes{hips, spine, chest, head};
    for (const char* side : {"L", "R"}) {
      auto* upper = qm::Entity::Create(std::string("Bip001 ") + side + " UpperArm", chest)->transform();
      nodes.push_back(upper);
      nodes.push_back(qm::Entity::Create(std::string("Bip001 ") + side + " Forearm", upper)->transform());
      nodes.push_back(qm::Entity::Create(std::string("Bip001 ") + side + " Thigh", hips)->transform());
    }
    for (size_t i = 1; i < nodes.size(); ++i) nodes[i]->SetLocalPosition({0, 0.3f, 0});
    for (size_t i = 0; i < nodes.size(); ++i) {
      qm::Entity* e = nodes[i]->entity();
      // The head is tested first because its index, 3, is odd and would otherwise get a capsule.
      // Shapes follow the index, not the limb: one sphere, four capsules and five boxes per
      // bandit.
      if (nodes[i] == head) {
        e->Add<qm::SphereShape>()->radius = 0.15f;
      } else if (i % 2) {
        auto* limb = e->Add<qm::CapsuleShape>();
        limb->radius = 0.12f;
        limb->height = 0.4f;
      } else {
        e->Add<qm::BoxShape>()->size = {0.4f, 0.3f, 0.25f};
      }
    }
    std::vector<std::string> paths;
    for (qm::Transform* n : nodes) {
      std::string path = n->entity()->name;
      // Climbs to the skin, which is left out of the path, so the left forearm ends as "Bip001
      // Pelvis/Bip001 Spine/Bip001 Spine1/Bip001 L UpperArm/Bip001 L Forearm". The node must lie
      // below the skin for the climb to end.
      for (qm::Transform* up = n->parent(); up != skin->transform(); up = up->parent()) path = up->entity()->name + "/" + path;
      paths.push_back(path);
    }
    // The first bandit's paths serve all 20, since they start below the skin and each body has the
    // same names and nesting.
    if (!graph) graph = CrouchGraph(paths);
    skin->Add<qm::MotionPlayer>()->SetGraph(graph);
    qm::Layers::SetInTree(host, 11);
  }
}

void BM_BattleFrame(benchmark::State& state) {
  qm::HeadlessBackend backend;
  qm::Engine engine(backend);
  BuildBattle();
  // An untimed first step keeps start-up work out of the figure. Shooter's totals include it,
  // hence the + 1 in the divisors below: 1000 iterations are 1001 steps.
  engine.Step();
  for (auto _ : state) engine.Step();
  auto* shooter = qm::Camera::main()->Get<Shooter>();
  state.counters["hits/frame"] = static_cast<double>(shooter->hits) / static_cast<double>(state.iterations() + 1);
  state.counters["touched/frame"] = static_cast<double>(shooter->touched) / static_cast<double>(state.iterations() + 1);
}
BENCHMARK(BM_BattleFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
