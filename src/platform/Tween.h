// Tweens: values animated over time with easing, delay, loops and callbacks.
//
//   qm::DOScale(t, 1.2f, 0.3f).SetEase(qm::Ease::OutBack).OnComplete([] { ... });
//
// A tween reads its start value when it starts (after its delay) and runs on game time
// unless SetUpdate(true) puts it on real time. It is killed with its target.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/Math.h"
#include "platform/Object.h"

namespace qm {

class Transform;
class RectTransform;
class Graphic;
class Image;
class CanvasGroup;

enum class Ease {
  Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc, InElastic, OutElastic, InOutElastic, InBack, OutBack, InOutBack,
  InBounce, OutBounce, InOutBounce
};
// Eased fraction for t in [0, 1]; every ease gives 0 at 0 and 1 at 1.
float EaseValue(Ease e, float t);

enum class LoopType { Restart, Yoyo, Incremental };

struct TweenState;

// A handle to a running tween. Calls on a handle whose tween has ended do nothing.
class Tween {
 public:
  Tween() = default;
  explicit Tween(std::shared_ptr<TweenState> s) : s_(s) {}

  Tween& SetEase(Ease e);
  Tween& SetDelay(float seconds);
  // Loops: -1 repeats for ever. Yoyo plays every other loop backwards.
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
  // true: real time, independent of the time scale.
  Tween& SetUpdate(bool independentUpdate);
  Tween& OnStart(std::function<void()> fn);
  Tween& OnUpdate(std::function<void()> fn);
  Tween& OnComplete(std::function<void()> fn);

  // Stops the tween; with `complete`, it first jumps to its end and calls OnComplete.
  void Kill(bool complete = false);
  void Pause();
  void Play();
  bool IsActive() const;
  bool IsPlaying() const;
  explicit operator bool() const { return IsActive(); }

 private:
  std::weak_ptr<TweenState> s_;
};

class TweenManager {
 public:
  TweenManager();
  ~TweenManager();
  // Adds a tween of `duration` seconds. `capture` reads the start value, `apply` sets the
  // value for an eased fraction (0 start, 1 end; more than 1 for incremental loops).
  Tween Add(const Object* target, float duration, std::function<void()> capture,
            std::function<void(float)> apply);
  void Update();
  int KillTarget(const Object* target, bool complete);
  void KillAll();
  size_t activeCount() const { return tweens_.size(); }

 private:
  std::vector<std::shared_ptr<TweenState>> tweens_;
};

// Shortcuts on transforms, rect transforms and graphics.
Tween DOScale(Transform* t, Vector3 end, float duration);
Tween DOScale(Transform* t, float end, float duration);
Tween DOScaleX(Transform* t, float end, float duration);
Tween DOScaleY(Transform* t, float end, float duration);
Tween DOMove(Transform* t, Vector3 end, float duration);
Tween DOMoveX(Transform* t, float end, float duration);
Tween DOMoveY(Transform* t, float end, float duration);
Tween DOLocalMove(Transform* t, Vector3 end, float duration);
Tween DOLocalMoveX(Transform* t, float end, float duration);
Tween DOLocalMoveY(Transform* t, float end, float duration);
Tween DORotate(Transform* t, Vector3 endEuler, float duration);
Tween DOLocalRotate(Transform* t, Vector3 endEuler, float duration);
Tween DOAnchorPos(RectTransform* t, Vector2 end, float duration);
Tween DOAnchorPosX(RectTransform* t, float end, float duration);
Tween DOAnchorPosY(RectTransform* t, float end, float duration);
Tween DOSizeDelta(RectTransform* t, Vector2 end, float duration);
Tween DOFade(Graphic* g, float endAlpha, float duration);
Tween DOColor(Graphic* g, Color end, float duration);
Tween DOFillAmount(Image* img, float end, float duration);
Tween DOFade(CanvasGroup* g, float endAlpha, float duration);

// Kills the tweens of a target (a transform, a graphic ...); returns how many.
int DOKill(const Object* target, bool complete = false);

struct DOTween {
  // Value tweens between a getter and a setter. `target` ties the tween's life to an
  // object and makes it killable with DOKill; null leaves it free.
  static Tween To(std::function<float()> get, std::function<void(float)> set, float end, float duration,
                  const Object* target = nullptr);
  static Tween To(std::function<Vector3()> get, std::function<void(Vector3)> set, Vector3 end, float duration,
                  const Object* target = nullptr);
  static Tween To(std::function<Color()> get, std::function<void(Color)> set, Color end, float duration,
                  const Object* target = nullptr);
  static int Kill(const Object* target, bool complete = false) { return DOKill(target, complete); }
  static void KillAll();
};

}  // namespace qm
