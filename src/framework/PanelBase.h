// Base of every popup panel. A panel object is laid out as: the root, its first child the
// backdrop (an image, with a button when `blackBack` is set), the backdrop's first child
// the content. The open and close animations rely on that layout.
//
// Subclasses that override OnCreate or Update call the base versions; an override of the
// four operations that does not call the base skips the animation.
#pragma once

#include <functional>

#include "platform/core/Entity.h"
#include "platform/core/Math.h"
#include "platform/core/Script.h"
#include "platform/core/Routine.h"

namespace qm { class Image; }

class PanelBase : public qm::Script {
 public:
  // Re-checks the commander-task badge after a panel opens or closes; the merge
  // controller sets it (empty while there is none).
  static inline std::function<void()> checkRankTask;

  static constexpr float kAnimSeconds = 0.2f;
  static constexpr float kBackdropAlpha = 210.0f / 255.0f;

  qm::Color color_Green = qm::Color::FromBytes(53, 201, 89);
  qm::Color color_Grey = qm::Color::FromBytes(150, 150, 150);
  qm::Color color_Orange = qm::Color::FromBytes(255, 194, 0);
  qm::Color color_Blue = qm::Color::FromBytes(102, 204, 255);
  qm::Color color_Red = qm::Color::FromBytes(255, 77, 0);

  // Template setting: a click on the backdrop closes this panel.
  bool blackBack = false;

  // Video-button pulse.
  int playCount = 0;
  float time = 0;
  bool canPlay = true;
  qm::Handle<qm::Entity> obj1;

  virtual void OnEnter();
  virtual void OnPause() {}
  virtual void OnResume() {}
  virtual void OnExit();

  void OnCreate() override;
  void Update() override;

  // A collect button that comes late: hidden, shown transparent after 1.5 s and faded in
  // over 1.5 s (game time). Started by the subclass with StartRoutine.
  qm::Routine DelayShowGetButton(qm::Handle<qm::Entity> obj);
  // Pulses a video button twice on real time, rests 2 s of game time, and again.
  void PlayAdButtonAnimation(qm::Entity* obj);

  // Closes this panel only, wherever it stands on the stack (PanelManager::ClosePanel).
  void CloseSelf();

  qm::Transform* backdrop() const;
  qm::Transform* content() const;

 protected:
  void ToBig();
  void ToSmall();

 private:
  void PulseBack(qm::Entity* obj);
};
