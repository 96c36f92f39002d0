#include "framework/SaveManagerCom.h"

#include <filesystem>

#include "framework/ComEventCenter.h"
#include "framework/GameManager.h"
#include "framework/GetConst.h"
#include "framework/ServiceHooks.h"
#include "framework/IOHelper.h"
#include "framework/LanguageManager.h"
#include "framework/SaveDataCom.h"
#include "platform/core/RunState.h"
#include "platform/io/Trace.h"
#include "platform/core/Time.h"

using namespace qm;

namespace fs = std::filesystem;

namespace {
// Whether the last save reached the disk; the tip shows on the first failure after a success.
bool lastSaveWritten = true;
const RunState::Registrar kClearSaveState{[] {
  SaveManagerCom::needSave = true;
  SaveManagerCom::tutorialStep = nullptr;
  lastSaveWritten = true;
}};

std::string NotSavingTip() { return LanguageManager::isChineseVersion ? "进度无法保存" : "Progress is not being saved"; }

// How a save ended. The player hears of it once, when saving stops working.
void NoteWritten(bool written) {
  if (!written && lastSaveWritten) ComEventCenter::Broadcast(ComEventTypeEnum::ShowTips, NotSavingTip());
  lastSaveWritten = written;
}

void NoteWrites(bool finish) {
  for (bool written : IOHelper::CollectWrites(finish)) NoteWritten(written);
}
}  // namespace

void SaveManagerCom::OnCreate() {
  const std::string file = GetConst::SAVEDATA_FILENAME();
  // Without a usable key the player's file is left exactly as it is.
  if (!IOHelper::CheckSaveKey(file)) return;
  IOHelper::CreateDirectory(GetConst::SAVEDATA_DIRECTORY());
  std::error_code ec;
  if (!fs::exists(file, ec)) IOHelper::SetData(file, SaveDataCom::GetDefaultSaveData());
}

void SaveManagerCom::Update() {
  NoteWrites(false);
  timer += Time::Delta();
  if (timer >= timer1) {
    timer = 0;
    Save();
  }
}

void SaveManagerCom::OnAppQuit() {
  SaveDataCom& save = SaveDataCom::Instance();
  save.LastOpenGameTime = DateTime::Now();
  Trace::Log("退出游戏时间: " + save.LastOpenGameTime.ToString());
  if (needSave) {
    const int step = tutorialStep ? tutorialStep() : 0;
    if (step == 5) {
      save.HaveComputeEnterGame = true;
      save.EndlessAddTime = DateTime::Now().AddSeconds(86400);
      if (auto& log = ServiceHooks::Get().logTutorialMerge) log();
      Save();
    } else if (!save.HaveComputeEnterGame) {
      DeleteFileIfPresent();
    } else {
      Save();
    }
  }
  NoteWrites(true);  // the game ends once the last save is on disk
}

void SaveManagerCom::OnAppFocus(bool hasFocus) {
  SaveDataCom& save = SaveDataCom::Instance();
  if (!hasFocus && GameManager::Instance && GameManager::Instance->isLoaded) {
    save.LastOpenGameTime = DateTime::Now();
    Trace::Log("离开游戏时间: " + save.LastOpenGameTime.ToString());
  }
  if (!needSave) return;
  if (save.HaveComputeEnterGame)
    Save();
  else
    DeleteFileIfPresent();
}

bool SaveManagerCom::Save() {
  const bool handed = IOHelper::QueueData(GetConst::SAVEDATA_FILENAME(), SaveDataCom::Instance());
  if (!handed) NoteWritten(false);
  return handed;
}

void SaveManagerCom::DeleteSave() {
  DeleteFileIfPresent();
  needSave = !needSave;
}

void SaveManagerCom::DeleteFileIfPresent() {
  std::string why;
  if (!IOHelper::MayChange(GetConst::SAVEDATA_FILENAME(), &why)) {
    Trace::LogError("Save file not deleted: " + why + ".");
    return;
  }
  NoteWrites(true);  // a save still being written must not bring the file back
  std::error_code ec;
  fs::remove(GetConst::SAVEDATA_FILENAME(), ec);
  if (ec) Trace::LogError("Cannot delete the save file: " + ec.message());
}
