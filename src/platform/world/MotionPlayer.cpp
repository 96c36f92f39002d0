/*
 * Plays state machines on objects, one step per Advance. PlayState and the parameter setters just
 * record a request or a value for the next Advance to act on. Entering a state or moving its time
 * gathers cues in due_, which go out after the transition and the pose are done. Routes store
 * indices into params_; these hold because params_ only grows until Rewind, and Rewind forces a
 * new Bind.
 */
#include "platform/world/MotionPlayer.h"

#include <algorithm>
#include <cmath>

#include "platform/world/CueReceiver.h"
#include "platform/core/EngineCore.h"
#include "platform/io/Trace.h"
#include "platform/core/Transform.h"

namespace qm {

namespace {
// Every player, in creation order; null where one was destroyed.
std::vector<MotionPlayer*>& Players() {
  static std::vector<MotionPlayer*> players;
  return players;
}

// Needs at least one key, sorted by time. With keys at 0 s and 2 s, 0.5 s gives a weight of 0.25.
// Two keys at the same time make a jump and no division by zero, as t is then not below b.time.
Vec3 Sample(const std::vector<PoseKey>& keys, float t) {
  if (t <= keys.front().time) return keys.front().value;
  for (size_t i = 1; i < keys.size(); ++i) {
    const PoseKey& b = keys[i];
    if (t < b.time) {
      const PoseKey& a = keys[i - 1];
      return Vec3::LerpAny(a.value, b.value, (t - a.time) / (b.time - a.time));
    }
  }
  return keys.back().value;
}

// Longest burst of cues one advance sends for one cue of a looping clip.
constexpr int kMaxRepeats = 100;
}  // namespace

MotionPlayer::MotionPlayer() { Players().push_back(this); }

MotionPlayer::~MotionPlayer() {
  auto& list = Players();
  // The place is emptied, not erased: AdvanceAll may be walking the list by index when a cue
  // destroys this player.
  std::replace(list.begin(), list.end(), this, static_cast<MotionPlayer*>(nullptr));
}

void MotionPlayer::AdvanceAll(float seconds) {
  auto& list = Players();
  size_t n = list.size();  // players made by cues start next frame
  for (size_t i = 0; i < n; ++i)
    if (MotionPlayer* p = list[i]; p && p->enabledAndShown()) p->Advance(seconds);
  list.erase(std::remove(list.begin(), list.end(), nullptr), list.end());
}

// --- graph and states ---

void MotionPlayer::SetGraph(std::shared_ptr<const MotionGraph> graph) {
  graph_ = std::move(graph);
  Rewind();
}

void MotionPlayer::OnDisable() { Rewind(); }

// Drops the values set so far, a waiting PlayState and names the graph does not list. Bind must
// run again because indices into params_ may no longer fit.
void MotionPlayer::Rewind() {
  params_.clear();
  if (graph_)
    for (const MotionParam& p : graph_->params) params_.push_back({p.name, p.value});
  state_ = -1;
  time_ = 0;
  asked_ = -1;
  bound_ = false;
}

// Nodes are looked up at the first advance, when the object's children exist.
void MotionPlayer::Bind() {
  bound_ = true;
  nodes_.clear();
  trackNodes_.clear();
  routes_.clear();
  std::vector<std::string> paths;
  for (const MotionState& s : graph_->states) {
    std::vector<int>& slots = trackNodes_.emplace_back();
    for (const NodeTrack& t : s.clip.tracks) {
      // `paths` runs parallel to nodes_, so a node shared by several states is looked up once.
      // Tracks A, B in one state and B in the next give slots {0, 1} and {1}.
      auto it = std::find(paths.begin(), paths.end(), t.node);
      if (it == paths.end()) {
        paths.push_back(t.node);
        nodes_.emplace_back(t.node.empty() ? transform() : transform()->Find(t.node));
        it = paths.end() - 1;
      }
      slots.push_back(static_cast<int>(it - paths.begin()));
    }
  }
  const auto& states = graph_->states;
  for (size_t s = 0; s < states.size(); ++s) {
    std::vector<Route>& out = routes_.emplace_back();
    for (bool anyState : {true, false})
      for (const MotionTransition& t : graph_->transitions) {
        int target = graph_->StateIndex(t.to);
        // A transition to an unknown state is dropped. An any-state transition is left out of its
        // own target's list, or it would restart that state at each advance while its conditions
        // hold.
        if (target < 0 || t.from.empty() != anyState) continue;
        if (anyState ? target == static_cast<int>(s) : t.from != states[s].name) continue;
        // Parameters known now keep their place until the next rewind: look them up once.
        std::vector<int> slots;
        for (const Condition& c : t.when) {
          auto p = std::find_if(params_.begin(), params_.end(), [&](const Param& q) { return q.name == c.param; });
          slots.push_back(p == params_.end() ? -1 : static_cast<int>(p - params_.begin()));
        }
        out.push_back({&t, target, std::move(slots)});
      }
  }
}

int MotionPlayer::FindState(std::string_view name) const {
  int i = graph_ ? graph_->StateIndex(name) : -1;
  if (i < 0) Trace::LogWarning("no motion state '" + std::string(name) + "'");
  return i;
}

void MotionPlayer::PlayState(std::string_view name) {
  int i = FindState(name);
  if (i < 0 || asked_ == i) return;
  // This also withdraws a waiting request for another state.
  if (state_ == i) {
    asked_ = -1;  // already playing: keep it
    return;
  }
  asked_ = i;
  askedAt_ = 0;
}

void MotionPlayer::PlayState(std::string_view name, float normalizedTime) {
  int i = FindState(name);
  if (i < 0) return;
  asked_ = i;
  askedAt_ = normalizedTime;
}

const std::string& MotionPlayer::stateName() const {
  static const std::string none;
  return state_ < 0 ? none : graph_->states[static_cast<size_t>(state_)].name;
}

// Not wrapped or clamped: 3 s in a 2 s clip give 1.5, looping or not. A clip of no length counts
// as finished.
float MotionPlayer::normalizedTime() const {
  if (state_ < 0) return 0;
  float length = graph_->states[static_cast<size_t>(state_)].clip.length;
  return length > 0 ? static_cast<float>(time_ / length) : 1.0f;
}

// --- running ---

void MotionPlayer::Advance(float seconds) {
  if (!graph_ || graph_->states.empty()) return;
  if (!bound_) Bind();
  if (asked_ >= 0) {
    int s = asked_;
    asked_ = -1;
    float length = graph_->states[static_cast<size_t>(s)].clip.length;
    // A start of 0.5 in a 2 s clip enters at 1 s; a negative one enters at 0. `seconds` is not
    // added in this advance.
    Enter(s, std::max(0.0f, askedAt_) * std::max(0.0f, length));
  } else if (state_ < 0) {
    Enter(0, 0);
  } else {
    RunTime(seconds);
  }
  TakeTransition();
  WritePose();
  // Last, because a cue may disable the player or swap its graph, which sets state_ to -1, and the
  // steps above use it as an index.
  SendCues();
}

void MotionPlayer::Enter(int state, double time) {
  state_ = state;
  time_ = time;
  // Takes just the cues at exactly `time`; RunTime leaves out its starting time, so they are not
  // sent twice.
  CollectCues(time, time, true);
}

void MotionPlayer::RunTime(double seconds) {
  if (seconds <= 0) return;
  double from = time_;
  time_ += seconds;
  CollectCues(from, time_, false);
}

void MotionPlayer::TakeTransition() {
  for (const Route& r : routes_[static_cast<size_t>(state_)]) {
    if (!Holds(r)) continue;
    const auto& when = r.transition->when;
    for (size_t i = 0; i < when.size(); ++i) {
      // Only conditions that check Raised use up the trigger; one tested with IsTrue stays up.
      if (when[i].check != Check::Raised) continue;
      if (r.slots[i] >= 0)
        Slot(r.slots[i]) = 0;
      else
        Lower(when[i].param);
    }
    Enter(r.target, 0);
    return;
  }
}

bool MotionPlayer::Holds(const Route& r) const {
  const MotionTransition& t = *r.transition;
  if (t.exitTime >= 0 && normalizedTime() < t.exitTime) return false;
  for (size_t i = 0; i < t.when.size(); ++i) {
    const Condition& c = t.when[i];
    float v = r.slots[i] >= 0 ? params_[static_cast<size_t>(r.slots[i])].value : ValueOf(c.param);
    bool ok = false;
    switch (c.check) {
      case Check::IsTrue:
      case Check::Raised: ok = v != 0; break;
      case Check::IsFalse: ok = v == 0; break;
      case Check::Greater: ok = v > c.value; break;
      case Check::Less: ok = v < c.value; break;
      case Check::Equal: ok = v == c.value; break;
      case Check::NotEqual: ok = v != c.value; break;
    }
    if (!ok) return false;
  }
  return true;
}

void MotionPlayer::WritePose() {
  const MotionClip& clip = graph_->states[static_cast<size_t>(state_)].clip;
  if (clip.tracks.empty()) return;
  double t = time_;
  // After 5 s a looping 2 s clip shows its pose at 1 s, any other its pose at 2 s. time_ itself
  // stays unwrapped, since CollectCues and normalizedTime count passes with it.
  if (clip.length > 0) t = clip.loop ? std::fmod(t, static_cast<double>(clip.length)) : std::min(t, double{clip.length});
  const auto& slots = trackNodes_[static_cast<size_t>(state_)];
  for (size_t i = 0; i < clip.tracks.size(); ++i) {
    Transform* node = nodes_[static_cast<size_t>(slots[i])].get();
    if (!node) continue;
    const NodeTrack& track = clip.tracks[i];
    if (!track.positions.empty()) node->SetLocalPosition(Sample(track.positions, static_cast<float>(t)));
    if (!track.angles.empty()) node->SetLocalEulerAngles(Sample(track.angles, static_cast<float>(t)));
  }
}

// Cues of the playing state whose time falls in (from, to], or [from, to] on entry; a
// looping clip repeats its cues every pass.
void MotionPlayer::CollectCues(double from, double to, bool fromIncluded) {
  const MotionClip& clip = graph_->states[static_cast<size_t>(state_)].clip;
  size_t first = due_.size();
  double length = clip.length;
  for (const Cue& cue : clip.cues) {
    auto inside = [&](double at) { return (fromIncluded ? at >= from : at > from) && at <= to; };
    if (!clip.loop || length <= 0) {
      if (inside(cue.time)) due_.push_back({cue.time, &cue});
      continue;
    }
    // Starts at the cue's last repeat not after `from`. With length 2, a cue at 0.5 and a step
    // from 4.4 to 6.6, k is 1: 2.5 is too early, 4.5 and 6.5 are taken, 8.5 ends the loop.
    double k = std::max(0.0, std::floor((from - cue.time) / length));
    for (int n = 0; n < kMaxRepeats; k += 1) {
      double at = cue.time + k * length;
      if (at > to) break;
      if (inside(at)) {
        due_.push_back({at, &cue});
        ++n;
      }
    }
  }
  // Sorts only this call's cues: times in two states do not compare, and the cues of a state just
  // left must go out before the entry cues of the next.
  std::stable_sort(due_.begin() + static_cast<long>(first), due_.end(),
                   [](const Due& a, const Due& b) { return a.at < b.at; });
}

void MotionPlayer::SendCues() {
  if (due_.empty()) return;
  auto keep = graph_;  // a cue may swap the graph
  auto list = std::move(due_);
  due_.clear();
  // Held as handles because a cue may destroy a receiver; one added by a cue misses this batch.
  std::vector<Handle<Component>> receivers;
  for (auto& c : entity()->components())
    if (dynamic_cast<CueReceiver*>(c.get())) receivers.emplace_back(c.get());
  Engine& engine = entity()->engine();
  for (const Due& d : list)
    for (auto& h : receivers)
      if (Component* c = h.get())
        engine.Guard("cue", c, [&] { dynamic_cast<CueReceiver*>(c)->TakeCue(*d.cue); });
}

// --- parameters ---

float MotionPlayer::ValueOf(std::string_view name) const {
  for (const Param& p : params_)
    if (p.name == name) return p.value;
  return 0;
}

void MotionPlayer::SetValue(std::string_view name, float value) {
  for (Param& p : params_)
    if (p.name == name) {
      p.value = value;
      return;
    }
  // Added at the end, so the indices stored in the routes stay right.
  params_.push_back({std::string(name), value});
}

void MotionPlayer::SetFlag(std::string_view name, bool on) { SetValue(name, on ? 1.0f : 0.0f); }
void MotionPlayer::SetCount(std::string_view name, int value) { SetValue(name, static_cast<float>(value)); }
void MotionPlayer::SetNumber(std::string_view name, float value) { SetValue(name, value); }
void MotionPlayer::Raise(std::string_view name) { SetValue(name, 1.0f); }
void MotionPlayer::Lower(std::string_view name) { SetValue(name, 0.0f); }

}  // namespace qm
