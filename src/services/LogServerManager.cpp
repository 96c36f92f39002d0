/*
 * Sends game events along two paths: to the attribution SDK as a token with callback parameters,
 * and to the event log as JSON posts. Callers on the second path fill shared fields such as
 * EventName, EventValue and StageLevel, then start a routine that copies them into a record,
 * zeroes the figures and posts, so the fields must be set before the routine starts. An empty url
 * ends a routine only after its record is built. The online-time log keeps start and end times in
 * _online_data, mirrors them into the save, and is driven by Update and the pause and focus
 * callbacks.
 */
#include "services/LogServerManager.h"

#include <charconv>
#include <climits>

#include <nlohmann/json.hpp>

#include "framework/SaveManagerCom.h"
#include "framework/ServiceHooks.h"
#include "platform/device/App.h"
#include "platform/device/AttributionSdk.h"
#include "platform/io/Trace.h"
#include "platform/io/Http.h"
#include "platform/core/RunState.h"
#include "platform/io/Settings.h"
#include "platform/core/Time.h"

using namespace qm;

namespace {
// battleEnterTime is static, so it outlives the component; this registered function empties it.
const RunState::Registrar kClearHook{[] { LogServerManager::battleEnterTime = nullptr; }};
constexpr int64_t kUnixEpochTicks = 621355968000000000;
constexpr const char* kJsonHeader = "Content-Type: application/json";

// Falls back to the shared dictionary while eventdic is still null, that is, before OnCreate has
// set it.
const AdjustEventID::Dictionary& Named(const AdjustEventID::Dictionary* dic) {
  return dic ? *dic : AdjustEventID::eventdic();
}

// Copies by construction: the ordered maps of the list cannot be assigned element-wise.
void CopyOnlineData(OnlineTimeLogdata& to, const OnlineTimeLogdata& from) {
  to.OnlineTimeLogSendTime = from.OnlineTimeLogSendTime;
  to.online_time_log_index = from.online_time_log_index;
  // Emptied first so that a source without a list leaves the target without one. The two arguments
  // must be different objects, or this would drop the source's list before it is copied.
  to.time_log_list.reset();
  if (from.time_log_list) to.time_log_list.emplace(*from.time_log_list);
}

// Clamps instead of wrapping: 2147483648 becomes 2147483647.
int ToInt(int64_t v) {
  if (v > INT_MAX) return INT_MAX;
  if (v < INT_MIN) return INT_MIN;
  return static_cast<int>(v);
}

// A request that got no answer says why (refused, timed out, too many under way).
void ReportFailure(const HttpResponse& response) {
  if (!response.error.empty()) Trace::LogWarning("Event log request failed: " + response.error);
}
}  // namespace

// --- life ---

void LogServerManager::OnCreate() {
  instance = this;
  ServiceHooks& hooks = ServiceHooks::Get();
  // The hooks look the instance up at each call instead of capturing this, so a call after the
  // component is gone does nothing.
  hooks.logLaunch = [] { if (LogServerManager* log = Instance()) log->LogEnterFirst(); };
  hooks.logLoadSuccess = [] { if (LogServerManager* log = Instance()) log->LogLoadSuccess(); };
  hooks.logTutorialMerge = [] { if (LogServerManager* log = Instance()) log->LogJiaoChengCompose(); };
  eventdic = &AdjustEventID::eventdic();
  isPause = false;
  isFocus = false;
  url = Settings::GetString("event_log_url", "");
  if (url.empty()) Trace::Log("Event log off: no event_log_url is set");
}

void LogServerManager::Start() {
  // Records built before this point carry the defaults of the fields: the uid "null" and no
  // version.
  PhoneUid_Field = "adid";
  PhoneUid = DeviceInfo::deviceId();
  Version = App::version();
}

void LogServerManager::OnDestroy() {
  // Clears the handle only if it still points here, so a newer instance is not dropped by the end
  // of an older one.
  if (instance.get() == this) instance = nullptr;
}

// A tick is 100 ns, so 10000000 of them make a second: 621355968010000000 ticks give 1.
int64_t LogServerManager::UnixNow() { return (DateTime::UtcNow().Ticks() - kUnixEpochTicks) / 10000000; }

// --- attribution ---

void LogServerManager::AdjustEvent(const std::string& token, const std::string& name) {
  if (token.empty()) return;
  AttributionSdk::TrackEvent(AttributionEvent(token, name));
}

void LogServerManager::AdjustEvent(const std::string& token, const ParamList& params, const std::string& name) {
  if (token.empty()) return;
  AttributionEvent e(token, name);
  const SaveDataCom& save = SaveDataCom::Instance();
  e.AddCallbackParameter("g_player_level", std::to_string(save.MaxGunLevel));
  e.AddCallbackParameter("g_total_diamond", std::to_string(save.DiamondNum));
  for (const auto& [key, value] : params) e.AddCallbackParameter(key, value);
  AttributionSdk::TrackEvent(e);
}

void LogServerManager::SendAd(const char* id, const char* type) {
  AdjustEvent(Named(eventdic).at("ad"), {{"id", id}, {"type", type}}, "ad");
}

void LogServerManager::SendGuide(const char* id, const char* name) {
  Trace::Log(std::string("新手引导: ") + id);
  AdjustEvent(Named(eventdic).at("guide_step"), {{"id", id}, {"name", name}}, "guide_step");
}

void LogServerManager::SendQuest(const char* id, const std::string& name) {
  AdjustEvent(Named(eventdic).at("quest_complete"), {{"id", id}, {"name", name}}, "quest_complete");
}

// The method name serves twice, as the key under which the token is looked up and as the label of
// the event.
void LogServerManager::SendOwn(const char* method) { AdjustEvent(AdjustEventID::SettingToken(method), method); }

void LogServerManager::LogStartBattle() {
  AdjustEvent(Named(eventdic).at("stage_start"), {{"id", std::to_string(SaveDataCom::Instance().NowLevel)}},
              "stage_start");
}

void LogServerManager::LogMissionPassEvent(const std::string& stage, int value) {
  levelTime = SecondsSinceBattleStart();
  std::string next = stage;
  long long n = 0;
  auto [end, ec] = std::from_chars(stage.data(), stage.data() + stage.size(), n);
  // The next stage is one higher only after a win and only if the whole name is a number. Stage
  // "12" with value 3 gives "13"; with value 0 it stays "12", and "12a" stays "12a". The LLONG_MAX
  // test keeps n + 1 from overflowing.
  if (value != 0 && ec == std::errc() && end == stage.data() + stage.size() && n < LLONG_MAX)
    next = std::to_string(n + 1);
  AdjustEvent(Named(eventdic).at("stage_end"),
              {{"id", stage}, {"next_stage_id", next}, {"time", std::to_string(levelTime)},
               {"result", std::to_string(value)}},
              "stage_end");
  // PostLevel takes the stage and the result from these two fields, so both are set before it
  // starts.
  StageLevel = stage;
  EventValue = value;
  StartRoutine(PostLevel(url));
  levelTime = 0;
}

void LogServerManager::LogEnterFirst() {
  EventName = "启动游戏";
  StartRoutine(Post(url));
  AdjustEvent(Named(eventdic).at("open"), "open");
}

void LogServerManager::LogLoadSuccess() {
  EventName = "加载成功";
  StartRoutine(Post(url));
  AdjustEvent(AdjustEventID::SettingToken("LogLoadSuccess"), "LogLoadSuccess");
}

void LogServerManager::LogLevelUp(const std::string& level) {
  AdjustEvent(AdjustEventID::SettingToken("LogLevelUp"), {{"playerlevel", level}}, "LogLevelUp");
}

void LogServerManager::LogGunUnlock(int level) {
  AdjustEvent(AdjustEventID::SettingToken("LogGunUnlock"), {{"gunlevel", std::to_string(level)}}, "LogGunUnlock");
}

// --- event log ---

int LogServerManager::SecondsSinceBattleStart() const {
  if (!battleEnterTime) return 0;
  std::optional<DateTime> began = battleEnterTime();
  if (!began) return 0;
  // The start time is local, hence Now and not UtcNow. The division drops fractions: 95.7 s count
  // as 95.
  return ToInt((DateTime::Now() - *began).Ticks() / TimeSpan::TicksPerSecond);
}

// Copies the current fields, so later changes to them do not reach a record already built.
NeedSend LogServerManager::BuildEvent() {
  NeedSend r;
  r.name = EventName;
  r.uid = PhoneUid;
  r.uid_field = PhoneUid_Field;
  r.app_name = App_name;
  r.phone_platform = Phone_Platform;
  r.value = EventValue;
  r.income = EventIncome;
  r.version = Version;
  r.created = UnixNow();
  return r;
}

// The url is taken by value because the routine outlives the call that started it; a reference
// could dangle after the first wait.
Routine LogServerManager::Post(std::string toUrl) {
  NeedSend record = BuildEvent();
  // Zeroed once copied, so that one event's figures do not leak into the next. This happens with
  // an empty url too.
  EventValue = 0;
  EventIncome = 0;
  ma["event"] = record;
  nlohmann::ordered_json j;
  for (const auto& [key, value] : ma) j[key] = value.ToJson();
  if (toUrl.empty()) co_return;
  auto response = Http::Post(toUrl, EventLogJson(j), kJsonHeader);
  auto finished = [response] { return response->done; };
  co_await WaitUntil(finished);
  Trace::Log("Status Code: " + std::to_string(response->status));
  ReportFailure(*response);
}

// Measures the level time itself, so it does not depend on the caller's levelTime. EventValue is
// used up as the result, so it must be set again before each call; otherwise the record carries 0.
Routine LogServerManager::PostLevel(std::string toUrl) {
  levelTime = SecondsSinceBattleStart();
  Stage record;
  record.sid = StageLevel;
  record.uid = PhoneUid;
  record.app_name = App_name;
  record.uid_field = PhoneUid_Field;
  record.created = UnixNow();
  record.phone_platform = Phone_Platform;
  record.stage_version = Version;
  record.time = levelTime;
  record.result = EventValue;
  EventValue = 0;
  EventIncome = 0;
  levelTime = 0;
  StageDic["stage"] = record;
  nlohmann::ordered_json j;
  for (const auto& [key, value] : StageDic) j[key] = value.ToJson();
  if (toUrl.empty()) co_return;
  auto response = Http::Post(toUrl, EventLogJson(j), kJsonHeader);
  auto finished = [response] { return response->done; };
  co_await WaitUntil(finished);
  ReportFailure(*response);
  co_await NextFrame();
}

void LogServerManager::SentMessage(const std::string& message) {
  EventName = message;
  StartRoutine(Post(url));
}

void LogServerManager::AB(const std::string& AdName) {
  EventName = AdName;
  StartRoutine(Post(url));
}

void LogServerManager::SendUrlMessage() { StartRoutine(Post(url)); }

void LogServerManager::SendUrlLevelMessage() { StartRoutine(PostLevel(url)); }

void LogServerManager::Init() {
  EventValue = 0;
  EventIncome = 0;
}

void LogServerManager::loge(const std::string& message) {
  if (message.empty()) return;
  constexpr size_t kPiece = 1000;
  std::string rest = message;
  // A message of exactly 1000 bytes is still written whole and without the prefix added below.
  if (rest.size() > kPiece) {
    while (rest.size() > kPiece) {
      // Steps back over continuation bytes to the start of a character: in text made of 3-byte
      // characters the cut moves from 1000 to 999.
      size_t cut = kPiece;  // not inside a UTF-8 sequence
      while (cut > 0 && (static_cast<unsigned char>(rest[cut]) & 0xC0) == 0x80) --cut;
      // Reached only when bytes 1 to 1000 are all continuation bytes. An empty piece would be
      // found again and again without shortening the rest, so the loop would not end.
      if (cut == 0) cut = kPiece;
      const std::string piece = rest.substr(0, cut);
      Trace::LogError(piece);
      for (size_t at = rest.find(piece); at != std::string::npos; at = rest.find(piece)) rest.erase(at, piece.size());
    }
    rest = "[Validator]  jsonString ++   :" + rest;
  }
  Trace::LogError(rest);
}

// --- online-time log (nothing calls OnlineTimeLogInit, so it stays off) ---

void LogServerManager::OnlineTimeLogInit() {
  // The saved intervals become the working copy before the flag lets the other online-time methods
  // touch it.
  CopyOnlineData(_online_data, SaveDataCom::Instance().OnlineTimeLog);
  is_init_online_time_log = true;
}

void LogServerManager::Update() {
  if (!is_init_online_time_log) return;
  _log_time += Time::Delta();
  // Refreshes the end time about once a minute, so the saved interval stays nearly current even if
  // no pause callback comes.
  if (_log_time > ONLINE_TIME_LOG_PER_LOG_TIME) {
    _log_time = 0;
    CloseOnlineTimeLog();
  }
}

// Moves the end of the current interval to now. The interval stays in place, so repeated calls
// extend the same entry.
void LogServerManager::CloseOnlineTimeLog() {
  if (!is_init_online_time_log) return;
  auto& list = _online_data.time_log_list;
  if (!list || list->empty()) {
    Trace::Log("online time log: no interval is open");
    return;
  }
  const int index = _online_data.online_time_log_index;
  // The index comes from the save along with the list, so it is checked against the list's length
  // before use.
  if (index >= 0 && static_cast<size_t>(index) < list->size()) {
    (*list)[static_cast<size_t>(index)][ONLINE_TIME_LOG_END_KEY] = ToInt(UnixNow());
    // Runs after the end time is written, so a list posted now includes the time up to this
    // moment.
    CheckSendOnlineTimeLog();
    SaveOnlineTimeLog();
  } else {
    Trace::LogError("online time log: list length " + std::to_string(list->size()) + ", index " +
                    std::to_string(index));
  }
}

void LogServerManager::CheckSendOnlineTimeLog() {
  if (!is_init_online_time_log) return;
  const int now = ToInt(UnixNow());
  // With the last send at 1000, a call at 1599 returns and one at 1600 posts.
  if (now - _online_data.OnlineTimeLogSendTime < static_cast<int>(ONLINE_TIME_LOG_PER_LOG)) return;
  _online_data.OnlineTimeLogSendTime = now;
  // The routine must read the list before it is cleared below; it builds its whole body ahead of
  // its first wait.
  StartRoutine(PostOnlineTimeLog(url.empty() ? std::string() : url + "online_time/"));
  if (_online_data.time_log_list) _online_data.time_log_list->clear();
  // The cleared list makes this call restart the send time and the index, then add a fresh
  // interval.
  OpenOnlineTimeLog();
}

void LogServerManager::OpenOnlineTimeLog() {
  if (!is_init_online_time_log) return;
  auto& list = _online_data.time_log_list;
  if (!list) list.emplace();
  const int now = ToInt(UnixNow());
  if (list->empty()) {
    _online_data.OnlineTimeLogSendTime = now;
    // The increment below turns -1 into 0, the position of the first entry. With one entry at
    // index 0, the next call gives 1, so the index follows the newest entry.
    _online_data.online_time_log_index = -1;
  }
  TextIntMap entry;
  entry[ONLINE_TIME_LOG_START_KEY] = now;
  // Start and end are equal at first, so an interval that is never refreshed counts as zero
  // seconds.
  entry[ONLINE_TIME_LOG_END_KEY] = now;
  list->push_back(entry);
  _log_time = 0;
  ++_online_data.online_time_log_index;
  SaveOnlineTimeLog();
}

void LogServerManager::SaveOnlineTimeLog() {
  CopyOnlineData(SaveDataCom::Instance().OnlineTimeLog, _online_data);
  SaveManagerCom::Save();
}

Routine LogServerManager::PostOnlineTimeLog(std::string toUrl) {
  OnlineTimeLog record;
  if (_online_data.time_log_list)
    for (const auto& entry : *_online_data.time_log_list) {
      auto start = entry.find(ONLINE_TIME_LOG_START_KEY), end = entry.find(ONLINE_TIME_LOG_END_KEY);
      // A missing key counts as 0, so an incomplete entry still yields a pair.
      record.times.emplace_back(start == entry.end() ? 0 : start->second, end == entry.end() ? 0 : end->second);
    }
  record.app_name = App_name;
  record.phone_platform = Phone_Platform;
  record.uid = PhoneUid;
  record.uid_field = PhoneUid_Field;
  record.version = Version;
  record.created = UnixNow();
  OnlineTimeLogDic["onlinedata"] = record;
  nlohmann::ordered_json j;
  for (const auto& [key, value] : OnlineTimeLogDic) j[key] = value.ToJson();
  const std::string body = EventLogJson(j);
  Trace::LogError("[PostOnlineTimeLog] : " + body);
  if (toUrl.empty()) co_return;
  auto response = Http::Post(toUrl, body, kJsonHeader);
  auto finished = [response] { return response->done; };
  co_await WaitUntil(finished);
}

// The argument is ignored; the state is told from the order of calls. The first pause callback
// closes the interval and sets isPause, and a second one sets isFocus, which lets the next focus
// callback open a new interval.
void LogServerManager::OnAppPause(bool) {
  Trace::Log(std::string("OnAppPause isPause:") + (isPause ? "true" : "false") +
             " isFocus:" + (isFocus ? "true" : "false"));
  if (isPause)
    isFocus = true;
  else
    CloseOnlineTimeLog();
  isPause = true;
}

void LogServerManager::OnAppFocus(bool) {
  Trace::Log(std::string("OnAppFocus isPause:") + (isPause ? "true" : "false") +
             " isFocus:" + (isFocus ? "true" : "false"));
  // Pause, pause, focus opens an interval here on the third call; pause, focus, focus does so as
  // well. A focus callback with neither flag set changes nothing, so an interval is not opened
  // without a pause before it.
  if (isFocus) {
    OpenOnlineTimeLog();
    isPause = false;
    isFocus = false;
  } else if (isPause) {
    isFocus = true;
  }
}
