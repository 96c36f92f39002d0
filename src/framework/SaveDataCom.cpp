/*
 * Holds one record in memory and converts it to and from JSON. The first Instance call fills the
 * slot and later calls return the same object until Unload or the run-state callback empties it.
 * One macro list drives both directions: ToJson passes each listed member to an Out overload and
 * FromJson to the matching In overload, so a member left out of the list is neither stored nor
 * restored. The In functions carry the path of the value being read, so that a SaveFormatError can
 * name the exact spot.
 */
#include "framework/SaveDataCom.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

#include <nlohmann/json.hpp>

#include "framework/GetConst.h"
#include "framework/IOHelper.h"
#include "platform/core/RunState.h"

using namespace qm;

using nlohmann::ordered_json;

// Every stored member, in file order.
#define QM_SAVE_MEMBERS(X)                                                                             \
  X(OnlineTimeLog) X(BookZombieKillCount) X(MuteVibrate) X(MuteBgm) X(MuteEffect) X(BgmVolume)         \
  X(EffectVolume) X(AchievementNumList) X(AchievementGetList) X(SpaceUseList) X(BeiList)               \
  X(LastSignInDay) X(LastGetVideoRewardDay) X(LastGetMergeRewardDay) X(LastOpenGameTime)                \
  X(LastGetTiLiRewardDay) X(LastGetCunQianRewardDay) X(StartLevelTime) X(LastGetDailyRewardDay)         \
  X(HaveGetMergeReward) X(HaveGetWatchAdReward) X(HaveComputeEnterGame) X(SignInTimes) X(DiamondNum)    \
  X(CoinsNum) X(PlayerLevel) X(PlayerExp) X(MaxGunLevel) X(EndlessStage) X(WatchAdTimes) X(MergeTimes)  \
  X(speed) X(income) X(Card1Level) X(Card2Level) X(LastSpeedTime) X(LastIncomeTime) X(NeedSendGunNum)  \
  X(NeedSendGoldenGunNum) X(SuperRewardGunLevel) X(NowRandomGun) X(SelectGun) X(NowLevel)              \
  X(XinShouLevel) X(RotateTimes) X(TiLiCount) X(TiLiFreeTime) X(AddTiLiCount) X(RotateAddTime)         \
  X(TiLiAddTime) X(EndlessAddTime) X(KillZombieNum) X(CunQianRewardTimes) X(EndlessHighKill)           \
  X(DragonHP) X(HaveGetDragonReward) X(HaveDragonAppear) X(IsFromLevel) X(IncomeForSecond) X(BossID)   \
  X(BossLevel) X(isAutoFire) X(UseFreeGatling) X(UseFreeAircraft) X(PetUseCdTicks)                     \
  X(IsEnemyPlaneLevel) X(JiLuPlaneLevel) X(DeepLinkUri) X(RankTaskID) X(RankTaskNowNum)                \
  X(CompleteRankTask) X(TaskGun) X(RankLevel) X(RankRewardGetList) X(SignPetWolfDay)                  \
  X(LastSignWolfDay) X(AdGiftIndex) X(NeedSendDiamondNum)

namespace {

// The date a first-run record starts with, as opposed to the empty date that a member missing from
// a file gets. ResetSignPet goes back to it too.
const DateTime kFirstRunDate(2019, 1, 1);

// ---- writing ----

// The double whose shortest text is the float's shortest text.
double FloatAsShortestDouble(float f) {
  // Only finite values take the trip through text; the others are widened as they are.
  if (!std::isfinite(f)) return static_cast<double>(f);
  char buf[32];
  // Without a precision argument, to_chars gives the shortest digits that identify the float. It
  // writes no terminator, so the returned end pointer bounds the parse: 0.7f becomes the text 0.7
  // and then the double 0.7.
  auto end = std::to_chars(buf, buf + sizeof buf, f).ptr;
  double d = 0;
  std::from_chars(buf, end, d);
  return d;
}

ordered_json Out(bool v) { return v; }
ordered_json Out(int v) { return v; }
ordered_json Out(int64_t v) { return v; }
ordered_json Out(float v) { return FloatAsShortestDouble(v); }
ordered_json Out(double v) { return v; }
ordered_json Out(const std::string& v) { return v; }
ordered_json Out(const DateTime& v) { return v.ToIsoString(); }

// Appends a member without looking for an existing one: the writers below never repeat a key.
void Append(ordered_json& object, const std::string& key, ordered_json value) {
  // The ordered object is a vector of pairs, so this adds at the end in constant time, where the
  // usual insertion would first search all earlier keys. A repeated key would not be noticed.
  object.get_ref<ordered_json::object_t&>().emplace_back(key, std::move(value));
}

ordered_json Out(const TextIntMap& m) {
  ordered_json o = ordered_json::object();
  for (const auto& [k, v] : m) Append(o, k, v);
  return o;
}

// The overloads for the element types must stay above this template. For an element such as int or
// TextIntMap, argument-dependent lookup does not reach this unnamed namespace, so only overloads
// already declared are found.
template <class T>
ordered_json Out(const std::vector<T>& list) {
  ordered_json a = ordered_json::array();
  a.get_ref<ordered_json::array_t&>().reserve(list.size());
  for (const auto& v : list) a.push_back(Out(v));
  return a;
}

// Stays below the list template, because an optional list is written by calling it. No value is
// written as null, which keeps it apart from an empty list.
template <class T>
ordered_json Out(const std::optional<T>& v) {
  return v ? Out(*v) : ordered_json(nullptr);
}

ordered_json Out(const OnlineTimeLogdata& v) {
  ordered_json o = ordered_json::object();
  Append(o, "OnlineTimeLogSendTime", v.OnlineTimeLogSendTime);
  Append(o, "online_time_log_index", v.online_time_log_index);
  Append(o, "time_log_list", Out(v.time_log_list));
  return o;
}

// ---- reading ----

[[noreturn]] void Wrong(const std::string& path, const char* expected, const ordered_json& j) {
  throw SaveFormatError(path + ": expected " + expected + ", found " + j.type_name());
}

template <class I>
I ReadInteger(const ordered_json& j, const std::string& path) {
  if (j.is_number_integer()) {
    // The JSON parser stores non-negative integers as unsigned and negative ones as signed, so
    // each kind is range-checked in its own type before the cast. For int, 3000000000 is above
    // 2147483647 and throws instead of wrapping.
    if (j.is_number_unsigned()) {
      auto u = j.get<uint64_t>();
      if (u <= static_cast<uint64_t>(std::numeric_limits<I>::max())) return static_cast<I>(u);
    } else {
      auto s = j.get<int64_t>();
      if (s >= std::numeric_limits<I>::min() && s <= std::numeric_limits<I>::max()) return static_cast<I>(s);
    }
    throw SaveFormatError(path + ": number out of range");
  }
  if (j.is_number_float()) {
    // An integral value written with a decimal point (5.0).
    double d = j.get<double>();
    // The upper bound is the negated minimum, compared with "<", because the maximum of int64_t
    // has no exact double and would round up to 2^63, one too many. For int, 2147483647.0 passes
    // and 2147483648.0 is refused.
    if (std::isfinite(d) && d == std::trunc(d) && d >= static_cast<double>(std::numeric_limits<I>::min()) &&
        d < -static_cast<double>(std::numeric_limits<I>::min()))
      return static_cast<I>(d);
    throw SaveFormatError(path + ": expected an integer number");
  }
  Wrong(path, "an integer number", j);
}

double ReadDouble(const ordered_json& j, const std::string& path) {
  // Integers are accepted too, so a stored 1 reads as 1.0.
  if (j.is_number()) return j.get<double>();
  if (j.is_string()) {
    // Non-finite values are stored as texts.
    const auto& s = j.get_ref<const std::string&>();
    if (s == "NaN") return std::numeric_limits<double>::quiet_NaN();
    if (s == "Infinity") return std::numeric_limits<double>::infinity();
    if (s == "-Infinity") return -std::numeric_limits<double>::infinity();
  }
  // Any other text, even one holding digits such as "5", ends here as a wrong type.
  Wrong(path, "a number", j);
}

void In(const ordered_json& j, bool& out, const std::string& path) {
  if (!j.is_boolean()) Wrong(path, "true or false", j);
  out = j.get<bool>();
}
void In(const ordered_json& j, int& out, const std::string& path) { out = ReadInteger<int>(j, path); }
void In(const ordered_json& j, int64_t& out, const std::string& path) { out = ReadInteger<int64_t>(j, path); }
void In(const ordered_json& j, double& out, const std::string& path) { out = ReadDouble(j, path); }
void In(const ordered_json& j, float& out, const std::string& path) {
  out = static_cast<float>(ReadDouble(j, path));
}
void In(const ordered_json& j, std::string& out, const std::string& path) {
  if (!j.is_string()) Wrong(path, "a text", j);
  out = j.get<std::string>();
}
void In(const ordered_json& j, DateTime& out, const std::string& path) {
  if (!j.is_string()) Wrong(path, "a date-time text", j);
  auto d = DateTime::ParseIso(j.get_ref<const std::string&>());
  if (!d) throw SaveFormatError(path + ": not an ISO 8601 date-time");
  out = *d;
}
// The entries keep the order of the JSON object, since a new key is added at the end of the map.
void In(const ordered_json& j, TextIntMap& out, const std::string& path) {
  if (!j.is_object()) Wrong(path, "an object", j);
  out.clear();
  for (const auto& [k, v] : j.items()) out[k] = ReadInteger<int>(v, path + "." + k);
}

template <class T>
void In(const ordered_json& j, std::vector<T>& out, const std::string& path) {
  if (!j.is_array()) Wrong(path, "a list", j);
  // The old content goes first, so a bad element leaves a partly filled list. FromJson reads into
  // a local record, which is dropped when that happens.
  out.clear();
  out.reserve(j.size());
  for (size_t i = 0; i < j.size(); ++i) {
    T v{};
    // Nested calls extend the path, so a bad entry is reported as, for example,
    // OnlineTimeLog.time_log_list[2].start.
    In(j[i], v, path + "[" + std::to_string(i) + "]");
    out.push_back(std::move(v));
  }
}

template <class T>
void In(const ordered_json& j, std::optional<T>& out, const std::string& path) {
  // Null is valid only for optional members and for the online-time log; a plain number, flag,
  // text or date that is null throws.
  if (j.is_null()) {
    out.reset();
    return;
  }
  T v{};
  In(j, v, path);
  out = std::move(v);
}

void In(const ordered_json& j, OnlineTimeLogdata& out, const std::string& path) {
  // Starting from empty values means that null, or an object lacking some keys, leaves nothing
  // over from the earlier content.
  out = OnlineTimeLogdata{};
  if (j.is_null()) return;
  if (!j.is_object()) Wrong(path, "an object", j);
  if (auto it = j.find("OnlineTimeLogSendTime"); it != j.end())
    In(*it, out.OnlineTimeLogSendTime, path + ".OnlineTimeLogSendTime");
  if (auto it = j.find("online_time_log_index"); it != j.end())
    In(*it, out.online_time_log_index, path + ".online_time_log_index");
  if (auto it = j.find("time_log_list"); it != j.end()) In(*it, out.time_log_list, path + ".time_log_list");
}

// The static sits inside the function, so it is constructed on first use and does not depend on
// the order in which globals are initialised.
std::optional<SaveDataCom>& Slot() {
  static std::optional<SaveDataCom> record;
  return record;
}
// Each run reads the record afresh.
const qm::RunState::Registrar kUnload{[] { Slot().reset(); }};

}  // namespace

SaveDataCom& SaveDataCom::Instance() {
  auto& slot = Slot();
  // The file is read only when the slot is empty, so later changes to the file are not seen until
  // the record has been unloaded.
  if (!slot) slot = IOHelper::LoadOrRecover(GetConst::SAVEDATA_FILENAME());
  return *slot;
}

// Destroys the record without saving it: unsaved changes are lost, and references obtained from
// Instance must not be used afterwards.
void SaveDataCom::Unload() { Slot().reset(); }

// Asks without loading, whereas Instance would read the file.
bool SaveDataCom::IsLoaded() { return Slot().has_value(); }

SaveDataCom SaveDataCom::GetDefaultSaveData() {
  // Starts from the empty values, so only members whose first-run value differs need a line below.
  SaveDataCom s;
  // These two start as an empty list and an empty map; the optional lists not set here stay
  // without a value and are stored as null.
  s.OnlineTimeLog.time_log_list.emplace();
  s.BookZombieKillCount.emplace();
  s.BgmVolume = 1;
  s.EffectVolume = 1;
  s.LastSignInDay = kFirstRunDate;
  s.LastGetVideoRewardDay = kFirstRunDate;
  s.LastGetMergeRewardDay = kFirstRunDate;
  s.LastOpenGameTime = kFirstRunDate;
  s.LastGetTiLiRewardDay = kFirstRunDate;
  s.LastGetCunQianRewardDay = kFirstRunDate;
  s.StartLevelTime = kFirstRunDate;
  s.LastGetDailyRewardDay = kFirstRunDate;
  s.CoinsNum = 20000;
  s.PlayerLevel = 1;
  s.MaxGunLevel = 1;
  s.EndlessStage = 1;
  s.speed = 1;
  s.income = 1;
  s.Card1Level = 1;
  s.Card2Level = 1;
  s.NowRandomGun = 1;
  s.SelectGun = 1;
  s.RotateTimes = 3;
  s.TiLiCount = 15;
  s.TiLiFreeTime = 4;
  s.RotateAddTime = kFirstRunDate;
  s.TiLiAddTime = kFirstRunDate;
  s.EndlessAddTime = kFirstRunDate;
  s.CunQianRewardTimes = 3;
  s.DragonHP = 30000;
  s.BossID = 1;
  s.BossLevel = 10;
  s.IsEnemyPlaneLevel = 5;
  s.DeepLinkUri = "";
  s.LastSignWolfDay = kFirstRunDate;
  s.AdGiftIndex = 1;
  return s;
}

// Adds to an existing count, despite the name: 3 and then 2 under one new name gives 5. Only the
// first call for a name stores `num` as it is.
void SaveDataCom::SetBookKillCount(const std::string& name, int num) {
  // The map has no value when the file held null or lacked the member, so it is created before the
  // lookup.
  if (!BookZombieKillCount) BookZombieKillCount.emplace();
  auto it = BookZombieKillCount->find(name);
  if (it == BookZombieKillCount->end())
    (*BookZombieKillCount)[name] = num;
  else
    it->second += num;
}

// The -1 sets a name that was never recorded apart from one recorded with 0; callers that add
// counts up must handle it.
int SaveDataCom::GetBookKillCount(const std::string& name) const {
  if (!BookZombieKillCount) return -1;
  auto it = BookZombieKillCount->find(name);
  return it == BookZombieKillCount->end() ? -1 : it->second;
}

void SaveDataCom::ResetSignPet() {
  SignPetWolfDay = 0;
  LastSignWolfDay = kFirstRunDate;
}

ordered_json SaveDataCom::ToJson() const {
  using object_t = ordered_json::object_t;
  ordered_json j = ordered_json::object();
  // The list has 78 members. This only saves reallocations, so a longer list would still be
  // written in full.
  j.get_ref<object_t&>().reserve(78);
// The key is the member's C++ name as text, so renaming a member also renames it in the file, and
// older files would then read as lacking it.
#define QM_WRITE_MEMBER(name) Append(j, #name, Out(name));
  QM_SAVE_MEMBERS(QM_WRITE_MEMBER)
#undef QM_WRITE_MEMBER
  return j;
}

SaveDataCom SaveDataCom::FromJson(const ordered_json& j) {
  if (!j.is_object()) throw SaveFormatError(std::string("expected a JSON object, found ") + j.type_name());
  // Begins with the empty values, not the first-run ones: a file without PlayerLevel gives 0,
  // where a new player gets 1. An error in any member throws before a record is returned, so
  // callers never receive a half-read one.
  SaveDataCom s;
#define QM_READ_MEMBER(name) \
  if (auto it = j.find(#name); it != j.end()) In(*it, s.name, #name);
  QM_SAVE_MEMBERS(QM_READ_MEMBER)
#undef QM_READ_MEMBER
  return s;
}
