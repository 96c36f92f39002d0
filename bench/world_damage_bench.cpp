// The boxes of a 1080 x 1920 3D view that changed between two lists of 200 solids: nothing
// moved, a battle's share moved (ten bandits of ten parts each, a step each), and every solid
// jumped somewhere else. Target: well under 0.1 ms.
#ifdef QM_HAVE_WINDOW
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "platform/backend/sdl/WorldDamage.h"

namespace {

constexpr int kViewW = 1080, kViewH = 1920;

// Twenty bandits of ten parts each, spread over the field ahead of the eye.
qm::DrawList Field() {
  qm::DrawList list;
  list.hasEye = true;
  list.eye = {qm::Mat4::FromPlacement({0, 3, -5}, qm::Quat::Euler(8, 0, 0), {1, 1, 1}).inverse(), 40, 0.3f, 1000};
  std::mt19937 random(3);
  auto between = [&](float lo, float hi) { return lo + (hi - lo) * static_cast<float>(random()) / 4294967296.0f; };
  for (int bandit = 0; bandit < 20; ++bandit) {
    const qm::Vec3 at{between(-15, 15), 0, between(20, 60)};
    for (int part = 0; part < 10; ++part)
      list.items3d.push_back({part % 2 ? qm::ShapeKind::Capsule : qm::ShapeKind::Box,
                              qm::Mat4::FromPlacement(at + qm::Vec3{between(-0.4f, 0.4f), 0.2f * static_cast<float>(part), 0},
                                                      qm::Quat::Euler(0, between(0, 90), 0), {0.3f, 0.3f, 0.3f}),
                              qm::Color(0.5f, 0.4f, 0.3f)});
  }
  return list;
}

void Run(benchmark::State& state, const qm::DrawList& before, const qm::DrawList& now) {
  std::vector<qm::PixelBox> boxes;
  for (auto _ : state) {
    benchmark::DoNotOptimize(qm::WorldDamage(before, now, kViewW, kViewH, &boxes));
    benchmark::ClobberMemory();
  }
  state.counters["boxes"] = static_cast<double>(boxes.size());
}

void BM_WorldDamageStill(benchmark::State& state) {
  const qm::DrawList before = Field();
  Run(state, before, Field());
}
BENCHMARK(BM_WorldDamageStill)->Unit(benchmark::kMicrosecond);

void BM_WorldDamageBanditsStep(benchmark::State& state) {
  const qm::DrawList before = Field();
  qm::DrawList now = before;
  for (size_t i = 0; i < 100; ++i) now.items3d[i].world.m[0][3] += 0.05f;
  Run(state, before, now);
}
BENCHMARK(BM_WorldDamageBanditsStep)->Unit(benchmark::kMicrosecond);

void BM_WorldDamageAllJump(benchmark::State& state) {
  const qm::DrawList before = Field();
  qm::DrawList now = before;
  std::mt19937 random(5);
  for (qm::DrawItem3D& s : now.items3d) {
    s.world.m[0][3] = static_cast<float>(random() % 40) - 20;
    s.world.m[2][3] = static_cast<float>(random() % 50) + 15;
  }
  Run(state, before, now);
}
BENCHMARK(BM_WorldDamageAllJump)->Unit(benchmark::kMicrosecond);

}  // namespace
#endif
