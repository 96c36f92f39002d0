/*
 * Runs timed changes of values. A shortcut or Tweens::To builds a getter and a setter into a
 * TweenState, which the TweenSystem owns in its list; the returned Tween holds only a weak
 * reference for setting options and stopping. Once per Animation phase, Update moves each running
 * state through its delay, start capture, easing and callbacks. Stopping merely marks a state as
 * killed, and the sweep at the end of Update removes it, so callbacks may start or stop tweens
 * while the list is being walked.
 */
#include "platform/world/Tween.h"

#include <algorithm>
#include <cmath>

#include "platform/core/EngineCore.h"
#include "platform/core/Frame.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/ui/UI.h"

namespace qm {

// The shared record of one tween: options set through the handle, and progress written by Update.
// Options are read afresh at each step, so a change made midway takes effect at the next one.
struct TweenState {
  // Used only as an identity to compare in StopTarget; whether the object still exists is asked of
  // `handle`.
  const Object* target = nullptr;
  Handle<Object> handle;  // reads null once the target is gone
  // Tells a tween made without a target from one whose target is gone, as `handle` is null in both
  // cases.
  bool hasTarget = false;
  float duration = 0;
  float delay = 0;
  Ease ease = Ease::OutQuad;
  int loops = 1;
  RepeatMode loopType = RepeatMode::FromStart;
  bool realTime = false;
  std::function<void()> capture, onStart, onUpdate, onComplete;
  std::function<void(float)> apply;
  int64_t createdFrame = 0;
  double elapsed = 0;  // time past the delay
  double delayed = 0;  // delay time used so far
  bool started = false;
  bool paused = false;
  bool killed = false;
};

namespace {
constexpr float kBack = 1.70158f;
constexpr float kPi = Calc::PI;

// Four parabolas of the same steepness, each shifted to its own low point. The first reaches 1 at
// t = 1/2.75, because 2.75 squared is 7.5625; the second dips to 0.75 at t = 1.5/2.75 and climbs
// back to 1.
float BounceOut(float t) {
  if (t < 1 / 2.75f) return 7.5625f * t * t;
  if (t < 2 / 2.75f) { t -= 1.5f / 2.75f; return 7.5625f * t * t + 0.75f; }
  if (t < 2.5f / 2.75f) { t -= 2.25f / 2.75f; return 7.5625f * t * t + 0.9375f; }
  t -= 2.625f / 2.75f;
  return 7.5625f * t * t + 0.984375f;
}

TweenSystem& Manager() { return Engine::Get().tweens(); }

template <class T>
Tween MakeTween(const Object* target, float duration, std::function<T()> get, std::function<void(T)> set, T end,
                T (*lerp)(T, T, float)) {
  // Shared by both lambdas below: the first fills it when the tween starts, the second reads it at
  // every step. A plain captured copy would leave the setter with the value from creation.
  auto start = std::make_shared<T>();
  return Manager().Add(
      target, duration, [get, start] { *start = get(); },
      [set, start, end, lerp](float f) { set(lerp(*start, end, f)); });
}

float LerpF(float a, float b, float t) { return a + (b - a) * t; }
Vec3 LerpV3(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
Vec2 LerpV2(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
Color LerpC(Color a, Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
}  // namespace

// Maps progress to the eased fraction. The ends are answered before the switch because some curves
// miss them slightly: InExpo would give 2^-10 at 0. Between the ends, the Back and Elastic curves
// leave the range 0 to 1, so setters can receive values beyond start or end.
float EaseValue(Ease e, float t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  switch (e) {
    case Ease::Linear: return t;
    case Ease::InSine: return 1 - std::cos(t * kPi / 2);
    case Ease::OutSine: return std::sin(t * kPi / 2);
    case Ease::InOutSine: return -(std::cos(kPi * t) - 1) / 2;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return 1 - (1 - t) * (1 - t);
    // The InOut curves join two mirrored halves at 0.5. Here t = 0.25 gives 0.125, and t = 0.75
    // gives 1 - 0.25 / 2 = 0.875.
    case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.0f) / 2;
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: return 1 - std::pow(1 - t, 3.0f);
    case Ease::InOutCubic: return t < 0.5f ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3.0f) / 2;
    case Ease::InQuart: return t * t * t * t;
    case Ease::OutQuart: return 1 - std::pow(1 - t, 4.0f);
    case Ease::InOutQuart: return t < 0.5f ? 8 * t * t * t * t : 1 - std::pow(-2 * t + 2, 4.0f) / 2;
    case Ease::InQuint: return t * t * t * t * t;
    case Ease::OutQuint: return 1 - std::pow(1 - t, 5.0f);
    case Ease::InOutQuint: return t < 0.5f ? 16 * std::pow(t, 5.0f) : 1 - std::pow(-2 * t + 2, 5.0f) / 2;
    case Ease::InExpo: return std::pow(2.0f, 10 * t - 10);
    case Ease::OutExpo: return 1 - std::pow(2.0f, -10 * t);
    case Ease::InOutExpo:
      return t < 0.5f ? std::pow(2.0f, 20 * t - 10) / 2 : (2 - std::pow(2.0f, -20 * t + 10)) / 2;
    case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
    case Ease::OutCirc: return std::sqrt(1 - (t - 1) * (t - 1));
    case Ease::InOutCirc:
      return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2 : (std::sqrt(1 - std::pow(-2 * t + 2, 2.0f)) + 1) / 2;
    case Ease::InElastic: {
      const float c = 2 * kPi / 3;
      return -std::pow(2.0f, 10 * t - 10) * std::sin((t * 10 - 10.75f) * c);
    }
    case Ease::OutElastic: {
      const float c = 2 * kPi / 3;
      return std::pow(2.0f, -10 * t) * std::sin((t * 10 - 0.75f) * c) + 1;
    }
    case Ease::InOutElastic: {
      const float c = 2 * kPi / 4.5f;
      return t < 0.5f ? -(std::pow(2.0f, 20 * t - 10) * std::sin((20 * t - 11.125f) * c)) / 2
                      : std::pow(2.0f, -20 * t + 10) * std::sin((20 * t - 11.125f) * c) / 2 + 1;
    }
    case Ease::InBack: return (kBack + 1) * t * t * t - kBack * t * t;
    case Ease::OutBack: {
      float u = t - 1;
      return 1 + (kBack + 1) * u * u * u + kBack * u * u;
    }
    case Ease::InOutBack: {
      const float c = kBack * 1.525f;
      return t < 0.5f ? (std::pow(2 * t, 2.0f) * ((c + 1) * 2 * t - c)) / 2
                      : (std::pow(2 * t - 2, 2.0f) * ((c + 1) * (t * 2 - 2) + c) + 2) / 2;
    }
    // The In form is the Out form turned round in both time and value; InOut squeezes one of each
    // into half the time.
    case Ease::InBounce: return 1 - BounceOut(1 - t);
    case Ease::OutBounce: return BounceOut(t);
    case Ease::InOutBounce: return t < 0.5f ? (1 - BounceOut(1 - 2 * t)) / 2 : (1 + BounceOut(2 * t - 1)) / 2;
  }
  return t;
}

// --- handle ---

Tween& Tween::Easing(Ease e) {
  // The lock fails once the state has been released, so setters on a finished tween do nothing and
  // chaining still works.
  if (auto s = s_.lock()) s->ease = e;
  return *this;
}
Tween& Tween::StartAfter(float seconds) {
  if (auto s = s_.lock()) s->delay = std::max(0.0f, seconds);
  return *this;
}
Tween& Tween::Repeat(int loops, RepeatMode type) {
  if (auto s = s_.lock()) {
    // Zero counts as one run; a negative number repeats without end.
    s->loops = loops == 0 ? 1 : loops;
    s->loopType = type;
  }
  return *this;
}
Tween& Tween::SetRealTime(bool independentUpdate) {
  if (auto s = s_.lock()) s->realTime = independentUpdate;
  return *this;
}
Tween& Tween::WhenStarted(std::function<void()> fn) {
  if (auto s = s_.lock()) s->onStart = std::move(fn);
  return *this;
}
Tween& Tween::EachFrame(std::function<void()> fn) {
  if (auto s = s_.lock()) s->onUpdate = std::move(fn);
  return *this;
}
Tween& Tween::WhenDone(std::function<void()> fn) {
  if (auto s = s_.lock()) s->onComplete = std::move(fn);
  return *this;
}

// Ends the tween. Without `complete` the value stays where it is and `onComplete` is not called; a
// tween already killed is left alone.
void Tween::Stop(bool complete) {
  auto s = s_.lock();
  if (!s || s->killed) return;
  if (complete) {
    // A tween completed before its first step has no start value yet, and the setter's lerp needs
    // one. `onStart` is not called on this path.
    if (!s->started && s->capture) s->capture();
    // An even number of back-and-forth runs finishes where it began: 2 loops end at 0, 3 loops end
    // at 1.
    float end = (s->loops > 0 && s->loopType == RepeatMode::BackAndForth && s->loops % 2 == 0) ? 0.0f : 1.0f;
    if (s->apply) s->apply(EaseValue(s->ease, end));
    // Marked before the callback, so a Stop made from inside `onComplete` returns at once instead
    // of calling it again.
    s->killed = true;
    if (s->onComplete) s->onComplete();
  }
  s->killed = true;
}
void Tween::Pause() {
  if (auto s = s_.lock()) s->paused = true;
}
void Tween::Play() {
  if (auto s = s_.lock()) s->paused = false;
}
bool Tween::IsAlive() const {
  auto s = s_.lock();
  return s && !s->killed;
}
bool Tween::IsPlaying() const {
  auto s = s_.lock();
  return s && !s->killed && !s->paused;
}

// --- manager ---

TweenSystem::TweenSystem() = default;
TweenSystem::~TweenSystem() = default;

// Stores the tween without reading the start value; that happens at its first step after the
// delay, so it picks up whatever the value is by then.
Tween TweenSystem::Add(const Object* target, float duration, std::function<void()> capture,
                        std::function<void(float)> apply) {
  auto s = std::make_shared<TweenState>();
  s->target = target;
  if (target) {
    s->hasTarget = true;
    // The cast only fits the handle's type; shortcuts write through their own captured pointers.
    s->handle = const_cast<Object*>(target);
  }
  s->duration = std::max(0.0f, duration);
  s->capture = std::move(capture);
  s->apply = std::move(apply);
  s->createdFrame = Time::Frames();
  tweens_.push_back(s);
  return Tween(s);
}

void TweenSystem::AddSteps(FrameLoop& loop) { loop.Add(Phase::Animation, "tweens", [this] { Update(); }); }

void TweenSystem::Update() {
  // The count is fixed first, so tweens added by callbacks wait for a later Update. Indexing and
  // the copied pointer keep this state valid if such an addition makes the vector reallocate.
  size_t n = tweens_.size();
  for (size_t i = 0; i < n; ++i) {
    std::shared_ptr<TweenState> s = tweens_[i];
    // A tween never steps in the frame that made it, which leaves the caller that frame to set its
    // options. Paused tweens use up neither delay nor duration.
    if (s->killed || s->paused || s->createdFrame == Time::Frames()) continue;
    // Checked before any capture or setter runs, as those may hold a raw pointer to the target.
    // The tween ends without `onComplete`.
    if (s->hasTarget && !s->handle) {
      s->killed = true;
      continue;
    }
    double dt = s->realTime ? Time::RealDelta() : Time::Delta();
    if (s->delayed < s->delay) {
      s->delayed += dt;
      if (s->delayed < s->delay - 1e-6) continue;
      // The part of the frame beyond the delay counts as running time: a delay of 0.5 with 0.52
      // used passes on 0.02.
      dt = s->delayed - s->delay;
      s->delayed = s->delay;
    }
    if (!s->started) {
      s->started = true;
      if (s->capture) s->capture();
      if (s->onStart) s->onStart();
      // `onStart` may have stopped this tween, in which case no value is applied.
      if (s->killed) continue;
    }
    s->elapsed += dt;
    double d = s->duration;
    bool infinite = s->loops < 0;
    double total = infinite ? 0 : d * s->loops;
    bool done = !infinite && s->elapsed >= total - 1e-6;
    double local;
    int loop;
    // Handled apart because the last branch divides by the duration. A finite tween jumps to its
    // end and is done in this step; an endless one applies its end value at every step until
    // stopped.
    if (d <= 0) {
      loop = infinite ? 0 : s->loops - 1;
      local = 1;
    } else if (done) {
      // Pins the last run at its end. With 2 loops of 0.5 and 1.0 elapsed, the division below
      // would name loop 2, which does not exist.
      loop = s->loops - 1;
      local = 1;
    } else {
      // Splits the elapsed time into whole runs and a fraction: 1.3 with a duration of 0.5 is loop
      // 2 at 0.6.
      loop = static_cast<int>(std::floor(s->elapsed / d));
      local = (s->elapsed - loop * d) / d;
    }
    float f;
    // Odd runs go backwards. Easing `1 - local` retraces the same curve on the way back.
    if (s->loopType == RepeatMode::BackAndForth && (loop % 2) == 1)
      f = EaseValue(s->ease, static_cast<float>(1 - local));
    else
      f = EaseValue(s->ease, static_cast<float>(local));
    // Each run continues where the last one ended: 0.4 into loop 2 gives 2.4, so a tween from 0 to
    // 10 reads 24. This relies on the lerps not clamping.
    if (s->loopType == RepeatMode::Onward) f += static_cast<float>(loop);
    if (s->apply) s->apply(f);
    if (s->onUpdate) s->onUpdate();
    // The setter or `onUpdate` may have completed the tween through Stop; the check keeps
    // `onComplete` from running twice.
    if (done && !s->killed) {
      s->killed = true;
      if (s->onComplete) s->onComplete();
    }
  }
  // Erasing waits until the walk is over, as it shifts the indices. This drops the list's
  // reference, after which the handles can no longer lock the state.
  tweens_.erase(std::remove_if(tweens_.begin(), tweens_.end(), [](auto& s) { return s->killed; }), tweens_.end());
}

// Gathers the matches before stopping them, since completing one runs callbacks that may add
// tweens to the list. A null target matches nothing, so tweens without a target are not caught by
// it.
int TweenSystem::StopTarget(const Object* target, bool complete) {
  if (!target) return 0;
  int n = 0;
  std::vector<std::shared_ptr<TweenState>> hits;
  for (auto& s : tweens_)
    if (!s->killed && s->target == target) hits.push_back(s);
  for (auto& s : hits) {
    Tween(s).Stop(complete);
    ++n;
  }
  return n;
}

// Marks only: no end values are applied and no callbacks run. The next Update clears the list.
void TweenSystem::StopAll() {
  for (auto& s : tweens_) s->killed = true;
}

// --- shortcuts ---

Tween TweenScale(Transform* t, Vec3 end, float duration) {
  return MakeTween<Vec3>(
      t, duration, [t] { return t->localScale(); }, [t](Vec3 v) { t->SetLocalScale(v); }, end, LerpV3);
}
Tween TweenScale(Transform* t, float end, float duration) { return TweenScale(t, Vec3(end, end, end), duration); }
// The setter reads the whole scale again at each step and replaces one axis, so tweens on
// different axes of one transform can run together. The other single-axis shortcuts work the same
// way.
Tween TweenScaleX(Transform* t, float end, float duration) {
  return MakeTween<float>(
      t, duration, [t] { return t->localScale().x; },
      [t](float v) { auto s = t->localScale(); s.x = v; t->SetLocalScale(s); }, end, LerpF);
}
Tween TweenScaleY(Transform* t, float end, float duration) {
  return MakeTween<float>(
      t, duration, [t] { return t->localScale().y; },
      [t](float v) { auto s = t->localScale(); s.y = v; t->SetLocalScale(s); }, end, LerpF);
}
// Moves in world space, so the end stays put even if a parent moves; TweenLocalMove works relative
// to the parent.
Tween TweenMove(Transform* t, Vec3 end, float duration) {
  return MakeTween<Vec3>(
      t, duration, [t] { return t->position(); }, [t](Vec3 v) { t->SetPosition(v); }, end, LerpV3);
}
Tween TweenMoveX(Transform* t, float end, float duration) {
  return MakeTween<float>(
      t, duration, [t] { return t->position().x; },
      [t](float v) { auto p = t->position(); p.x = v; t->SetPosition(p); }, end, LerpF);
}
Tween TweenMoveY(Transform* t, float end, float duration) {
  return MakeTween<float>(
      t, duration, [t] { return t->position().y; },
      [t](float v) { auto p = t->position(); p.y = v; t->SetPosition(p); }, end, LerpF);
}
Tween TweenLocalMove(Transform* t, Vec3 end, float duration) {
  return MakeTween<Vec3>(
      t, duration, [t] { return t->localPosition(); }, [t](Vec3 v) { t->SetLocalPosition(v); }, end, LerpV3);
}
Tween TweenLocalMoveX(Transform* t, float end, float duration) {
  return MakeTween<float>(
      t, duration, [t] { return t->localPosition().x; },
      [t](float v) { auto p = t->localPosition(); p.x = v; t->SetLocalPosition(p); }, end, LerpF);
}
Tween TweenLocalMoveY(Transform* t, float end, float duration) {
  return MakeTween<float>(
      t, duration, [t] { return t->localPosition().y; },
      [t](float v) { auto p = t->localPosition(); p.y = v; t->SetLocalPosition(p); }, end, LerpF);
}
// Blends the three angles as plain numbers, not along the shortest turn: from 350 to 10 it passes
// 180 halfway. Pass 370 to go the short way.
Tween TweenRotate(Transform* t, Vec3 endEuler, float duration) {
  return MakeTween<Vec3>(
      t, duration, [t] { return t->eulerAngles(); }, [t](Vec3 v) { t->SetEulerAngles(v); }, endEuler, LerpV3);
}
Tween TweenLocalRotate(Transform* t, Vec3 endEuler, float duration) {
  return MakeTween<Vec3>(
      t, duration, [t] { return t->localEulerAsSet(); }, [t](Vec3 v) { t->SetLocalEulerAngles(v); }, endEuler,
      LerpV3);
}
Tween TweenAnchor(UiTransform* t, Vec2 end, float duration) {
  return MakeTween<Vec2>(
      t, duration, [t] { return t->anchorOffset(); }, [t](Vec2 v) { t->SetAnchorOffset(v); }, end, LerpV2);
}
Tween TweenAnchorX(UiTransform* t, float end, float duration) {
  return MakeTween<float>(
      t, duration, [t] { return t->anchorOffset().x; }, [t](float v) { t->SetAnchorOffset({v, t->anchorOffset().y}); }, end, LerpF);
}
Tween TweenAnchorY(UiTransform* t, float end, float duration) {
  return MakeTween<float>(
      t, duration, [t] { return t->anchorOffset().y; }, [t](float v) { t->SetAnchorOffset({t->anchorOffset().x, v}); }, end, LerpF);
}
Tween TweenSize(UiTransform* t, Vec2 end, float duration) {
  return MakeTween<Vec2>(
      t, duration, [t] { return t->size(); }, [t](Vec2 v) { t->SetSize(v); }, end, LerpV2);
}
// Touches only the alpha, leaving the other channels free for other code to change meanwhile.
Tween TweenFade(Graphic* g, float endAlpha, float duration) {
  return MakeTween<float>(
      g, duration, [g] { return g->color.a; }, [g](float a) { g->color.a = a; }, endAlpha, LerpF);
}
// Writes alpha as well, so alongside a TweenFade on the same graphic, the one later in the list
// decides the alpha.
Tween TweenColor(Graphic* g, Color end, float duration) {
  return MakeTween<Color>(
      g, duration, [g] { return g->color; }, [g](Color c) { g->color = c; }, end, LerpC);
}
// The amount is not clamped here; an overshooting ease can write values past `end`.
Tween TweenFill(Image* img, float end, float duration) {
  return MakeTween<float>(
      img, duration, [img] { return img->fillAmount; }, [img](float v) { img->fillAmount = v; }, end, LerpF);
}
Tween TweenFade(AlphaGroup* g, float endAlpha, float duration) {
  return MakeTween<float>(
      g, duration, [g] { return g->alpha; }, [g](float a) { g->alpha = a; }, endAlpha, LerpF);
}

int StopTweens(const Object* target, bool complete) { return Manager().StopTarget(target, complete); }

// For values without a shortcut. `get` is called once, at the start, and `set` at each step. With
// a null target nothing ends the tween early by itself, so whatever the two functions capture must
// last until it finishes or is stopped.
Tween Tweens::To(std::function<float()> get, std::function<void(float)> set, float end, float duration,
                  const Object* target) {
  return MakeTween<float>(target, duration, std::move(get), std::move(set), end, LerpF);
}
Tween Tweens::To(std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 end, float duration,
                  const Object* target) {
  return MakeTween<Vec3>(target, duration, std::move(get), std::move(set), end, LerpV3);
}
Tween Tweens::To(std::function<Color()> get, std::function<void(Color)> set, Color end, float duration,
                  const Object* target) {
  return MakeTween<Color>(target, duration, std::move(get), std::move(set), end, LerpC);
}
void Tweens::StopAll() { Manager().StopAll(); }

}  // namespace qm
