/*
 * Stores the save record as JSON text, encrypted with AES and wrapped in Base64, under a key from
 * the settings. Saving encodes the record and gives it to SaveWriter, at once in SetData or queued
 * in QueueData, whose outcomes CollectWrites gathers later. Loading finishes queued writes first,
 * then undoes the same steps in reverse. A file that cannot be read is moved aside; if even that
 * fails, KeptUnreadableFile remembers it and MayChange refuses to save over it.
 */
#include "framework/IOHelper.h"

#include <openssl/evp.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>

#include "framework/JsonText.h"
#include "framework/SaveRanges.h"
#include "framework/SaveWriter.h"
#include "platform/core/RunState.h"
#include "platform/io/Trace.h"
#include "platform/io/Settings.h"

using namespace qm;

namespace fs = std::filesystem;

namespace {

// A record is a few kilobytes; anything far larger is not a save file.
constexpr std::uintmax_t kMaxFileBytes = 16u << 20;
constexpr size_t kSaveKeyLength = 32;

// The file that could not be set aside this run: it is kept as it is, never overwritten.
std::string& KeptUnreadableFile() {
  // A local static is built at the first call, so it is ready even if another global's set-up gets
  // here early.
  static std::string path;
  return path;
}

// Why the last save was not written; empty after a good one. A failure goes to stderr
// once, not again at every save point while its reason stays the same.
std::string& LastSaveFailure() {
  static std::string why;
  return why;
}

void ReportNotWritten(const std::string& fileName, const std::string& why) {
  const std::string line = "Save not written to " + fileName + ": " + why + ".";
  // Only the reason is compared, not the file name. A good save empties it, so the same failure
  // after a success counts as new and is reported in full again.
  if (LastSaveFailure() == why) {
    Trace::LogError(line);
  } else {
    LastSaveFailure() = why;
    Trace::LogCritical(line);
  }
}

std::string ErrnoText(const char* what) { return std::string(what) + ": " + std::strerror(errno); }

// On false, error holds the reason; it must not be null here. The size is tested before reading,
// so an oversized file is never pulled into memory.
bool ReadWholeFile(const std::string& fileName, std::string& out, std::string* error) {
  std::error_code ec;
  auto size = fs::file_size(fileName, ec);
  if (ec) {
    *error = "cannot read the file: " + ec.message();
    return false;
  }
  if (size > kMaxFileBytes) {
    *error = "the file is too large (" + std::to_string(size) + " bytes)";
    return false;
  }
  std::ifstream in(fileName, std::ios::binary);
  if (!in) {
    *error = ErrnoText("cannot open the file");
    return false;
  }
  out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  if (in.bad()) {
    *error = "cannot read the file";
    return false;
  }
  return true;
}

// A UTF-8 byte order mark left in front would fail the Base64 character test and make a good save
// look damaged.
std::string_view StripBom(std::string_view s) {
  if (s.substr(0, 3) == "\xEF\xBB\xBF") s.remove_prefix(3);
  return s;
}

bool IsBase64Char(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

struct CipherCtxFree {
  void operator()(EVP_CIPHER_CTX* c) const { EVP_CIPHER_CTX_free(c); }
};
using CipherCtx = std::unique_ptr<EVP_CIPHER_CTX, CipherCtxFree>;

// AES-256-ECB with PKCS#7 padding; nothing when the final block's padding is wrong.
std::optional<std::string> Aes256Ecb(std::string_view in, std::string_view key, bool encrypt) {
  if (key.size() != 32) throw std::invalid_argument("the save key must be 32 bytes");
  CipherCtx ctx(EVP_CIPHER_CTX_new());
  if (!ctx) throw std::bad_alloc();
  const auto* k = reinterpret_cast<const unsigned char*>(key.data());
  if (EVP_CipherInit_ex(ctx.get(), EVP_aes_256_ecb(), nullptr, k, nullptr, encrypt ? 1 : 0) != 1)
    throw std::runtime_error("cipher set-up failed");
  // Padding adds 1 to 16 bytes, so one spare block is enough: 32 bytes of text become 48. The real
  // length, n1 + n2, is set at the end.
  std::string out(in.size() + 16, '\0');
  auto* o = reinterpret_cast<unsigned char*>(out.data());
  int n1 = 0, n2 = 0;
  if (EVP_CipherUpdate(ctx.get(), o, &n1, reinterpret_cast<const unsigned char*>(in.data()),
                       static_cast<int>(in.size())) != 1)
    return std::nullopt;
  // Decrypting with another key usually ends here with wrong padding; garbage that passes by
  // chance is left for the JSON parser to refuse.
  if (EVP_CipherFinal_ex(ctx.get(), o + n1, &n2) != 1) return std::nullopt;
  out.resize(static_cast<size_t>(n1 + n2));
  return out;
}

std::string TimeStamp(const DateTime& t) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%04d%02d%02d-%02d%02d%02d", t.Year(), t.Month(), t.Day(), t.Hour(), t.Minute(),
                t.Second());
  return buf;
}

// A free name beside the file for a copy kept aside: "<file>.<kind>-<time>".
std::string AsideName(const std::string& fileName, const char* kind) {
  const std::string base = fileName + "." + kind + "-" + TimeStamp(DateTime::Now());
  std::string aside = base;
  std::error_code ec;
  // A second copy within the same second gets "-2", the next "-3". If the existence test itself
  // fails, it reports false and the loop ends.
  for (int n = 2; fs::exists(aside, ec); ++n) aside = base + "-" + std::to_string(n);
  return aside;
}

void SetAside(const std::string& fileName, const std::string& reason) {
  const std::string aside = AsideName(fileName, "unreadable");
  // Renaming keeps the bytes for a later rescue and frees the old name, so new saves can go on in
  // this run.
  if (::rename(fileName.c_str(), aside.c_str()) == 0) {
    Trace::LogCritical("Save file " + fileName + " cannot be read (" + reason + "); moved to " + aside +
                       "; starting from a new record.");
    return;
  }
  KeptUnreadableFile() = fileName;
  Trace::LogCritical("Save file " + fileName + " cannot be read (" + reason + ") and cannot be moved aside (" +
                     std::strerror(errno) + "); it is kept and not written this run; starting from a new record.");
}

// A record read with members out of range: the file stays for the next save point to
// replace; a byte-for-byte copy is kept beside it, and each member brought back says so.
void ReportRepairs(const std::string& fileName, const std::vector<std::string>& repairs) {
  const std::string aside = AsideName(fileName, "out-of-range");
  std::error_code ec;
  fs::copy_file(fileName, aside, ec);
  const std::string kept = ec ? "the file as it was could not be copied aside (" + ec.message() + ")"
                              : "the file as it was is kept as " + aside;
  for (const std::string& repair : repairs)
    Trace::LogCritical("Save file " + fileName + ": " + repair + "; " + kept + ".");
}

// Between runs: the last saves reach the disk and how they ended is told.
const RunState::Registrar kFinishWrites{[] { IOHelper::CollectWrites(true); }};

}  // namespace

bool IOHelper::CreateDirectory(const std::string& fileName) {
  std::error_code ec;
  if (fs::is_directory(fileName, ec)) return true;
  // Missing parent folders are made too. With the error code passed in, a file system failure
  // comes back as a message instead of an exception.
  fs::create_directories(fileName, ec);
  if (ec) {
    Trace::LogCritical("Cannot create the folder " + fileName + ": " + ec.message() + "; progress is not saved.");
    return false;
  }
  return true;
}

// Gives the key only when it has the 32 bytes that Aes256Ecb insists on. The tests build on each
// other: the entry must exist before its type is asked, and be a text before its length is.
std::optional<std::string> IOHelper::SaveKey(std::string* error) {
  const nlohmann::json& all = Settings::all();
  auto it = all.find("save_key");
  std::string why;
  if (it == all.end() || it->is_null())
    why = "the setting save_key is missing";
  else if (!it->is_string())
    why = "the setting save_key is not a text";
  else if (it->get_ref<const std::string&>().size() != kSaveKeyLength)
    why = "the setting save_key is not 32 characters long";
  else
    return it->get<std::string>();
  if (error) *error = why;
  return std::nullopt;
}

bool IOHelper::CheckSaveKey(const std::string& fileName) {
  std::string why;
  if (SaveKey(&why)) return true;
  // Recorded here so that later saves failing for the same reason are logged at the lower level,
  // since the player has been told once.
  LastSaveFailure() = why;
  Trace::LogCritical(why + ": the save file " + fileName +
                     " is left alone this run (not read, written or deleted); progress is not saved.");
  return false;
}

// SetData and QueueData ask this first. True also means that SaveKey has just given a value, which
// is why they read it without another test.
bool IOHelper::MayChange(const std::string& fileName, std::string* why) {
  if (!SaveKey(why)) return false;
  if (!KeptUnreadableFile().empty() && KeptUnreadableFile() == fileName) {
    if (why) *why = "it holds an unreadable save that is kept";
    return false;
  }
  return true;
}

bool IOHelper::SetData(const std::string& fileName, const SaveDataCom& pObject) {
  std::string error;
  if (!MayChange(fileName, &error)) {
    ReportNotWritten(fileName, error);
    return false;
  }
  FinishWrites();  // a save handed over earlier must not land on top of this one
  if (!SaveWriter::WriteNow(fileName, EncodeSaveText(pObject, *SaveKey()), &error)) {
    ReportNotWritten(fileName, error);
    return false;
  }
  LastSaveFailure().clear();
  return true;
}

bool IOHelper::QueueData(const std::string& fileName, const SaveDataCom& pObject) {
  std::string error;
  if (!MayChange(fileName, &error)) {
    ReportNotWritten(fileName, error);
    return false;
  }
  // The record is encoded before the hand-over, so changes made to it afterwards do not reach this
  // save. The true below means queued, not written; the result comes from CollectWrites.
  SaveWriter::Instance().Submit(fileName, EncodeSaveText(pObject, *SaveKey()));
  return true;
}

void IOHelper::FinishWrites() { SaveWriter::Instance().Finish(); }

std::vector<bool> IOHelper::CollectWrites(bool finish) {
  if (finish) FinishWrites();
  std::vector<bool> written;
  // Outcomes are handled in the order given, so a failure followed by a success leaves
  // LastSaveFailure empty. The result has one entry per outcome, true for a written save.
  for (const SaveWriter::Outcome& o : SaveWriter::Instance().TakeOutcomes()) {
    if (o.error.empty())
      LastSaveFailure().clear();
    else
      ReportNotWritten(o.fileName, o.error);
    written.push_back(o.error.empty());
  }
  return written;
}

// Reads without changing the file: unlike LoadOrRecover it neither repairs values nor moves a
// damaged save aside, and gives a reason instead of a new record.
std::optional<SaveDataCom> IOHelper::GetData(const std::string& fileName, std::string* error) {
  // A queued save may still be on its way; finishing it lets the read see the newest record.
  FinishWrites();
  std::string err, text;
  auto key = SaveKey(&err);
  std::error_code ec;
  if (key && !fs::exists(fileName, ec)) err = "there is no save file";
  if (key && err.empty() && ReadWholeFile(fileName, text, &err)) {
    try {
      return DecodeSaveText(text, *key);
    } catch (const SaveFormatError& e) {
      err = e.what();
    }
  }
  if (error) *error = err;
  return std::nullopt;
}

SaveDataCom IOHelper::LoadOrRecover(const std::string& fileName) {
  FinishWrites();
  std::error_code ec;
  if (!fs::exists(fileName, ec)) return SaveDataCom::GetDefaultSaveData();
  std::string error;
  auto key = SaveKey(&error);
  // Without a key nobody can tell whether the content is good, so the file is not set aside as
  // damaged. It can be read again once the setting is back.
  if (!key) {
    Trace::LogError("Save file " + fileName + " not read: " + error + "; starting from a new record.");
    return SaveDataCom::GetDefaultSaveData();
  }
  std::string text;
  if (ReadWholeFile(fileName, text, &error)) {
    try {
      SaveDataCom record = DecodeSaveText(text, *key);
      // Values out of range are corrected in the loaded record, so one bad member does not cost
      // the whole save.
      if (const std::vector<std::string> repairs = SaveRanges::BringIntoRange(record); !repairs.empty())
        ReportRepairs(fileName, repairs);
      return record;
    } catch (const SaveFormatError& e) {
      error = e.what();
    }
  }
  // Reached when reading or decoding failed; error holds the reason of whichever it was.
  SetAside(fileName, error);
  return SaveDataCom::GetDefaultSaveData();
}

std::string IOHelper::SerializeObject(const SaveDataCom& pObject) { return WriteJsonText(pObject.ToJson()); }

SaveDataCom IOHelper::DeserializeObject(std::string_view pString) {
  // The final false turns the parser's exceptions off: bad text comes back as a discarded value
  // and leaves here as SaveFormatError, the type that the loading methods catch.
  auto j = nlohmann::ordered_json::parse(pString.begin(), pString.end(), nullptr, false);
  if (j.is_discarded()) throw SaveFormatError("not JSON text");
  try {
    return SaveDataCom::FromJson(j);
  } catch (const SaveFormatError& e) {
    throw SaveFormatError(std::string("not the record's JSON: ") + e.what());
  }
}

std::string IOHelper::RijndaelEncrypt(std::string_view pString, std::string_view pKey) {
  auto cipher = Aes256Ecb(pString, pKey, true);
  if (!cipher) throw std::runtime_error("encryption failed");
  return Base64Encode(*cipher);
}

std::string IOHelper::RijndaelDecrypt(std::string_view pString, std::string_view pKey) {
  auto bytes = Base64Decode(pString);
  if (!bytes) throw SaveFormatError("not Base64 text");
  // Needs its own test, because zero bytes would pass the multiple-of-16 test below.
  if (bytes->empty()) throw SaveFormatError("the file is empty");
  if (bytes->size() % 16 != 0) throw SaveFormatError("not a whole number of cipher blocks");
  auto plain = Aes256Ecb(*bytes, pKey, false);
  if (!plain) throw SaveFormatError("wrong padding (or another key)");
  return std::move(*plain);
}

std::string IOHelper::EncodeSaveText(const SaveDataCom& record, std::string_view key) {
  return RijndaelEncrypt(SerializeObject(record), key);
}

SaveDataCom IOHelper::DecodeSaveText(std::string_view fileText, std::string_view key) {
  return DeserializeObject(RijndaelDecrypt(StripBom(fileText), key));
}

std::string IOHelper::Base64Encode(std::string_view bytes) {
  // Each group of up to 3 bytes gives 4 characters, and EVP_EncodeBlock adds a closing zero: 16
  // bytes need 4 * 6 + 1 = 25 places, cut to 24 afterwards.
  std::string out(4 * ((bytes.size() + 2) / 3) + 1, '\0');
  int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                          reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
  out.resize(static_cast<size_t>(n));
  return out;
}

std::optional<std::string> IOHelper::Base64Decode(std::string_view text) {
  std::string s;
  s.reserve(text.size());
  for (char c : text)
    if (c != ' ' && c != '\t' && c != '\r' && c != '\n') s += c;
  // Answered before the last character is looked at, since an empty string has none. It counts as
  // valid text of zero bytes.
  if (s.empty()) return std::string();
  if (s.size() % 4 != 0) return std::nullopt;
  size_t pad = 0;
  // The length is at least 4 by now, so the character before the last exists.
  if (s.back() == '=') pad = s[s.size() - 2] == '=' ? 2 : 1;
  // A '=' anywhere before the closing padding is refused here along with other foreign characters.
  for (size_t i = 0; i < s.size() - pad; ++i)
    if (!IsBase64Char(s[i])) return std::nullopt;
  std::string out(s.size() / 4 * 3, '\0');
  int n = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                          reinterpret_cast<const unsigned char*>(s.data()), static_cast<int>(s.size()));
  if (n < 0 || static_cast<size_t>(n) < pad) return std::nullopt;
  // EVP_DecodeBlock counts the padding as zero bytes: 24 characters ending in "==" give 18, and
  // taking off 2 leaves the real 16.
  out.resize(static_cast<size_t>(n) - pad);
  return out;
}
