// What the merge screen starts again with a new calendar day: the daily tasks, the daily
// video-gift ladder, the drone-gift popup and the sign-in red point.
#pragma once

class OfflinePay;

class DailyResets {
 public:
  // The daily tasks start again once their reward was taken on an earlier calendar day.
  void ResetMission();
  void ResetDailyAD();
  // The drone-gift popup, at most once per run, on a calendar day other than the last
  // claim's, and not over the offline popup.
  void CheckShowPetPanel();

 protected:
  // Whether the offline popup is up; set once, when the controller is created.
  void WaitFor(const OfflinePay& offline) { offline_ = &offline; }
  // Every frame, every 30 s until it shows: the sign-in red point of a new day.
  void RedPointTick(double dt);
  // Runs the daily-task reset when the calendar day changes while the scene runs.
  void MissionDayTick();

 private:
  const OfflinePay* offline_ = nullptr;
  double redPointTime = 30;  // so the first check runs at once
  bool isOpenRed = false;
  int missionDay_ = -1;  // year × 1000 + day of the year of the last reset check
};
