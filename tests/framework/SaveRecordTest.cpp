/*
 * Checks that a SaveDataCom becomes JSON text and comes back unchanged. IOHelper::SerializeObject
 * writes the record and DeserializeObject reads it, and most tests run the two in turn, comparing
 * records, texts or both. ChangedSave supplies a record filled with awkward values, while
 * GetDefaultSaveData supplies the first-run one, whose text is held against a fixture file. Input
 * that cannot be read has to end in a SaveFormatError whose message names the member at fault.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <limits>
#include <regex>
#include <sstream>
#include <string>

#include "framework/IOHelper.h"
#include "framework/JsonText.h"
#include "framework/SaveDataCom.h"

using namespace qm;

namespace {

// Reads in binary so the bytes are compared as stored. Line breaks at the end are cut off, because
// an editor may add one and the serialized text has none. A file that cannot be opened gives an
// empty string.
std::string ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  std::string s = ss.str();
  while (!s.empty() && (s.back() == '\n' || s.back() == '\r')) s.pop_back();
  return s;
}

// A record with a changed value in every kind of member.
SaveDataCom ChangedSave() {
  // Starts from the defaults, not from an empty record, because the next lines push into
  // time_log_list, which has no value in an empty record.
  SaveDataCom s = SaveDataCom::GetDefaultSaveData();
  s.OnlineTimeLog.OnlineTimeLogSendTime = 1766850000;
  s.OnlineTimeLog.time_log_list->push_back(TextIntMap{{"start", 1766850000}, {"end", 1766850600}});
  s.SetBookKillCount("westren", 7);
  s.MuteBgm = true;
  s.EffectVolume = 0.7f;
  s.SpaceUseList = std::vector<int>{0, -1, 3, -1, 12, 49, -1, -1, -1, -1, -1, 2};
  s.BeiList = std::vector<double>(50, 1.0);
  (*s.BeiList)[3] = 1.18 * 1.18;
  s.AchievementNumList = std::vector<int>(50, 0);
  s.LastOpenGameTime = DateTime::Now();
  // On this date 02:30 does not exist on Central European clocks, which jump from 02:00 to 03:00.
  // Treating the UTC moment as local time there would move it.
  s.TiLiAddTime = DateTime(2026, 3, 29, 2, 30, 5, DateTimeKind::Utc);
  s.CoinsNum = 1.2345678901234e21;
  // The sum is 0.30000000000000004 as a double, so writing fewer than 17 digits would bring back a
  // different number.
  s.IncomeForSecond = 0.1 + 0.2;
  s.speed = 2;
  s.LastSpeedTime = 1.0f / 3.0f;
  // Far beyond 32 bits, so the member has to be written and read as a 64-bit integer.
  s.PetUseCdTicks = 637000000000000000;
  // The quotes must be escaped, while the last three bytes are one UTF-8 character that has to
  // survive as it is.
  s.DeepLinkUri = "quellmark://gift?id=\"7\"&n=\xE4\xB8\xAD";
  s.RankRewardGetList = std::vector<int>{1, 0, 1};
  s.HaveComputeEnterGame = true;
  s.NowLevel = 42;
  return s;
}

TEST(SaveRecord, FirstRunTextMatchesFixture) {
  const std::string expected = ReadText(QM_TEST_DATA "/first_run_record.json");
  // Tells a missing or empty fixture apart from a real difference in the text.
  ASSERT_FALSE(expected.empty());
  EXPECT_EQ(IOHelper::SerializeObject(SaveDataCom::GetDefaultSaveData()), expected);
}

// The diamonds owed came last into the record: a file written before reads as it did and
// owes nothing.
TEST(SaveRecord, AFileFromBeforeTheOwedDiamondsReadsTheSame) {
  SaveDataCom s = ChangedSave();
  std::string text = IOHelper::SerializeObject(s);
  // The closing brace belongs to the searched text, which proves that nothing follows this member.
  const std::string member = ",\"NeedSendDiamondNum\":0}";
  ASSERT_EQ(text.substr(text.size() - member.size()), member) << "the newest member comes last";
  text.replace(text.size() - member.size(), member.size(), "}");
  // Equality holds because ChangedSave leaves NeedSendDiamondNum at 0, the same value a missing
  // member gets.
  EXPECT_EQ(IOHelper::DeserializeObject(text), s);
}

TEST(SaveRecord, NumbersKeepTheirDecimalPoint) {
  struct Row {
    double value;
    const char* text;
  };
  // Whole numbers get ".0" so they stay recognizable as doubles. Plain notation covers 0.0001 up
  // to 15 digits before the point; 1e15 and 1e-5 switch to an exponent with a sign and at least
  // two digits. JSON has no literal for NaN or infinity, so those become quoted texts.
  const Row rows[] = {
      {20000.0, "20000.0"},      {1.0, "1.0"},
      {0.0, "0.0"},              {-2.5, "-2.5"},
      {0.1 + 0.2, "0.30000000000000004"},
      {123456789012345.0, "123456789012345.0"},
      {1e15, "1E+15"},           {1.2345678901234e21, "1.2345678901234E+21"},
      {0.0001, "0.0001"},        {1e-5, "1E-05"},
      {1.5e300, "1.5E+300"},     {std::numeric_limits<double>::quiet_NaN(), "\"NaN\""},
      {-std::numeric_limits<double>::infinity(), "\"-Infinity\""},
  };
  for (const auto& r : rows) EXPECT_EQ(FormatJsonNumber(r.value), r.text) << r.value;
}

TEST(SaveRecord, TextsAreEscapedAndAlwaysValidUtf8) {
  struct Row {
    std::string value;
    const char* json;
  };
  const Row rows[] = {
      {"plain", R"("plain")"},
      {"q\"b\\s/", R"("q\"b\\s/")"},
      {"\n\t\r\b\f\x01\x1f", R"("\n\t\r\b\f\u0001\u001f")"},
      {"\xE9\x87\x91\xE5\xB8\x81", "\"\xE9\x87\x91\xE5\xB8\x81\""},  // kept as UTF-8
      {"a\xE2\x80\xA8" "b", R"("a\u2028b")"},
      {"bad\xFF\xC3", "\"bad\xEF\xBF\xBD\xEF\xBF\xBD\""},      // not UTF-8: replaced
  };
  for (const auto& r : rows) {
    EXPECT_EQ(WriteJsonText(nlohmann::ordered_json(r.value)), r.json);
    SaveDataCom s = SaveDataCom::GetDefaultSaveData();
    s.DeepLinkUri = r.value;
    const std::string text = IOHelper::SerializeObject(s);
    // Compares text with text, not value with value: the two bad bytes are replaced by U+FFFD on
    // the first write, so the original string is lost, but a second pass must change nothing more.
    EXPECT_EQ(IOHelper::SerializeObject(IOHelper::DeserializeObject(text)), text) << r.json;
  }
}

// A float widened to double before printing would show its rounding error, 0.7f as
// 0.699999988079071. The shortest digits that still read back as the same float are expected
// instead.
TEST(SaveRecord, FloatMembersAreWrittenInTheirShortestForm) {
  SaveDataCom s = SaveDataCom::GetDefaultSaveData();
  s.BgmVolume = 0.7f;
  s.EffectVolume = 0.1f;
  s.LastSpeedTime = 1.0f / 3.0f;
  s.income = 16777216.0f;
  const std::string text = IOHelper::SerializeObject(s);
  // One search covers both values and also fixes that EffectVolume follows BgmVolume directly.
  EXPECT_NE(text.find("\"BgmVolume\":0.7,\"EffectVolume\":0.1,"), std::string::npos) << text;
  EXPECT_NE(text.find("\"income\":16777216.0,"), std::string::npos);
  EXPECT_NE(text.find("\"LastSpeedTime\":0.33333334,"), std::string::npos);
  // and they come back as the same floats
  SaveDataCom back = IOHelper::DeserializeObject(text);
  EXPECT_EQ(back.BgmVolume, 0.7f);
  EXPECT_EQ(back.LastSpeedTime, 1.0f / 3.0f);
}

TEST(SaveRecord, ClockMomentsAreLocalTimeWithOffset) {
  SaveDataCom s = SaveDataCom::GetDefaultSaveData();
  // One second has 10000000 ticks. Taking off the current fraction and adding 1234567 leaves a
  // fraction near .1234567, apart from the time between the two Now calls. The pattern below needs
  // at least one digit after the point.
  s.LastOpenGameTime = DateTime::Now().AddTicks(1234567 - DateTime::Now().Ticks() % 10000000);
  const std::string text = IOHelper::SerializeObject(s);
  const std::regex moment("\"LastOpenGameTime\":\"\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d\\.\\d{1,7}[+-]\\d\\d:\\d\\d\"");
  EXPECT_TRUE(std::regex_search(text, moment)) << text;
  SaveDataCom back = IOHelper::DeserializeObject(text);
  EXPECT_EQ(back.LastOpenGameTime.Kind(), DateTimeKind::Local);
  EXPECT_EQ(back.LastOpenGameTime.Ticks(), s.LastOpenGameTime.Ticks());
  // The default day is written without an offset, so it must not come back as local or UTC.
  EXPECT_EQ(back.LastSignInDay.Kind(), DateTimeKind::Unspecified);
  EXPECT_EQ(back.LastSignInDay, DateTime(2019, 1, 1));
}

TEST(SaveRecord, ChangedRecordRoundTripsThroughJson) {
  const SaveDataCom s = ChangedSave();
  const std::string text = IOHelper::SerializeObject(s);
  const SaveDataCom back = IOHelper::DeserializeObject(text);
  EXPECT_EQ(back, s);
  EXPECT_EQ(IOHelper::SerializeObject(back), text);
  // Checked on its own, so the test does not depend on whether == looks at the kind.
  EXPECT_EQ(back.TiLiAddTime.Kind(), DateTimeKind::Utc);
  // Sorted by key, "end" would come first; this pins that the map keeps the order of insertion.
  EXPECT_EQ(back.OnlineTimeLog.time_log_list->at(0).begin()->first, "start");
}

TEST(SaveRecord, MissingMembersReadAsEmptyUnknownOnesAreIgnored) {
  // PlayerLevel is an integer, yet 3.0 is accepted because it is whole; 1.5 is refused in the test
  // below.
  const SaveDataCom s = IOHelper::DeserializeObject(
      R"({"CoinsNum":5.5,"NoSuchMember":{"x":[1,2]},"SpaceUseList":[1,-1],"PlayerLevel":3.0,"OnlineTimeLog":{}})");
  SaveDataCom expected;  // the empty record: 0, false, null, 0001-01-01
  expected.CoinsNum = 5.5;
  expected.SpaceUseList = std::vector<int>{1, -1};
  expected.PlayerLevel = 3;
  EXPECT_EQ(s, expected);
  EXPECT_EQ(s.LastSignInDay.Ticks(), 0);
  EXPECT_FALSE(s.BeiList.has_value());
  EXPECT_FALSE(s.DeepLinkUri.has_value());
  EXPECT_FALSE(s.OnlineTimeLog.time_log_list.has_value());
  // and the empty values are written back as such
  const std::string text = IOHelper::SerializeObject(s);
  EXPECT_NE(text.find("\"LastSignInDay\":\"0001-01-01T00:00:00\""), std::string::npos);
  EXPECT_NE(text.find("\"BookZombieKillCount\":null,"), std::string::npos);
  EXPECT_NE(text.find("\"DeepLinkUri\":null,"), std::string::npos);
}

TEST(SaveRecord, WrongTypesAreReportedNotCrashed) {
  struct Row {
    const char* json;
    const char* mentions;
  };
  // Each row pairs a bad document with words the message must contain. Nested members are named by
  // their full path, with list positions counted from 0. 3000000000 fails because it is above the
  // int limit of 2147483647, and the last row lacks its closing brace.
  const Row rows[] = {
      {R"({"CoinsNum":"lots"})", "CoinsNum"},
      {R"({"PlayerLevel":1.5})", "PlayerLevel"},
      {R"({"PlayerLevel":3000000000})", "PlayerLevel"},
      {R"({"PlayerLevel":null})", "PlayerLevel"},
      {R"({"MuteBgm":1})", "MuteBgm"},
      {R"({"SpaceUseList":[1,"x"]})", "SpaceUseList[1]"},
      {R"({"BeiList":{"a":1}})", "BeiList"},
      {R"({"LastSignInDay":"yesterday"})", "LastSignInDay"},
      {R"({"LastSignInDay":20190101})", "LastSignInDay"},
      {R"({"BookZombieKillCount":{"a":"b"}})", "BookZombieKillCount.a"},
      {R"({"OnlineTimeLog":{"time_log_list":[{"start":true}]}})", "OnlineTimeLog.time_log_list[0].start"},
      {R"({"DeepLinkUri":5})", "DeepLinkUri"},
      {R"([1,2,3])", "object"},
      {R"("text")", "object"},
      {R"({"CoinsNum":1)", "JSON"},
  };
  for (const auto& r : rows) {
    try {
      IOHelper::DeserializeObject(r.json);
      // Reached only when nothing was thrown; the loop then goes on with the other rows.
      ADD_FAILURE() << "accepted " << r.json;
    } catch (const SaveFormatError& e) {
      EXPECT_NE(std::string(e.what()).find(r.mentions), std::string::npos) << e.what();
    }
  }
}

TEST(SaveRecord, NonFiniteNumbersRoundTrip) {
  SaveDataCom s = SaveDataCom::GetDefaultSaveData();
  s.CoinsNum = std::numeric_limits<double>::infinity();
  s.speed = std::numeric_limits<float>::quiet_NaN();
  const std::string text = IOHelper::SerializeObject(s);
  // std::isinf accepts both signs, so this text is what fixes the sign.
  EXPECT_NE(text.find("\"CoinsNum\":\"Infinity\""), std::string::npos);
  const SaveDataCom back = IOHelper::DeserializeObject(text);
  EXPECT_TRUE(std::isinf(back.CoinsNum));
  // NaN is not equal to itself, so comparing the two records would fail here.
  EXPECT_TRUE(std::isnan(back.speed));
}

TEST(SaveRecord, BookKillCountsAndSignPet) {
  SaveDataCom s = SaveDataCom::GetDefaultSaveData();
  EXPECT_EQ(s.GetBookKillCount("westren"), -1);
  s.SetBookKillCount("westren", 2);
  s.SetBookKillCount("westren", 3);
  s.SetBookKillCount("korvel", 1);
  // The first call replaces the -1 of an unknown book and later calls add: 2, then 2 + 3 = 5, not
  // 4.
  EXPECT_EQ(s.GetBookKillCount("westren"), 5);
  EXPECT_EQ(s.GetBookKillCount("korvel"), 1);
  SaveDataCom empty;  // a file without the map
  EXPECT_EQ(empty.GetBookKillCount("westren"), -1);
  // The map itself has no value here, so the call has to create it before storing the count.
  empty.SetBookKillCount("westren", 4);
  EXPECT_EQ(empty.GetBookKillCount("westren"), 4);

  s.SignPetWolfDay = 3;
  s.LastSignWolfDay = DateTime::Now();
  s.ResetSignPet();
  EXPECT_EQ(s.SignPetWolfDay, 0);
  EXPECT_EQ(s.LastSignWolfDay.ToIsoString(), "2019-01-01T00:00:00");
}

}  // namespace
