// The HUD's stamina meter and the endless-mode countdown.
#include <algorithm>
#include <cstdio>
#include <string>

#include "framework/LanguageManager.h"
#include "framework/SaveDataCom.h"
#include "merge/ComposeUIManager.h"
#include "platform/Entity.h"
#include "platform/Time.h"
#include "platform/UI.h"

using qm::DateTime;
using qm::TimeSpan;

namespace {
// ResetTiLiTimes writes this number into its label as the literal "/15", so the two must change
// together.
constexpr int kFullTiLi = 15;
constexpr float kTiLiRise = 130;
constexpr float kTiLiRiseSeconds = 1;

void ShowObject(qm::Entity* e, bool on) {
  if (e) e->SetActive(on);
}

qm::Canvas* CanvasOf(const qm::Handle<qm::Entity>& e) { return e ? e->GetComponent<qm::Canvas>() : nullptr; }

void SetSorting(const qm::Handle<qm::Entity>& display, int order) {
  if (qm::Canvas* canvas = CanvasOf(display)) canvas->sortingOrder = order;
}

// "mm:ss" or "hh:mm:ss" of a span's components; a span below zero reads zero.
std::string Clock(TimeSpan span, bool hours) {
  // UpdateTiLiTime and UpdateEndlessTime let their spans drop below zero before acting, and
  // negative parts must not reach the label.
  if (span.Ticks() < 0) span = TimeSpan();
  char out[16];
  if (hours)
    std::snprintf(out, sizeof out, "%02d:%02d:%02d", span.Hours(), span.Minutes(), span.Seconds());
  else
    std::snprintf(out, sizeof out, "%02d:%02d", span.Minutes(), span.Seconds());
  return out;
}
}  // namespace

// Turns the wait until the meter is full into the number of points missing: one, plus one for each
// period taken off. If totalsecond were 300, a wait of 700 s would go to 400 and then 100, giving
// 3. Exactly 300 s gives 1. The period must be above zero or the loop would not end.
int ComposeUIManager::CheckTimes(TimeSpan span) const {
  const TimeSpan period = TimeSpan::FromSeconds(totalsecond);
  int missing = 1;
  while (span > period) {
    span = span - period;
    ++missing;
  }
  return missing;
}

// The part of the wait that belongs to the next point: with a period of 300 s, 700 s leaves 100 s.
// A whole period stays 300 rather than becoming 0, which agrees with the count from CheckTimes.
TimeSpan ComposeUIManager::CheckTime(TimeSpan span) const {
  const TimeSpan period = TimeSpan::FromSeconds(totalsecond);
  while (span > period) span = span - period;
  return span;
}

// Points bought above the full meter stay; below it the count follows the clock.
void ComposeUIManager::CatchUpTiLi() {
  SaveDataCom& save = SaveDataCom::Instance();
  const DateTime now = DateTime::Now();
  // TiLiAddTime is the moment when the meter will be full, not when the next point comes. Once it
  // has passed, all missing points are granted together.
  if (save.TiLiAddTime < now) {
    if (save.TiLiCount < kFullTiLi) save.TiLiCount = kFullTiLi;
  } else if (save.TiLiCount < kFullTiLi) {
    // With three points still to come the count becomes 12, whatever lower count was saved.
    save.TiLiCount = kFullTiLi - CheckTimes(save.TiLiAddTime - now);
  }
  ResetTiLiTimes();
}

// Brings the label, countdown and meter in line with the save. It runs after a catch-up, after
// each countdown that ends and when the "+N" animation finishes.
void ComposeUIManager::ResetTiLiTimes() {
  SaveDataCom& save = SaveDataCom::Instance();
  if (TiLiTweenImage) TiLiTweenImage->entity()->SetActive(false);
  if (save.TiLiCount < kFullTiLi) {
    m_timeSpan = CheckTime(save.TiLiAddTime - DateTime::Now());
    UpdateTimeText = true;
    if (LastTime) LastTime->entity()->SetActive(true);
  } else {
    // Drops a deadline still lying ahead when points were added from elsewhere; otherwise the next
    // CostTiLi would add its wait to that old deadline.
    save.TiLiAddTime = DateTime::Now();
    if (LastTime) {
      LastTime->text = "00:00";
      LastTime->entity()->SetActive(false);
    }
    UpdateTimeText = false;
  }
  if (TiLiText) TiLiText->text = std::to_string(save.TiLiCount) + "/15";
  // Undoes the raised order that PlayAddTiLiTween sets.
  SetSorting(TiLiDisplay, 1);
}

// Counts m_timeSpan down in steps of one second, gathering frame times in `time`. ResetTiLiTimes
// sets the span and the UpdateTimeText switch that this depends on.
void ComposeUIManager::UpdateTiLiTime() {
  if (!UpdateTimeText) return;
  if (LastTime) LastTime->text = Clock(m_timeSpan, false);
  time += qm::Time::Delta();
  if (time <= 1) return;
  m_timeSpan = m_timeSpan - TimeSpan::FromSeconds(1);
  time = 0;
  // Zero itself is still shown for one step; the point comes when the span falls below it.
  if (m_timeSpan.Ticks() >= 0) return;
  SaveDataCom& save = SaveDataCom::Instance();
  if (save.TiLiCount < kFullTiLi) save.TiLiCount += 1;
  ResetTiLiTimes();
}

// Only the points that fall below the full meter wait for the clock, from now on or after
// the points already missing.
void ComposeUIManager::CostTiLi(int n) {
  // From 17 points a cost of 5 leaves 12, so only 3 points are newly missing and wait for the
  // clock. From 12 the same cost leaves 7 and adds 5 more periods. The count is not held at zero
  // here, so the caller must check that there are enough points.
  SaveDataCom& save = SaveDataCom::Instance();
  const int missingBefore = std::max(0, kFullTiLi - save.TiLiCount);
  save.TiLiCount -= n;
  const int newlyMissing = std::max(0, kFullTiLi - save.TiLiCount) - missingBefore;
  // A deadline already past must not be the base, or part of the new wait would count as served.
  const DateTime from = std::max(save.TiLiAddTime, DateTime::Now());
  save.TiLiAddTime = from.AddSeconds(static_cast<double>(std::max(newlyMissing, 0)) * totalsecond);
}

void ComposeUIManager::RestTiLiTween() {
  // The rest positions are read once, before the first animation has moved anything; read during a
  // rise they would be wrong for good.
  if (!tiLiRestKnown_) {
    if (TiLiTweenImage) tiLiImageRest_ = TiLiTweenImage->transform()->localPosition();
    if (TiLiTweenText) tiLiTextRest_ = TiLiTweenText->transform()->localPosition();
    tiLiRestKnown_ = true;
  }
  // Running tweens are stopped first, since they would move the objects away from the positions
  // set below.
  for (qm::Graphic* g : {static_cast<qm::Graphic*>(TiLiTweenImage.get()), static_cast<qm::Graphic*>(TiLiTweenText.get())})
    if (g) qm::KillTweens(g->transform());
  if (TiLiTweenImage) TiLiTweenImage->transform()->SetLocalPosition(tiLiImageRest_);
  if (TiLiTweenText) TiLiTweenText->transform()->SetLocalPosition(tiLiTextRest_);
}

// The "+N" rises 130 units into the meter from below its rest position, so it ends at rest
// however often it runs.
void ComposeUIManager::PlayAddTiLiTween() {
  if (!TiLiTweenImage || !TiLiTweenText) return;
  RestTiLiTween();
  const qm::Vec3 down{0, -kTiLiRise, 0};
  TiLiTweenImage->transform()->SetLocalPosition(tiLiImageRest_ + down);
  TiLiTweenText->transform()->SetLocalPosition(tiLiTextRest_ + down);
  const int added = SaveDataCom::Instance().AddTiLiCount;
  // Amounts other than 5 and 10 leave the label's text as it was.
  if (added == 10) TiLiTweenText->text = "+10";
  if (added == 5) TiLiTweenText->text = "+5";
  SetSorting(TiLiDisplay, 5);
  TiLiTweenImage->entity()->SetActive(true);
  TiLiTweenText->entity()->SetActive(true);
  qm::Handle<ComposeUIManager> self(this);
  // The end of the picture's rise refreshes the meter: ResetTiLiTimes hides the picture, writes
  // the new count and lowers the sorting order. The label hides itself through its own handle.
  qm::TweenLocalMoveY(TiLiTweenImage->transform(), tiLiImageRest_.y, kTiLiRiseSeconds).OnComplete([self] {
    if (self) self->ResetTiLiTimes();
  });
  qm::Handle<qm::Text> label = TiLiTweenText;
  qm::TweenLocalMoveY(TiLiTweenText->transform(), tiLiTextRest_.y, kTiLiRiseSeconds).OnComplete([label] {
    if (label) label->entity()->SetActive(false);
  });
}

// Changes only whether the meter catches touches, not whether it is visible.
void ComposeUIManager::SetTiLiDisplay(bool b) {
  if (!TiLiDisplay) return;
  if (auto* receiver = TiLiDisplay->GetComponent<qm::AlphaGroup>()) receiver->blocksRaycasts = b;
}

// Chooses between three states: a passed deadline before the tutorial is done shows a fixed
// "24:00:00", a deadline ahead starts the countdown, and anything else shows the mode as ready.
void ComposeUIManager::CheckEndlessMode() {
  const SaveDataCom& save = SaveDataCom::Instance();
  const DateTime now = DateTime::Now();
  if (save.EndlessAddTime < now && !save.HaveComputeEnterGame) {
    if (EndlessTime) EndlessTime->text = "24:00:00";
    UpdateEndlessTimeText = false;
  } else if (save.EndlessAddTime > now) {
    m_EndlesstimeSpan = save.EndlessAddTime - now;
    UpdateEndlessTimeText = true;
  } else {
    // The mode is ready: the countdown ends here instead of counting on past zero.
    UpdateEndlessTimeText = false;
    ShowObject(EndlessImage.get(), false);
    const bool chinese = LanguageManager::isChineseVersion;
    // The English objects and the Chinese picture exclude each other, so one language's set is
    // shown.
    for (const qm::Handle<qm::Entity>& e : Endless_en) ShowObject(e.get(), !chinese);
    ShowObject(EndlessImage.get(), chinese);
  }
}

void ComposeUIManager::UpdateEndlessTime() {
  if (!UpdateEndlessTimeText) return;
  if (EndlessTime) EndlessTime->text = Clock(m_EndlesstimeSpan, true);
  Endlesstime += qm::Time::Delta();
  if (Endlesstime <= 1) return;
  m_EndlesstimeSpan = m_EndlesstimeSpan - TimeSpan::FromSeconds(1);
  Endlesstime = 0;
  // The clock decides again here: the mode becomes ready, or a fresh span is taken if the deadline
  // still lies ahead.
  if (m_EndlesstimeSpan.Ticks() < 0) CheckEndlessMode();
}
