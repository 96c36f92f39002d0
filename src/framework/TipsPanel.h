// The toast: slides a short text up from the bottom, holds it, then fades and slides it
// out, all on real time (1.5 s). Shown with PanelManager::PushTips, never stacked.
#pragma once

#include <string>

#include "framework/PanelBase.h"
#include "platform/world/Tween.h"

namespace qm { class Image; }
namespace qm { class Text; }

class TipsPanel : public PanelBase {
 public:
  static constexpr float kHiddenY = -750;
  static constexpr float kShownY = -500;
  static constexpr float kLeaveY = -450;

  // The text of the next toast.
  static inline std::string tipsStr;
  qm::Handle<qm::Text> tipsText;
  qm::Handle<qm::Image> tipsImage;  // the backdrop's image when unset
  qm::Tween tw;                 // the slide-in of the toast now showing

  void OnCreate() override;
  void Start() override;
  void OnEnter() override;
  void OnExit() override;

 private:
  void SlideOut();
};
