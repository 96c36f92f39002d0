// The navigation step: waypoint routes and agent movement.
#include <algorithm>
#include <cmath>
#include <queue>

#include "platform/world/Collisions.h"
#include "platform/core/Entity.h"
#include "platform/core/InstanceList.h"
#include "platform/world/NavAgent.h"
#include "platform/world/NavGraph.h"

namespace qm {

namespace {
// The list is made at the first call, so a graph constructed before this file's other statics
// still finds it ready.
InstanceList<NavGraph>& NavGraphs() {
  static InstanceList<NavGraph> list;
  return list;
}
InstanceList<NavAgent>& Agents() {
  static InstanceList<NavAgent> list;
  return list;
}
// Lines are tested this high above the ground, so the ground itself never blocks them.
constexpr float kProbeHeight = 0.5f;

// Sums the legs by moving `from` (its own copy) along the corners; an empty list gives 0.
float PathLength(Vec3 from, const std::vector<Vec3>& corners) {
  float sum = 0;
  for (Vec3 c : corners) {
    sum += Vec3::Distance(from, c);
    from = c;
  }
  return sum;
}
}  // namespace

// --- NavGraph ---

NavGraph::NavGraph() { NavGraphs().Add(this); }
NavGraph::~NavGraph() { NavGraphs().Remove(this); }

// `points_` and `links_` grow together, so one index serves both.
int NavGraph::AddPoint(Vec3 at) {
  points_.push_back(at);
  links_.emplace_back();
  return static_cast<int>(points_.size()) - 1;
}

void NavGraph::Link(int a, int b) {
  int n = static_cast<int>(points_.size());
  // Out-of-range indices and self links are dropped. A repeated link is stored twice, but Route
  // finds no lower cost the second time.
  if (a < 0 || b < 0 || a >= n || b >= n || a == b) return;
  links_[static_cast<size_t>(a)].push_back(b);
  links_[static_cast<size_t>(b)].push_back(a);
}

NavGraph* NavGraph::current() {
  for (NavGraph* g : NavGraphs().items())
    if (g && g->enabledAndShown()) return g;
  return nullptr;
}

bool NavGraph::Clear(Vec3 a, Vec3 b) const {
  Vec3 lift = Vec3::up() * kProbeHeight;
  Vec3 d = b - a;
  float length = d.magnitude();
  // Points this close give no usable direction for a ray, so they count as clear.
  if (length < 1e-5f) return true;
  // Lifting the start alone is enough: the ray runs parallel to the line and ends `length` further
  // on, above `b`.
  return !Collisions::CastRay(Ray(a + lift, d), length, blockingLayers);
}

std::vector<Vec3> NavGraph::Route(Vec3 from, Vec3 to) const {
  if (points_.empty() || Clear(from, to)) return {to};
  // Dijkstra over the waypoints, with `from` and `to` joined to every waypoint they see.
  const size_t n = points_.size();
  // The two ends take the indices after the waypoints: with 3 waypoints, start is 3 and goal is 4.
  const size_t start = n, goal = n + 1;
  auto pointOf = [&](size_t i) { return i == start ? from : i == goal ? to : points_[i]; };
  std::vector<float> cost(n + 2, std::numeric_limits<float>::infinity());
  std::vector<size_t> prev(n + 2, SIZE_MAX);
  std::vector<char> seesGoal(n, 0);
  for (size_t i = 0; i < n; ++i) seesGoal[i] = Clear(points_[i], to);
  using Item = std::pair<float, size_t>;
  std::priority_queue<Item, std::vector<Item>, std::greater<>> open;
  cost[start] = 0;
  open.push({0, start});
  while (!open.empty()) {
    const float c = open.top().first;  // named copies: lambdas below capture them
    const size_t i = open.top().second;
    open.pop();
    // The queue keeps outdated entries when a cheaper way is found; they are recognised by a cost
    // above the recorded one.
    if (c > cost[i] || i == goal) continue;
    auto relax = [&](size_t j) {
      float nc = c + Vec3::Distance(pointOf(i), pointOf(j));
      if (nc < cost[j]) {
        cost[j] = nc;
        prev[j] = i;
        open.push({nc, j});
      }
    };
    // The start must branch off here, since `links_` has no entry for it; its neighbours are the
    // waypoints it sees.
    if (i == start) {
      for (size_t j = 0; j < n; ++j)
        if (Clear(from, points_[j])) relax(j);
      continue;
    }
    for (int j : links_[i]) relax(static_cast<size_t>(j));
    if (seesGoal[i]) relax(goal);
  }
  if (prev[goal] == SIZE_MAX) return {to};
  std::vector<Vec3> corners;
  // Walks back from the goal and stops before the start, which keeps `from` out of the result.
  for (size_t i = goal; i != start; i = prev[i]) corners.push_back(pointOf(i));
  std::reverse(corners.begin(), corners.end());
  return corners;
}

// --- NavAgent ---

NavAgent::NavAgent() { Agents().Add(this); }
NavAgent::~NavAgent() { Agents().Remove(this); }

// Only records the request; the next Advance plans it, so several calls before then cost one
// search.
void NavAgent::WalkTo(Vec3 target) {
  if (!enabled()) return;
  destination_ = target;
  pending_ = true;
}

void NavAgent::ClearRoute() {
  corners_.clear();
  pending_ = false;
  remaining_ = std::numeric_limits<float>::infinity();
}

void NavAgent::Plan() {
  Vec3 from = transform()->position();
  NavGraph* graph = NavGraph::current();
  corners_ = graph ? graph->Route(from, destination_) : std::vector<Vec3>{destination_};
  remaining_ = PathLength(from, corners_);
  pending_ = false;
}

void NavAgent::TurnToward(Vec3 direction, float seconds) {
  if (!turnsBody || std::fabs(direction.x) + std::fabs(direction.z) < 1e-6f) return;
  float want = std::atan2(direction.x, direction.z) * Calc::Rad2Deg;
  float have = transform()->eulerAngles().y;
  // Wraps the difference to the shorter way round: want -170, have 170 gives 200 after the fmod,
  // so a turn of 20 rather than -340.
  float delta = std::fmod(want - have + 540.0f, 360.0f) - 180.0f;
  float turn = Calc::Clamp(delta, -turnSpeed * seconds, turnSpeed * seconds);
  transform()->SetRotation(Quat::Euler(0, have + turn, 0));
}

void NavAgent::Advance(float seconds) {
  if (pending_) Plan();
  if (corners_.empty() || seconds <= 0) return;
  Transform* t = transform();
  Vec3 at = t->position();
  // Stops `stopShort` before the end: a step of 2 with 2.5 remaining and a `stopShort` of 1 allows
  // 1.5. Already closer than that, the budget is negative and the loop is skipped.
  float budget = std::min(speed * seconds, remaining_ - stopShort);
  Vec3 heading;
  while (budget > 1e-6f && !corners_.empty()) {
    Vec3 to = corners_.front() - at;
    float d = to.magnitude();
    heading = to;
    // A reached corner uses part of the budget and the rest goes on to the next one. A corner at
    // distance 0 lands here too, so the division below never sees 0.
    if (d <= budget) {
      at = corners_.front();
      budget -= d;
      corners_.erase(corners_.begin());
    } else {
      at += to / d * budget;
      budget = 0;
    }
  }
  t->SetPosition(at);
  remaining_ = PathLength(at, corners_);
  TurnToward(heading, seconds);
}

void Navigation::Advance(float seconds) {
  Agents().ForEach([seconds](NavAgent* a) {
    if (a->enabledAndShown() && !a->destroyPending()) a->Advance(seconds);
  });
}

}  // namespace qm
