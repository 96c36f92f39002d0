// The player record: one object for the whole run, read and written directly by every
// screen and stored as JSON in the save file (members in the order below).
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>
#include <nlohmann/ordered_map.hpp>

#include "platform/io/DateTime.h"

// A text-keyed map that keeps the order of insertion, as the stored JSON objects do.
using TextIntMap = nlohmann::ordered_map<std::string, int>;

// A save file or JSON text that is not a record of this game.
struct SaveFormatError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Online-time log kept for the event log. Entries hold "start" and "end" in Unix seconds.
struct OnlineTimeLogdata {
  int OnlineTimeLogSendTime = 0;
  int online_time_log_index = 0;
  std::optional<std::vector<TextIntMap>> time_log_list;

  bool operator==(const OnlineTimeLogdata&) const = default;
};

class SaveDataCom {
 public:
  // A new record holds the empty values (0, false, null, 0001-01-01): the values of members
  // missing from a file. GetDefaultSaveData gives the first-run record.
  OnlineTimeLogdata OnlineTimeLog;
  std::optional<TextIntMap> BookZombieKillCount;
  bool MuteVibrate = false;
  bool MuteBgm = false;
  bool MuteEffect = false;
  float BgmVolume = 0;
  float EffectVolume = 0;
  std::optional<std::vector<int>> AchievementNumList;
  std::optional<std::vector<int>> AchievementGetList;
  std::optional<std::vector<int>> SpaceUseList;
  std::optional<std::vector<double>> BeiList;
  qm::DateTime LastSignInDay;
  qm::DateTime LastGetVideoRewardDay;
  qm::DateTime LastGetMergeRewardDay;
  qm::DateTime LastOpenGameTime;
  qm::DateTime LastGetTiLiRewardDay;
  qm::DateTime LastGetCunQianRewardDay;
  qm::DateTime StartLevelTime;
  qm::DateTime LastGetDailyRewardDay;
  bool HaveGetMergeReward = false;
  bool HaveGetWatchAdReward = false;
  bool HaveComputeEnterGame = false;
  int SignInTimes = 0;
  int DiamondNum = 0;
  double CoinsNum = 0;
  int PlayerLevel = 0;
  int PlayerExp = 0;
  int MaxGunLevel = 0;
  int EndlessStage = 0;
  int WatchAdTimes = 0;
  int MergeTimes = 0;
  float speed = 0;
  float income = 0;
  int Card1Level = 0;
  int Card2Level = 0;
  float LastSpeedTime = 0;
  float LastIncomeTime = 0;
  int NeedSendGunNum = 0;
  int NeedSendGoldenGunNum = 0;
  int SuperRewardGunLevel = 0;
  int NowRandomGun = 0;
  int SelectGun = 0;
  int NowLevel = 0;
  int XinShouLevel = 0;
  int RotateTimes = 0;
  int TiLiCount = 0;
  int TiLiFreeTime = 0;
  int AddTiLiCount = 0;
  qm::DateTime RotateAddTime;
  qm::DateTime TiLiAddTime;
  qm::DateTime EndlessAddTime;
  int KillZombieNum = 0;
  int CunQianRewardTimes = 0;
  int EndlessHighKill = 0;
  int DragonHP = 0;
  bool HaveGetDragonReward = false;
  bool HaveDragonAppear = false;
  bool IsFromLevel = false;
  double IncomeForSecond = 0;
  int BossID = 0;
  int BossLevel = 0;
  bool isAutoFire = false;
  bool UseFreeGatling = false;
  bool UseFreeAircraft = false;
  int64_t PetUseCdTicks = 0;
  int IsEnemyPlaneLevel = 0;
  int JiLuPlaneLevel = 0;
  std::optional<std::string> DeepLinkUri;
  int RankTaskID = 0;
  int RankTaskNowNum = 0;
  int CompleteRankTask = 0;
  int TaskGun = 0;
  int RankLevel = 0;
  std::optional<std::vector<int>> RankRewardGetList;
  int SignPetWolfDay = 0;
  qm::DateTime LastSignWolfDay;
  int AdGiftIndex = 0;
  // Diamonds won and not yet credited: a won battle's reward from the moment its level rises,
  // the dragon's from the moment it is marked taken; the merge screen's fly-in moves them to
  // DiamondNum. Kept last in the file, so files written before it read as owing nothing.
  int NeedSendDiamondNum = 0;

  // The record of the run. The first call reads the save file (IOHelper::LoadOrRecover):
  // a missing or unreadable file gives the first-run record, so there is always a record.
  static SaveDataCom& Instance();
  // Forgets the loaded record; the next Instance() reads the file again (a new launch).
  static void Unload();
  static bool IsLoaded();

  static SaveDataCom GetDefaultSaveData();

  void SetBookKillCount(const std::string& name, int num);
  // The count under `name`, or -1 when there is none.
  int GetBookKillCount(const std::string& name) const;
  void ResetSignPet();

  // The stored form: every member, in order. Floats are held as the double of their
  // shortest text, so they are written as that text (0.7, not 0.699999988).
  nlohmann::ordered_json ToJson() const;
  // Reads a stored record; members missing from `j` keep the empty value, unknown members
  // are ignored. Throws SaveFormatError when `j` is not an object or a member has the
  // wrong type.
  static SaveDataCom FromJson(const nlohmann::ordered_json& j);

  // Equal members (date-times compare by their ticks).
  bool operator==(const SaveDataCom&) const = default;
};
