// Base of every popup panel. A panel object is laid out as: the root, its first child the
// backdrop (an image, with a button when `blackBack` is set), the backdrop's first child
// the content. The open and close animations rely on that layout.
//
// Subclasses that override Awake or Update call the base versions; an override of the
// four operations that does not call the base skips the animation.
#pragma once

#include <functional>

#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/MonoBehaviour.h"
#include "platform/Routine.h"

namespace qm {

class Image;

class PanelBase : public MonoBehaviour {
 public:
  // Re-checks the commander-task badge after a panel opens or closes; the merge
  // controller sets it (empty while there is none).
  static inline std::function<void()> checkRankTask;

  static constexpr float kAnimSeconds = 0.2f;
  static constexpr float kBackdropAlpha = 210.0f / 255.0f;

  Color color_Green = Color::FromBytes(53, 201, 89);
  Color color_Grey = Color::FromBytes(150, 150, 150);
  Color color_Orange = Color::FromBytes(255, 194, 0);
  Color color_Blue = Color::FromBytes(102, 204, 255);
  Color color_Red = Color::FromBytes(255, 77, 0);

  // Template setting: a click on the backdrop closes the panel.
  bool blackBack = false;

  // Video-button pulse.
  int playCount = 0;
  float time = 0;
  bool canPlay = true;
  Handle<GameObject> obj1;

  virtual void OnEnter();
  virtual void OnPause() {}
  virtual void OnResume() {}
  virtual void OnExit();

  void Awake() override;
  void Update() override;

  // A collect button that comes late: hidden, shown transparent after 1.5 s and faded in
  // over 1.5 s (game time). Started by the subclass with StartCoroutine.
  Routine DelayShowGetButton(Handle<GameObject> obj);
  // Pulses a video button twice on real time, rests 2 s of game time, and again.
  void PlayAdButtonAnimation(GameObject* obj);

  Transform* backdrop() const;
  Transform* content() const;

 protected:
  void ToBig();
  void ToSmall();

 private:
  void PulseBack(GameObject* obj);
};

}  // namespace qm
