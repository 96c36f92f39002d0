// One engine frame with 500 objects that each carry a per-frame component and 100 running
// tweens. Target: under 50 microseconds per frame.
#include <benchmark/benchmark.h>

#include "platform/Engine.h"
#include "platform/core/EngineCore.h"
#include "platform/backend/headless/HeadlessBackend.h"

namespace {

// The per-frame load of each item: it adds up an angle but never writes it to the transform, so
// its own work stays tiny.
class Spinner : public qm::Script {
 public:
  float angle = 0;
  void Update() override {
    angle += 90.0f * qm::Time::Delta();
    // One subtraction is enough while a frame lasts no more than 4 s, which adds 360 at this rate.
    if (angle > 360) angle -= 360;
  }
};

void BM_EngineFrame(benchmark::State& state) {
  qm::HeadlessBackend backend;
  qm::Engine engine(backend);
  auto* canvas = qm::Entity::CreateUI("Canvas");
  canvas->Add<qm::Canvas>();
  std::vector<qm::Transform*> items;
  for (int i = 0; i < 500; ++i) {
    auto* go = qm::Entity::CreateUI("item" + std::to_string(i), canvas->transform());
    go->Add<qm::Image>();
    go->Add<Spinner>();
    items.push_back(go->transform());
  }
  auto keepTweening = [&] {
    // Only the first 100 of the 500 items are tweened, and the tweens repeat so that the load
    // lasts through the timed loop.
    for (int i = 0; i < 100; ++i)
      qm::TweenScale(items[static_cast<size_t>(i)], 1.2f, 1.0f).Repeat(-1, qm::RepeatMode::BackAndForth);
  };
  keepTweening();
  engine.Step();
  for (auto _ : state) engine.Step();
  state.counters["tweens"] = static_cast<double>(engine.tweens().activeCount());
}
BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
