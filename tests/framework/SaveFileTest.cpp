/*
 * Checks the path of a save record to disk and back: record to JSON text, AES-256-ECB encryption,
 * Base64 text, file, and the same steps reversed on reading. The fixture gives every test its own
 * temporary directory and puts the save key into Settings before any file is touched. Damaged
 * files are written as raw bytes, then loaded through IOHelper, and the tests look at the record
 * returned, the files left in the directory and the error lines on the console. Later tests cover
 * the background writer and a process killed in the middle of saving. Error lines are taken from a
 * shared console, so it has to be drained before the step whose lines are counted.
 */
#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <thread>

#include "framework/IOHelper.h"
#include "framework/JsonText.h"
#include "framework/SaveDataCom.h"
#include "platform/io/Trace.h"
#include "platform/io/Settings.h"
#include "support/EngineFixture.h"

using namespace qm;

namespace {

namespace fs = std::filesystem;

// A missing file gives an empty string, just like an empty file, so tests that care about the
// difference also ask fs::exists.
std::string ReadFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// Goes past IOHelper on purpose, so a test can put down bytes the game would not write. The stream
// closes on return, which flushes the bytes before the next read.
void WriteFile(const fs::path& p, const std::string& bytes) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out << bytes;
}

// The loop variable is unsigned because a signed char of 0x80 or more would give a negative index
// into digits. Byte 0xAF gives index 10 and then 15, so "af".
std::string Hex(const std::string& bytes) {
  static const char* digits = "0123456789abcdef";
  std::string out;
  for (unsigned char c : bytes) {
    out += digits[c >> 4];
    out += digits[c & 15];
  }
  return out;
}

// Raw AES-256-ECB blocks without padding, to make files whose padding is wrong.
std::string EncryptBlocksNoPadding(const std::string& blocks, const std::string& key) {
  EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
  // OpenSSL reads 32 bytes from the key pointer without being told its length, so key must hold at
  // least that many. ECB uses no IV, hence the last nullptr.
  EVP_EncryptInit_ex(ctx, EVP_aes_256_ecb(), nullptr, reinterpret_cast<const unsigned char*>(key.data()), nullptr);
  // With padding off, 32 bytes in give 32 bytes out, and the input must be a multiple of 16 or the
  // final call fails.
  EVP_CIPHER_CTX_set_padding(ctx, 0);
  // One spare block of room for the cipher calls; the resize below cuts the string to the n1 + n2
  // bytes really written.
  std::string out(blocks.size() + 16, '\0');
  int n1 = 0, n2 = 0;
  EVP_EncryptUpdate(ctx, reinterpret_cast<unsigned char*>(out.data()), &n1,
                    reinterpret_cast<const unsigned char*>(blocks.data()), static_cast<int>(blocks.size()));
  EVP_EncryptFinal_ex(ctx, reinterpret_cast<unsigned char*>(out.data()) + n1, &n2);
  EVP_CIPHER_CTX_free(ctx);
  out.resize(static_cast<size_t>(n1 + n2));
  return out;
}

// Moves members of many kinds off their defaults: numbers, lists, a date, a flag, a string and a
// book's kill count. The lists have 12 and 50 entries, the lengths to which longer ones are cut on
// loading. The date comes from the clock, so two calls may differ; a test must keep one result and
// compare against that.
SaveDataCom ChangedRecord() {
  SaveDataCom s = SaveDataCom::GetDefaultSaveData();
  s.CoinsNum = 987654.25;
  s.DiamondNum = 31;
  s.SpaceUseList = std::vector<int>{4, -1, -1, 0, 7, -1, -1, -1, -1, -1, -1, -1};
  s.BeiList = std::vector<double>(50, 1.0);
  s.LastOpenGameTime = DateTime::Now();
  s.EffectVolume = 0.35f;
  s.HaveComputeEnterGame = true;
  s.DeepLinkUri = "quellmark://open";
  s.SetBookKillCount("westren 1", 12);
  return s;
}

// Takes all new console lines and drops those that are not errors, so a second call sees just what
// was logged in between. Keep the result if more than one check needs it.
std::vector<LogLine> ErrorLines() {
  std::vector<LogLine> out;
  for (auto& l : Console::TakeNew())
    if (l.type == LineKind::Error) out.push_back(l);
  return out;
}

class SaveFile : public ::testing::Test {
 protected:
  void SetUp() override {
    key = qmtest::ShippedSaveKey();
    // AES-256 needs a 32-byte key. A failed ASSERT here keeps the test body from running with a
    // wrong one.
    ASSERT_EQ(key.size(), 32u);
    Settings::Set("save_key", key);
    // mkdtemp writes the chosen name over the X's, so this must be a writable array and not a
    // pointer to a literal.
    char tmpl[] = "/tmp/qm-savefile-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    dir = tmpl;
    path = (dir / "ComSave").string();
    IOHelper::CollectWrites(true);  // no outcome of another test's writes
    Console::TakeNew();
  }
  void TearDown() override {
    std::error_code ec;
    // The error_code overload keeps a file that cannot be removed from throwing out of the
    // teardown.
    fs::remove_all(dir, ec);
  }
  // The shell returns a non-zero status when it cannot find the tool, so a machine without it
  // skips the tests that need it.
  static bool HaveOpenssl() { return std::system("openssl version >/dev/null 2>&1") == 0; }
  // Returns the status from std::system, where 0 means success. For a pipeline that is the status
  // of its last command.
  int Sh(const std::string& cmd) { return std::system(cmd.c_str()); }
  std::vector<fs::path> AsideFiles() const {
    std::vector<fs::path> out;
    // rfind with position 0 can match only at the start of the name, which makes it a "starts
    // with" test. The prefix belongs to the file at path, so set-aside copies of other names are
    // not listed.
    for (auto& e : fs::directory_iterator(dir))
      if (e.path().filename().string().rfind("ComSave.unreadable-", 0) == 0) out.push_back(e.path());
    return out;
  }

  std::string key;
  fs::path dir;
  std::string path;
};

TEST_F(SaveFile, RecordsRoundTripThroughTheFile) {
  // The list holds one copy of each record, so what is read back is compared with the very record
  // written. The second pass also replaces a file that already exists.
  for (const SaveDataCom& record : {SaveDataCom::GetDefaultSaveData(), ChangedRecord()}) {
    ASSERT_TRUE(IOHelper::SetData(path, record));
    const std::string text = ReadFile(path);
    // regex_match has to cover the whole text, so even a trailing line break would fail here.
    EXPECT_TRUE(std::regex_match(text, std::regex("[A-Za-z0-9+/]+={0,2}"))) << "one line of Base64";
    EXPECT_EQ(text.size() % 4, 0u);
    auto bytes = IOHelper::Base64Decode(text);
    ASSERT_TRUE(bytes);
    EXPECT_EQ(bytes->size() % 16, 0u);

    std::string error;
    auto back = IOHelper::GetData(path, &error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(*back, record);
    // Comparing the text as well covers how the values are spelled, beyond what operator== looks
    // at.
    EXPECT_EQ(IOHelper::SerializeObject(*back), IOHelper::SerializeObject(record));
  }
  EXPECT_FALSE(fs::exists(path + ".tmp")) << "no temporary file is left behind";
  EXPECT_TRUE(ErrorLines().empty());
}

// A clock at the end (or the start) of the calendar: what the game writes, it reads back.
TEST_F(SaveFile, DatesAtTheEndsOfTheCalendarRoundTrip) {
  // A day after the first clock lies past year 9999, and a day before the second lies ahead of
  // year 1. Whatever AddSeconds makes of that must survive the file.
  for (const DateTime& clock : {DateTime(9999, 12, 31, 23, 59, 59), DateTime(1, 1, 1, 0, 0, 1)}) {
    DeviceClock::SetLocal(clock);
    SaveDataCom record = SaveDataCom::GetDefaultSaveData();
    record.LastOpenGameTime = DateTime::Now();
    record.EndlessAddTime = DateTime::Now().AddSeconds(86400);
    record.RotateAddTime = DateTime::Now().AddSeconds(-86400);
    ASSERT_TRUE(IOHelper::SetData(path, record));
    std::string error;
    auto back = IOHelper::GetData(path, &error);
    ASSERT_TRUE(back) << clock.ToString() << ": " << error;
    EXPECT_EQ(*back, record) << clock.ToString();
  }
  // The clock is shared by the whole process, so later tests must not be left at an end of the
  // calendar.
  DeviceClock::SetLocal(DateTime(2026, 12, 27));
}

TEST_F(SaveFile, OpensslReadsTheGamesFile) {
  if (!HaveOpenssl()) GTEST_SKIP() << "openssl command line tool not installed";
  const SaveDataCom record = ChangedRecord();
  ASSERT_TRUE(IOHelper::SetData(path, record));
  const std::string out = (dir / "plain.json").string();
  // The key is given in hex with -K, so openssl derives nothing from a password and expects no
  // salt header. It also checks and strips the padding, so a match shows the file is plain
  // standard AES.
  ASSERT_EQ(Sh("base64 -d " + path + " | openssl enc -d -aes-256-ecb -K " + Hex(key) + " -out " + out), 0);
  EXPECT_EQ(ReadFile(out), IOHelper::SerializeObject(record));
}

TEST_F(SaveFile, GameReadsAFileMadeByOpenssl) {
  if (!HaveOpenssl()) GTEST_SKIP() << "openssl command line tool not installed";
  // JSON as another writer would give it: our members in order, plus one we do not know.
  const SaveDataCom record = ChangedRecord();
  const std::string in = (dir / "plain.json").string();
  std::string json = IOHelper::SerializeObject(record);
  // The text ends in its closing brace, so size() - 1 is the place just before it: {"a":1} would
  // become {"a":1,"FutureMember":[1,2,3]}.
  json.insert(json.size() - 1, ",\"FutureMember\":[1,2,3]");
  WriteFile(in, json);
  // openssl adds the standard padding by itself, and -w0 keeps the Base64 on one line as the game
  // writes it.
  ASSERT_EQ(Sh("openssl enc -aes-256-ecb -K " + Hex(key) + " -in " + in + " | base64 -w0 > " + path), 0);
  std::string error;
  auto back = IOHelper::GetData(path, &error);
  ASSERT_TRUE(back) << error;
  EXPECT_EQ(*back, record);
  EXPECT_EQ(back->GetBookKillCount("westren 1"), 12);
}

TEST_F(SaveFile, MissingFileGivesTheFirstRunRecordQuietly) {
  // A missing file is no error, and loading alone does not create one.
  EXPECT_EQ(IOHelper::LoadOrRecover(path), SaveDataCom::GetDefaultSaveData());
  EXPECT_FALSE(fs::exists(path));
  EXPECT_TRUE(ErrorLines().empty());
}

TEST_F(SaveFile, UnreadableFilesAreSetAsideAndTheGameStartsFresh) {
  const std::string json = IOHelper::SerializeObject(ChangedRecord());
  // The bytes go into the file as they stand, and the reason must appear in the error line.
  struct Row {
    const char* name;
    std::string bytes;
    const char* reason;
  };
  // The rows go down the reading steps, each getting a little further than the last kind. "QUJD="
  // has 5 characters, not a multiple of 4. Fifteen bytes are good Base64 but not a full 16-byte
  // block. Thirty-one letters and a zero byte fill two blocks, but the last byte must name a
  // padding length from 1 to 16, so 0 is refused. The remaining rows decrypt with a wrong key or
  // fail at the JSON, its shape or a member's type.
  const std::vector<Row> rows = {
      {"empty", "", "empty"},
      {"only a line break", "\n", "empty"},
      {"not Base64", "this is not a save file!", "not Base64"},
      {"Base64 of a broken length", "QUJD=", "not Base64"},
      {"not whole blocks", IOHelper::Base64Encode(std::string(15, 'x')), "whole number of cipher blocks"},
      {"wrong padding", IOHelper::Base64Encode(EncryptBlocksNoPadding(std::string(31, 'a') + '\0', key)),
       "wrong padding"},
      {"another key", IOHelper::RijndaelEncrypt(json, "0123456789abcdef0123456789abcdef"), ""},
      {"not JSON", IOHelper::RijndaelEncrypt("hello", key), "not JSON"},
      {"JSON of another shape", IOHelper::RijndaelEncrypt("[1,2,3]", key), "not the record's JSON"},
      {"a member of the wrong type", IOHelper::RijndaelEncrypt(R"({"CoinsNum":"lots"})", key), "CoinsNum"},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    // Copies from the row before would break the count of exactly one below.
    for (auto& p : AsideFiles()) fs::remove(p);
    WriteFile(path, r.bytes);
    Console::TakeNew();

    EXPECT_EQ(IOHelper::LoadOrRecover(path), SaveDataCom::GetDefaultSaveData());

    auto errors = ErrorLines();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].text.find(r.reason), std::string::npos) << errors[0].text;
    EXPECT_FALSE(fs::exists(path));
    auto aside = AsideFiles();
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(ReadFile(aside[0]), r.bytes) << "the unreadable file is kept as it was";
    // The line has to name the copy, so that whoever reads the log can find it.
    EXPECT_NE(errors[0].text.find(aside[0].filename().string()), std::string::npos);

    // The next save point writes a good file again.
    ASSERT_TRUE(IOHelper::SetData(path, SaveDataCom::GetDefaultSaveData()));
    EXPECT_TRUE(IOHelper::GetData(path));
  }
  // Two unreadable files within one second get their own names.
  WriteFile(path, "first");
  IOHelper::LoadOrRecover(path);
  WriteFile(path, "second");
  IOHelper::LoadOrRecover(path);
  // The copy from the last row is still in the directory, so the check looks for the two contents
  // instead of counting files.
  std::set<std::string> kept;
  for (auto& p : AsideFiles()) kept.insert(ReadFile(p));
  EXPECT_TRUE(kept.count("first") && kept.count("second"));
}

// A file holding values the game cannot hold reads with each such member brought into its
// range, one line per member naming what it held; the file as it was stays, and a copy of
// it is kept beside it byte for byte.
TEST_F(SaveFile, ValuesOutOfRangeAreBroughtBackWithALineAndTheFileKeptAside) {
  // Builds a JSON array of n equal entries: list(3, "1") gives [1,1,1].
  auto list = [](size_t n, const char* entry) {
    std::string text = "[";
    for (size_t i = 0; i < n; ++i) text += (i ? "," : "") + std::string(entry);
    return text + "]";
  };
  // Both texts are searched for word for word in the error line, so they must be spelled as the
  // JSON writer does it: no blanks, and 0.0 for a double but 0 for an integer.
  struct Row {
    const char* member;
    std::string stored;  // JSON text in the file
    std::string read;    // JSON text of the member as read
  };
  // Coins that are negative or not finite become 0.0, +Infinity included. NowLevel is held between
  // 0 and 301. In SpaceUseList 50 and -2 turn into -1 while 49 stays, and lists that are too long
  // lose their tail: 14 entries become 12, and 51 become 50.
  const std::vector<Row> rows = {
      {"CoinsNum", "\"NaN\"", "0.0"},
      {"CoinsNum", "\"Infinity\"", "0.0"},
      {"CoinsNum", "\"-Infinity\"", "0.0"},
      {"CoinsNum", "-250.5", "0.0"},
      {"DiamondNum", "-3", "0"},
      {"NeedSendDiamondNum", "-1", "0"},
      {"NowLevel", "-1", "0"},
      {"NowLevel", "2147483647", "301"},
      {"SpaceUseList", "[0,50,-2,3,-1,-1,-1,-1,-1,-1,-1,49]", "[0,-1,-1,3,-1,-1,-1,-1,-1,-1,-1,49]"},
      {"SpaceUseList", list(14, "1"), list(12, "1")},
      {"BeiList", list(51, "1.5"), list(50, "1.5")},
  };
  // Made once, outside the loop, because the record carries the current time and every row is
  // compared with it.
  const nlohmann::ordered_json sound = ChangedRecord().ToJson();
  for (const Row& r : rows) {
    SCOPED_TRACE(std::string(r.member) + " " + r.stored);
    for (auto& e : fs::directory_iterator(dir)) fs::remove(e.path());
    nlohmann::ordered_json j = sound;
    j[r.member] = nlohmann::ordered_json::parse(r.stored);
    WriteFile(path, IOHelper::RijndaelEncrypt(WriteJsonText(j), key));
    const std::string bytes = ReadFile(path);
    Console::TakeNew();

    const SaveDataCom record = IOHelper::LoadOrRecover(path);

    nlohmann::ordered_json read = record.ToJson();
    EXPECT_EQ(WriteJsonText(read[r.member]), r.read);
    // With the tested member put back to its sound value, one comparison covers all the others.
    read[r.member] = sound[r.member];
    EXPECT_EQ(read, sound) << "no other member changes";
    const auto errors = ErrorLines();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].text.find(std::string(r.member) + " held " + r.stored + ", read as " + r.read),
              std::string::npos)
        << errors[0].text;
    std::vector<fs::path> kept;
    for (auto& e : fs::directory_iterator(dir))
      if (e.path().filename().string().rfind("ComSave.out-of-range-", 0) == 0) kept.push_back(e.path());
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(ReadFile(kept[0]), bytes);
    EXPECT_NE(errors[0].text.find(kept[0].string()), std::string::npos) << errors[0].text;
    EXPECT_EQ(ReadFile(path), bytes) << "the file stays until the next save point";
  }
}

TEST_F(SaveFile, ASoundFileAtTheEdgesOfTheRangesReadsAsItIsWithNoLine) {
  // The bounds themselves are allowed: 0 for the amounts, 301 for the level, -1 and 49 for an
  // entry of SpaceUseList. A check that is off by one would log a line or change the record here.
  SaveDataCom record = ChangedRecord();
  record.CoinsNum = 0;
  record.DiamondNum = 0;
  record.NowLevel = 301;  // past the last level: "Coming soon!"
  record.SpaceUseList = std::vector<int>{49, -1, 0, -1, -1, -1, -1, -1, -1, -1, -1, 48};
  record.BeiList = std::vector<double>(50, 2.5);
  record.NeedSendDiamondNum = 3;
  ASSERT_TRUE(IOHelper::SetData(path, record));
  Console::TakeNew();
  EXPECT_EQ(IOHelper::LoadOrRecover(path), record);
  EXPECT_TRUE(ErrorLines().empty());
  // The one entry counted is the save file itself.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1) << "no copy beside it";
}

TEST_F(SaveFile, ReadableVariantsOfTheText) {
  const SaveDataCom record = ChangedRecord();
  const std::string text = IOHelper::EncodeSaveText(record, key);
  std::string wrapped;  // as base64 without -w0 writes it
  // substr cuts the last piece short by itself, so 200 characters become lines of 76, 76 and 48.
  for (size_t i = 0; i < text.size(); i += 76) wrapped += text.substr(i, 76) + "\r\n";
  // A line break at the end, a UTF-8 byte order mark in front and CRLF line ends must all be
  // ignored by the reader.
  for (const std::string& variant : {text + "\n", "\xEF\xBB\xBF" + text, wrapped}) {
    WriteFile(path, variant);
    std::string error;
    auto back = IOHelper::GetData(path, &error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(*back, record);
  }
}

TEST_F(SaveFile, AnUnreadableFileThatCannotBeMovedIsNeverOverwritten) {
  // A name so long that the set-aside name is refused by the file system (even for root).
  const std::string file = (dir / std::string(240, 'S')).string();
  WriteFile(file, "garbage");
  EXPECT_EQ(IOHelper::LoadOrRecover(file), SaveDataCom::GetDefaultSaveData());
  auto errors = ErrorLines();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].text.find("cannot be moved aside"), std::string::npos) << errors[0].text;
  // The garbage is the only copy of whatever the file held, so the save is refused with false
  // instead of replacing it.
  EXPECT_FALSE(IOHelper::SetData(file, SaveDataCom::GetDefaultSaveData()));
  EXPECT_EQ(ReadFile(file), "garbage");
  // Other files are written as usual.
  EXPECT_TRUE(IOHelper::SetData(path, SaveDataCom::GetDefaultSaveData()));
}

// Save points hand their text to the writer and go on; it writes the newest save of each
// file, and a read waits for it.
TEST_F(SaveFile, TheWriterLandsTheNewestSaveOfEachFile) {
  // The second file shows that a newer save replaces waiting ones of its own file and not those of
  // another.
  const std::string other = (dir / "Other").string();
  SaveDataCom a = ChangedRecord(), b = ChangedRecord();
  for (int i = 1; i <= 40; ++i) {
    a.CoinsNum = i;
    b.DiamondNum = i;
    ASSERT_TRUE(IOHelper::QueueData(path, a));
    ASSERT_TRUE(IOHelper::QueueData(other, b));
  }
  const std::vector<bool> written = IOHelper::CollectWrites(true);
  // Of the 80 saves handed over, those overtaken by a newer one may be skipped. At least the last
  // of each file is written, so the count depends on timing and lies between 2 and 80.
  EXPECT_GE(written.size(), 2u);
  EXPECT_LE(written.size(), 80u);
  EXPECT_EQ(std::count(written.begin(), written.end(), false), 0);
  EXPECT_EQ(IOHelper::GetData(path)->CoinsNum, 40);
  EXPECT_EQ(IOHelper::GetData(other)->DiamondNum, 40);
  EXPECT_FALSE(fs::exists(path + ".tmp"));
  EXPECT_TRUE(ErrorLines().empty());
  // A write made at once comes after those handed over before it.
  a.CoinsNum = 41;
  ASSERT_TRUE(IOHelper::QueueData(path, a));
  // If the queued 41 landed after this direct write, the file would go back to the older value.
  a.CoinsNum = 42;
  ASSERT_TRUE(IOHelper::SetData(path, a));
  EXPECT_EQ(IOHelper::GetData(path)->CoinsNum, 42);
}

TEST_F(SaveFile, AWriteThatFailsOnTheWriterIsReportedWhenCollected) {
  const std::string nowhere = (dir / "gone" / "ComSave").string();
  // The directory "gone" does not exist, yet queueing succeeds, because the failure comes up only
  // when the writer tries.
  ASSERT_TRUE(IOHelper::QueueData(nowhere, ChangedRecord()));
  EXPECT_EQ(IOHelper::CollectWrites(true), std::vector<bool>{false});
  const auto errors = ErrorLines();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].text.find("Save not written to " + nowhere + ": cannot create the temporary file"),
            std::string::npos)
      << errors[0].text;
  EXPECT_TRUE(IOHelper::CollectWrites(true).empty()) << "each outcome is told once";
}

// A process killed at any moment of a save leaves the old or the new file, never a
// broken one.
TEST_F(SaveFile, KillDuringSavesAlwaysLeavesAReadableFile) {
  // A kill may come before the child's first save is done, so a good file must already be there.
  ASSERT_TRUE(IOHelper::SetData(path, SaveDataCom::GetDefaultSaveData()));
  std::mt19937 rng(20261227);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(40);
  std::set<double> states;
  int kills = 0;
  for (; kills < 300 && std::chrono::steady_clock::now() < deadline; ++kills) {
    // Empties the stdio buffers, so the child does not start with a copy of output the parent has
    // still to print.
    std::fflush(nullptr);
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    // The child saves without end and leaves this loop only by being killed, so it does not run on
    // into the test framework.
    if (pid == 0) {
      SaveDataCom r = SaveDataCom::GetDefaultSaveData();
      for (int i = 1;; ++i) {
        // Gives the saves of all children different amounts: save 17 of the child with kills at 3
        // stores 3000017.
        r.CoinsNum = kills * 1e6 + i;
        r.SpaceUseList = std::vector<int>(static_cast<size_t>(i % 40), i);  // files of many lengths
        IOHelper::SetData(path, r);
      }
    }
    std::this_thread::sleep_for(std::chrono::microseconds(rng() % 8000));
    kill(pid, SIGKILL);
    int status = 0;
    // Waits until the child is really gone, so no write of its own can overlap the read below.
    waitpid(pid, &status, 0);
    std::string error;
    auto back = IOHelper::GetData(path, &error);
    ASSERT_TRUE(back) << "after kill " << kills << ": " << error;
    states.insert(back->CoinsNum);
  }
  // A slow machine may reach the deadline before 300 rounds, but fewer than 100 would prove too
  // little.
  EXPECT_GE(kills, 100);
  EXPECT_GT(states.size(), 20u) << "the kills landed while saves were going on";
}

}  // namespace
