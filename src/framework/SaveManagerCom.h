// Owns the save file: makes the folder and the first-run file at creation, saves every
// 120 s of game time, and saves or deletes the file when the app loses or regains focus
// and when it quits. While the merge tutorial is unfinished, focus changes and quitting
// delete the file, so an interrupted tutorial starts again. Saves are written off the main
// thread; each frame reports how the finished ones ended.
#pragma once

#include <functional>

#include "platform/core/Script.h"

class SaveManagerCom : public qm::Script {
 public:
  float timer = 0;     // game seconds since the last autosave
  float timer1 = 120;  // autosave period
  // While false, the focus and quit handlers neither save nor delete. DeleteSave flips it.
  static inline bool needSave = true;

  // Set by the merge screen's controller, which this layer cannot see:
  // The merge tutorial's step (ComposeGameController::NowStep); unset reads as 0.
  static inline std::function<int()> tutorialStep;

  void OnCreate() override;
  void Update() override;
  void OnAppQuit() override;
  void OnAppFocus(bool hasFocus) override;

  // A save point: the record is encoded at once and written by the save writer on its own
  // thread (IOHelper::QueueData); false when it cannot be written this run. A failed write
  // is said on stderr, and the first failure after a good save shows the player a tip (at
  // the next frame). A quit waits for the last write.
  static bool Save();
  // Deletes the save file when it exists and flips needSave.
  static void DeleteSave();

 private:
  static void DeleteFileIfPresent();
};
