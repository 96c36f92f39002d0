/*
 * Keeps the stamina count in step with the clock through one stored moment, TiLiAddTime, at which
 * the meter will be full. CatchUpTiLi derives the count from it, CostTiLi pushes it later for
 * points spent, and ResetTiLiTimes turns it into the countdown that UpdateTiLiTime runs down. The
 * rise of a refill and the drop of a launch share two widgets, so both animations first return
 * them to a rest position that is remembered once.
 */
#include "merge/StaminaMeter.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>

#include "framework/SaveDataCom.h"
#include "platform/core/Entity.h"
#include "platform/core/Time.h"
#include "platform/world/Tween.h"
#include "platform/ui/UI.h"
#include "services/LogServerManager.h"

using qm::DateTime;
using qm::TimeSpan;

namespace {
constexpr int kFullTiLi = 15;
constexpr float kTiLiRise = 130;
constexpr float kTiLiRiseSeconds = 1;
constexpr float kTiLiDrop = 130;
constexpr float kTiLiDropSeconds = 0.3f;

void SetSorting(const qm::Handle<qm::Entity>& display, int order) {
  if (auto* canvas = display ? display->Get<qm::Canvas>() : nullptr) canvas->drawOrder = order;
}

// "mm:ss" of a span's components; a span below zero reads zero.
std::string Clock(TimeSpan span) {
  if (span.Ticks() < 0) span = TimeSpan();
  char out[16];
  std::snprintf(out, sizeof out, "%02d:%02d", span.Minutes(), span.Seconds());
  return out;
}
}  // namespace

// Starts at one because the point now being regained is missing too. With 300 s a point, 700 s
// left takes two steps (400, 100), so 3 points are missing. `totalsecond` must be above zero, or
// the loop would not end.
int StaminaMeter::CheckTimes(TimeSpan span) const {
  const TimeSpan period = TimeSpan::FromSeconds(totalsecond);
  int missing = 1;
  while (span > period) {
    span = span - period;
    ++missing;
  }
  return missing;
}

// What is left of 700 s is 100 s. A span of exactly 600 s leaves 300 s and not zero, as the
// comparison is strict in step with CheckTimes.
TimeSpan StaminaMeter::CheckTime(TimeSpan span) const {
  const TimeSpan period = TimeSpan::FromSeconds(totalsecond);
  while (span > period) span = span - period;
  return span;
}

// Points bought above the full meter stay; below it the count follows the clock.
void StaminaMeter::CatchUpTiLi() {
  SaveDataCom& save = SaveDataCom::Instance();
  const DateTime now = DateTime::Now();
  if (save.TiLiAddTime < now) {
    if (save.TiLiCount < kFullTiLi) save.TiLiCount = kFullTiLi;
  } else if (save.TiLiCount < kFullTiLi) {
    // Below the full meter the stored count is replaced, not added to: 700 s left gives 15 - 3 =
    // 12.
    save.TiLiCount = kFullTiLi - CheckTimes(save.TiLiAddTime - now);
  }
  ResetTiLiTimes();
}

// Redraws the meter from the record and also ends the refill animation: it hides the picture and
// puts the canvas back to order 1.
void StaminaMeter::ResetTiLiTimes() {
  SaveDataCom& save = SaveDataCom::Instance();
  if (TiLiTweenImage) TiLiTweenImage->entity()->SetShown(false);
  if (save.TiLiCount < kFullTiLi) {
    m_timeSpan = CheckTime(save.TiLiAddTime - DateTime::Now());
    UpdateTimeText = true;
    if (LastTime) LastTime->entity()->SetShown(true);
  } else {
    // Drops a wait left over from before a refill. CostTiLi counts from the later of this moment
    // and now, so an old moment still ahead would delay the next points.
    save.TiLiAddTime = DateTime::Now();
    if (LastTime) {
      LastTime->text = "00:00";
      LastTime->entity()->SetShown(false);
    }
    UpdateTimeText = false;
  }
  if (TiLiText) TiLiText->text = std::to_string(save.TiLiCount) + "/15";
  SetSorting(TiLiDisplay, 1);
}

void StaminaMeter::UpdateTiLiTime() {
  if (!UpdateTimeText) return;
  if (LastTime) LastTime->text = Clock(m_timeSpan);
  time += qm::Time::Delta();
  if (time <= 1) return;
  m_timeSpan = m_timeSpan - TimeSpan::FromSeconds(1);
  time = 0;
  // The point falls due only when the span drops below zero, so 00:00 stands for about a second
  // first. ResetTiLiTimes then takes the next span from the stored moment again.
  if (m_timeSpan.Ticks() >= 0) return;
  SaveDataCom& save = SaveDataCom::Instance();
  if (save.TiLiCount < kFullTiLi) save.TiLiCount += 1;
  ResetTiLiTimes();
}

// Only the points that fall below the full meter wait for the clock, from now on or after
// the points already missing.
void StaminaMeter::CostTiLi(int n) {
  SaveDataCom& save = SaveDataCom::Instance();
  // From 17 points, spending 5 leaves 12: none missing before, 3 after, so the meter is full 900 s
  // from now. From 13, the missing points go from 2 to 7 and 1500 s are added to the wait already
  // running.
  const int missingBefore = std::max(0, kFullTiLi - save.TiLiCount);
  save.TiLiCount -= n;
  const int newlyMissing = std::max(0, kFullTiLi - save.TiLiCount) - missingBefore;
  const DateTime from = std::max(save.TiLiAddTime, DateTime::Now());
  save.TiLiAddTime = from.AddSeconds(static_cast<double>(std::max(newlyMissing, 0)) * totalsecond);
}

// CostTiLi and SpendForLaunch take the points without asking, so this is the test to make before
// them.
bool StaminaMeter::CanSpend(int n) const { return SaveDataCom::Instance().TiLiCount >= n; }

void StaminaMeter::RestTiLiTween() {
  // Read once, before an animation has moved the widgets; a later reading could take a place in
  // mid-flight for the rest position.
  if (!tiLiRestKnown_) {
    if (TiLiTweenImage) tiLiImageRest_ = TiLiTweenImage->transform()->localPosition();
    if (TiLiTweenText) tiLiTextRest_ = TiLiTweenText->transform()->localPosition();
    tiLiRestKnown_ = true;
  }
  for (qm::Graphic* g : {static_cast<qm::Graphic*>(TiLiTweenImage.get()), static_cast<qm::Graphic*>(TiLiTweenText.get())})
    if (g) qm::StopTweens(g->transform());
  if (TiLiTweenImage) TiLiTweenImage->transform()->SetLocalPosition(tiLiImageRest_);
  if (TiLiTweenText) TiLiTweenText->transform()->SetLocalPosition(tiLiTextRest_);
}

// The "+N" rises 130 units into the meter from below its rest position, so it ends at rest
// however often it runs.
void StaminaMeter::PlayAddTiLiTween() {
  if (!TiLiTweenImage || !TiLiTweenText) return;
  RestTiLiTween();
  const qm::Vec3 down{0, -kTiLiRise, 0};
  TiLiTweenImage->transform()->SetLocalPosition(tiLiImageRest_ + down);
  TiLiTweenText->transform()->SetLocalPosition(tiLiTextRest_ + down);
  const int added = SaveDataCom::Instance().AddTiLiCount;
  if (added == 10) TiLiTweenText->text = "+10";
  if (added == 5) TiLiTweenText->text = "+5";
  // Stays raised until the picture arrives and ResetTiLiTimes lowers it again.
  SetSorting(TiLiDisplay, 5);
  TiLiTweenImage->entity()->SetShown(true);
  TiLiTweenText->entity()->SetShown(true);
  qm::Handle<qm::Script> hud = alive();
  qm::TweenLocalMoveY(TiLiTweenImage->transform(), tiLiImageRest_.y, kTiLiRiseSeconds).WhenDone([hud, this] {
    if (hud) ResetTiLiTimes();
  });
  qm::Handle<qm::Text> label = TiLiTweenText;
  qm::TweenLocalMoveY(TiLiTweenText->transform(), tiLiTextRest_.y, kTiLiRiseSeconds).WhenDone([label] {
    if (label) label->entity()->SetShown(false);
  });
}

// The "-N" drops 130 units below the meter.
void StaminaMeter::SpendForLaunch(int n, std::function<void()> arrived) {
  // The points go before the drop starts, so the record is right even if the animation is cut
  // short; only the launch waits for it.
  CostTiLi(n);
  RestTiLiTween();
  if (!TiLiTweenImage || !TiLiTweenText) {
    arrived();
    return;
  }
  TiLiTweenText->text = "-" + std::to_string(n);
  TiLiTweenImage->entity()->SetShown(true);
  TiLiTweenText->entity()->SetShown(true);
  qm::Handle<qm::Script> hud = alive();
  qm::Transform* image = TiLiTweenImage->transform();
  qm::TweenLocalMoveY(image, image->localPosition().y - kTiLiDrop, kTiLiDropSeconds)
      .WhenDone([hud, then = std::move(arrived)] {
        if (hud) then();
      });
  qm::Transform* text = TiLiTweenText->transform();
  qm::Handle<qm::Text> label = TiLiTweenText;
  // Only the label hides itself at the end. The picture stays below the meter until HideTween or
  // ResetTiLiTimes hides it.
  qm::TweenLocalMoveY(text, text->localPosition().y - kTiLiDrop, kTiLiDropSeconds).WhenDone([label] {
    if (label) label->entity()->SetShown(false);
  });
}

void StaminaMeter::HideTween() {
  if (TiLiTweenImage) TiLiTweenImage->entity()->SetShown(false);
}

void StaminaMeter::SetTiLiDisplay(bool b) {
  if (!TiLiDisplay) return;
  if (auto* receiver = TiLiDisplay->Get<qm::AlphaGroup>()) receiver->blocksPointer = b;
}

void StaminaMeter::ClickAddTiLi() {
  OpenPanel(ComPanelType::AddTiLiPanel);
  if (LogServerManager* log = LogServerManager::Instance()) log->LogOpenTiLi();
}
