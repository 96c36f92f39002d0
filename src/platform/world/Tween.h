// Tweens: values animated over time with easing, delay, loops and callbacks.
//
//   qm::TweenScale(t, 1.2f, 0.3f).Easing(qm::Ease::OutBack).WhenDone([] { ... });
//
// A tween reads its start value when it starts (after its delay) and runs on game time
// unless SetRealTime(true) puts it on real time. It is killed with its target.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Subsystem.h"

namespace qm {

class Transform;
class UiTransform;
class Graphic;
class Image;
class AlphaGroup;

enum class Ease {
  Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc, InElastic, OutElastic, InOutElastic, InBack, OutBack, InOutBack,
  InBounce, OutBounce, InOutBounce
};
// Eased fraction for t in [0, 1]; every ease gives 0 at 0 and 1 at 1.
float EaseValue(Ease e, float t);

enum class RepeatMode { FromStart, BackAndForth, Onward };

struct TweenState;

// A handle to a running tween. Calls on a handle whose tween has ended do nothing.
class Tween {
 public:
  Tween() = default;
  explicit Tween(std::shared_ptr<TweenState> s) : s_(s) {}

  Tween& Easing(Ease e);
  Tween& StartAfter(float seconds);
  // Loops: -1 repeats for ever. RepeatMode::BackAndForth: every other loop plays
  // backwards.
  Tween& Repeat(int loops, RepeatMode type = RepeatMode::FromStart);
  // true: real time, independent of the time scale.
  Tween& SetRealTime(bool independentUpdate);
  Tween& WhenStarted(std::function<void()> fn);
  Tween& EachFrame(std::function<void()> fn);
  Tween& WhenDone(std::function<void()> fn);

  // Stops the tween; with `complete`, it first jumps to its end and calls WhenDone.
  void Stop(bool complete = false);
  void Pause();
  void Play();
  bool IsAlive() const;
  bool IsPlaying() const;
  explicit operator bool() const { return IsAlive(); }

 private:
  std::weak_ptr<TweenState> s_;
};

// The tween subsystem: runs the tweens in the Animation phase.
class TweenSystem final : public Subsystem {
 public:
  TweenSystem();
  ~TweenSystem() override;
  void AddSteps(FrameLoop& loop) override;
  // Adds a tween of `duration` seconds. `capture` reads the start value, `apply` sets the
  // value for an eased fraction (0 start, 1 end; more than 1 for incremental loops).
  Tween Add(const Object* target, float duration, std::function<void()> capture,
            std::function<void(float)> apply);
  void Update();
  int StopTarget(const Object* target, bool complete);
  void StopAll();
  size_t activeCount() const { return tweens_.size(); }

 private:
  std::vector<std::shared_ptr<TweenState>> tweens_;
};

// Shortcuts on transforms, rect transforms and graphics.
Tween TweenScale(Transform* t, Vec3 end, float duration);
Tween TweenScale(Transform* t, float end, float duration);
Tween TweenScaleX(Transform* t, float end, float duration);
Tween TweenScaleY(Transform* t, float end, float duration);
Tween TweenMove(Transform* t, Vec3 end, float duration);
Tween TweenMoveX(Transform* t, float end, float duration);
Tween TweenMoveY(Transform* t, float end, float duration);
Tween TweenLocalMove(Transform* t, Vec3 end, float duration);
Tween TweenLocalMoveX(Transform* t, float end, float duration);
Tween TweenLocalMoveY(Transform* t, float end, float duration);
Tween TweenRotate(Transform* t, Vec3 endEuler, float duration);
Tween TweenLocalRotate(Transform* t, Vec3 endEuler, float duration);
Tween TweenAnchor(UiTransform* t, Vec2 end, float duration);
Tween TweenAnchorX(UiTransform* t, float end, float duration);
Tween TweenAnchorY(UiTransform* t, float end, float duration);
Tween TweenSize(UiTransform* t, Vec2 end, float duration);
Tween TweenFade(Graphic* g, float endAlpha, float duration);
Tween TweenColor(Graphic* g, Color end, float duration);
Tween TweenFill(Image* img, float end, float duration);
Tween TweenFade(AlphaGroup* g, float endAlpha, float duration);

// Kills the tweens of a target (a transform, a graphic ...); returns how many.
int StopTweens(const Object* target, bool complete = false);

struct Tweens {
  // Value tweens between a getter and a setter. `target` ties the tween's life to an
  // object and makes it stoppable with StopTweens; null leaves it free.
  static Tween To(std::function<float()> get, std::function<void(float)> set, float end, float duration,
                  const Object* target = nullptr);
  static Tween To(std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 end, float duration,
                  const Object* target = nullptr);
  static Tween To(std::function<Color()> get, std::function<void(Color)> set, Color end, float duration,
                  const Object* target = nullptr);
  static int Stop(const Object* target, bool complete = false) { return StopTweens(target, complete); }
  static void StopAll();
};

}  // namespace qm
