// The game's reports: one method per game event, sent to the attribution SDK, and the
// launch, loading and level-result records posted to the own event log ("event_log_url";
// empty: the event log is off). Lives for the whole run on the run's persistent host.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/SaveDataCom.h"
#include "platform/io/DateTime.h"
#include "platform/core/Script.h"
#include "platform/core/Object.h"
#include "services/AdjustEventID.h"
#include "services/EventLogRecords.h"

class LogServerManager : public qm::Script {
 public:
  using ParamList = std::vector<std::pair<std::string, std::string>>;

  static inline qm::Handle<LogServerManager> instance;
  static LogServerManager* Instance() { return instance.get(); }

  // The local time at which the current battle began (the enemy director's
  // LastEnterTime); unset or empty: level times count 0 s.
  static inline std::function<std::optional<qm::DateTime>()> battleEnterTime;

  static constexpr float ONLINE_TIME_LOG_PER_LOG_TIME = 60.0f;
  static constexpr float ONLINE_TIME_LOG_PER_LOG = 600.0f;
  static constexpr const char* ONLINE_TIME_LOG_START_KEY = "start";
  static constexpr const char* ONLINE_TIME_LOG_END_KEY = "end";

  const AdjustEventID::Dictionary* eventdic = nullptr;

  // Event log.
  std::string url;
  std::string PhoneUid = "null";
  std::string PhoneUid_Field = "adid";
  std::string App_name = "Quellmark";
  std::string Phone_Platform = "android";
  std::optional<std::string> Version;
  std::string EventName;
  int EventValue = 0;
  int EventIncome = 0;
  std::string StageLevel;
  int levelTime = 0;
  std::map<std::string, NeedSend> ma;
  std::map<std::string, Stage> StageDic;
  std::map<std::string, OnlineTimeLog> OnlineTimeLogDic;
  JsonType msg;

  // Online-time log (nothing switches it on).
  OnlineTimeLogdata _online_data;
  bool is_init_online_time_log = false;
  float _log_time = 0;
  bool isPause = false;
  bool isFocus = false;

  // The two send forms. The second adds "g_player_level" (highest gun level) and
  // "g_total_diamond" before the pairs. `name` only labels the SDK's record.
  static void AdjustEvent(const std::string& token, const std::string& name = {});
  static void AdjustEvent(const std::string& token, const ParamList& params, const std::string& name = {});

  // "ad" events.
  void LogQianDaoDouble() { SendAd("签到双倍", "1"); }
  void LogZhuanPanFree() { SendAd("免费转盘", "1"); }
  void LogLiXianDouble() { SendAd("离线双倍", "1"); }
  void LogKongTouFree() { SendAd("空投", "1"); }
  void LogLevelUpDouble() { SendAd("升级双倍", "1"); }
  void LogJiaSuFree() { SendAd("加速", "1"); }
  void LogStoreFree() { SendAd("买枪", "1"); }
  void LogEndlessReSpawn() { SendAd("复活无尽", "1"); }
  void LogReSpawn() { SendAd("复活关卡", "1"); }
  void LogEndlessBattleDouble() { SendAd("无尽双倍", "1"); }
  void LogBattleDouble() { SendAd("关卡三倍", "1"); }
  void LogGunUnlockFree() { SendAd("新枪奖励", "1"); }
  void LogGunLevelUpFree() { SendAd("买后升级枪", "1"); }
  void LogEndlessUseDefense() { SendAd("盾无尽", "1"); }
  void LogUseDefense() { SendAd("盾关卡", "1"); }
  void LogEndlessUseJiLiGun() { SendAd("枪无尽", "1"); }
  void LogUseJiLiGun() { SendAd("枪关卡", "1"); }
  void LogGetCunQianReward() { SendAd("金猪奖励", "1"); }
  void LogGetPlaneReward() { SendAd("无人机奖励", "1"); }
  void LogRankTaskReward() { SendAd("任务奖励", "1"); }
  void LogInsisteAd() { SendAd("插屏", "0"); }

  // "guide_step" events; each also writes its step to the console.
  void LogBeginXinShou() { SendGuide("1", "开始战斗"); }
  void LogXinShouGuai1() { SendGuide("2", "僵尸1"); }
  void LogXinShouGuai2() { SendGuide("3", "僵尸2"); }
  void LogXinShouGuai3() { SendGuide("4", "僵尸3"); }
  void LogJiaoChengBattle() { SendGuide("5", "完成战斗"); }
  void LogBeginXinShouCompose() { SendGuide("6", "开始合成"); }
  void LogJiaoChengBuy1() { SendGuide("7", "快捷购买"); }
  void LogXinShouCompose() { SendGuide("8", "合成"); }
  void LogXinShouGet2Gun() { SendGuide("9", "领取2级枪"); }
  void LogJiaoChengCompose() { SendGuide("10", "全部完成"); }

  // "quest_complete" events.
  void LogTaskGet1() { SendQuest("1", "广告任务"); }
  void LogTaskGet2() { SendQuest("2", "合成任务"); }
  void LogRankTaskGet1() { SendQuest("3", "任务1"); }
  void LogRankTaskGet2() { SendQuest("4", "任务2"); }
  void LogRankTaskGet3() { SendQuest("5", "任务3"); }
  void LogRankTaskGet4() { SendQuest("6", "任务4"); }
  void LogRankTaskGet5() { SendQuest("7", "任务5"); }
  void LogRankTaskGet6() { SendQuest("8", "任务6"); }
  void LogRankTaskGet7() { SendQuest("9", "任务7"); }
  void LogRankTaskGet8() { SendQuest("10", "任务8"); }
  void LogRankGet(int id) { SendQuest("11", std::to_string(id)); }

  // Stage events.
  void LogStartBattle();
  // A level result: value 0 is a loss, otherwise the stars won. Also posts the stage record.
  void LogMissionPassEvent(const std::string& stage, int value);

  // Launch events: each posts its event record, then its attribution event.
  void LogEnterFirst();
  void LogLoadSuccess();

  // Events with their own tokens.
  void LogLevelUp(const std::string& level);
  void LogGunUnlock(int level);
  void LogEndlessMode() { SendOwn("LogEndlessMode"); }
  void LogMinLevelContinue() { SendOwn("LogMinLevelContinue"); }
  void LogMinLevelHome() { SendOwn("LogMinLevelHome"); }
  void LogLike() { SendOwn("LogLike"); }
  void LogNotInterested() { SendOwn("LogNotInterested"); }
  void LogOK() { SendOwn("LogOK"); }
  void LogCardBuyBuff() { SendOwn("LogCardBuyBuff"); }
  void LogCardBuySell() { SendOwn("LogCardBuySell"); }
  void LogStoreBuyCoins() { SendOwn("LogStoreBuyCoins"); }
  void LogStoreBuyDiamond() { SendOwn("LogStoreBuyDiamond"); }
  void LogZhuanPanClick() { SendOwn("LogZhuanPanClick"); }
  void LogGetBattle() { SendOwn("LogGetBattle"); }
  void LogGetEndlessBattle() { SendOwn("LogGetEndlessBattle"); }
  void LogKongTouClick() { SendOwn("LogKongTouClick"); }
  void LogTime4Hour() { SendOwn("LogTime4Hour"); }
  void LogTime24Hour() { SendOwn("LogTime24Hour"); }
  void LogTime48Hour() { SendOwn("LogTime48Hour"); }
  void LogQianDaoClick() { SendOwn("LogQianDaoClick"); }
  void LogLevelUpGet() { SendOwn("LogLevelUpGet"); }
  void LogChengjiuGet() { SendOwn("LogChengjiuGet"); }
  void LogLiXianTrible() { SendOwn("LogLiXianTrible"); }

  // Hooks the screens call at these moments; they do nothing.
  void LogAddTiLi() {}
  void LogGunLevelUpClose() {}
  void LogKuaiSuBuy() {}
  void LogQianDao() {}
  void LogZhuanPan() {}
  void LogLiXianClose() {}
  void LogKongTouOpen() {}
  void LogTimeOpen() {}
  void LogTaskOpen() {}
  void LogChengjiuOpen() {}
  void LogSettingOpen() {}
  void LogBGM(bool) {}
  void LogEffect(bool) {}
  void LogZhenDong(bool) {}
  void LogUseSell() {}
  void LogChangeGunOpen() {}
  void LogJiaSuOpen() {}
  void LogJiaSuUse() {}
  void LogStoreOpen() {}
  void LogCardOpen() {}
  void LogReload() {}
  void LogPause() {}
  void LogResume() {}
  void LogBackToMain() {}
  void LogEndlessReload() {}
  void LogEndlessPause() {}
  void LogEndlessResume() {}
  void LogEndlessBackToMain() {}
  void LogBookBackToMain() {}
  void LogBuyTiLi() {}
  void LogOpenTiLi() {}
  void LogClickCunQian() {}
  void LogDragonInfo() {}
  void LogSpPetInfo() {}
  void LogGetDragonReward() {}
  void LogBookMode() {}
  void LogCloseGameVibrate() {}
  void LogOpenGameVibrate() {}
  void LogSummonPet() {}
  void LogSummonSpPet() {}

  // Posting helpers.
  void SentMessage(const std::string& message);
  void AB(const std::string& AdName);
  void SendUrlMessage();
  void SendUrlLevelMessage();
  void Init();
  // Writes a long message to the error console in pieces of 1000 characters.
  static void loge(const std::string& message);

  // The event-record and stage-record routines: the record is built and sent at once,
  // then the routine waits for the answer.
  qm::Routine Post(std::string toUrl);
  qm::Routine PostLevel(std::string toUrl);

  // Online-time log.
  void OnlineTimeLogInit();

  void OnCreate() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void OnAppPause(bool paused) override;
  void OnAppFocus(bool hasFocus) override;

  // Whole seconds since 1970-01-01 UTC.
  static int64_t UnixNow();

 private:
  void SendAd(const char* id, const char* type);
  void SendGuide(const char* id, const char* name);
  void SendQuest(const char* id, const std::string& name);
  void SendOwn(const char* method);
  int SecondsSinceBattleStart() const;
  NeedSend BuildEvent();
  bool EventLogOn() const { return !url.empty(); }

  void CloseOnlineTimeLog();
  void OpenOnlineTimeLog();
  void CheckSendOnlineTimeLog();
  void SaveOnlineTimeLog();
  qm::Routine PostOnlineTimeLog(std::string toUrl);
};
