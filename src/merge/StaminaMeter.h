// The merge HUD's stamina meter: 15 points, one more every 300 s of clock time (also while
// the game is closed), the countdown to the next point, the "+N" of a refill and the "-5" of
// an endless launch. The record keeps the count and the moment the meter is full again.
#pragma once

#include <functional>

#include "merge/HudPart.h"
#include "platform/io/DateTime.h"
#include "platform/core/Math.h"

namespace qm {
class Entity;
class Image;
class Text;
}  // namespace qm

class StaminaMeter : public HudPart {
 public:
  // The meter (its canvas sorts it above the popups during the "+N"), the countdown to the
  // next point, the "+N" / "-5" picture and label, the refill button.
  qm::Handle<qm::Entity> TiLiDisplay;
  qm::Handle<qm::Text> TiLiText;
  qm::Handle<qm::Text> LastTime;
  qm::Handle<qm::Image> TiLiTweenImage;
  qm::Handle<qm::Text> TiLiTweenText;
  qm::Handle<qm::Entity> btn_AddTiLi;
  int totalsecond = 300;  // seconds per point
  qm::TimeSpan m_timeSpan;
  bool UpdateTimeText = false;
  float time = 0;

  void CostTiLi(int n);
  void ResetTiLiTimes();
  // Points missing while `span` is left until the meter is full; the time to the next point.
  [[nodiscard]] int CheckTimes(qm::TimeSpan span) const;
  [[nodiscard]] qm::TimeSpan CheckTime(qm::TimeSpan span) const;
  // Listener of FreshTiLi: the "+N" of a refill.
  void PlayAddTiLiTween();
  void SetTiLiDisplay(bool b);
  // The points regained by the clock since the meter was last seen.
  void CatchUpTiLi();
  // Opens the stamina popup.
  void ClickAddTiLi();

  // Whether `n` points can be spent.
  [[nodiscard]] bool CanSpend(int n) const;
  // Takes `n` points for a launch and drops the "-N" below the meter; `arrived` runs when the
  // picture is down (at once without the picture).
  void SpendForLaunch(int n, std::function<void()> arrived);
  void HideTween();

 protected:
  // Every frame: the countdown to the next point.
  void UpdateTiLiTime();
  // Both animation widgets back at their rest positions (taken the first time).
  void RestTiLiTween();

 private:
  qm::Vec3 tiLiImageRest_, tiLiTextRest_;
  bool tiLiRestKnown_ = false;
};
