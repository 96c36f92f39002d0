// The save file: the record's JSON text, AES-256-ECB with PKCS#7 padding under the
// "save_key" setting, written as one line of standard Base64.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/SaveDataCom.h"

class IOHelper {
 public:
  // Creates the folder (and its parents) when missing. False when it cannot be made.
  static bool CreateDirectory(const std::string& fileName);

  // Writes the record now, on this thread: a temporary file in the same folder, flushed to
  // disk, then renamed over `fileName`, so a crash leaves either the old or the new file.
  // Saves handed over before are written first. False when it was not written; the reason
  // goes to stderr (once while it stays the same).
  static bool SetData(const std::string& fileName, const SaveDataCom& pObject);
  // A save point: encodes the record here and hands the text to the save writer, which
  // writes it as SetData does on a thread of its own (the newest save of a file wins). False
  // when the file may not be written this run (said on stderr); how a write ended comes
  // from CollectWrites.
  static bool QueueData(const std::string& fileName, const SaveDataCom& pObject);
  // The writes that ended since the last call, oldest first (true = written); a failure is
  // reported on stderr as SetData reports it. With `finish`, first waits for every write
  // handed over (a quit, the end of a run).
  static std::vector<bool> CollectWrites(bool finish = false);
  // Waits until every save handed over is on disk (or failed); outcomes stay to be collected.
  static void FinishWrites();

  // Reads and decodes the file, once the saves handed over are written; nothing when it is
  // missing or cannot be decoded (`error` then says why).
  static std::optional<SaveDataCom> GetData(const std::string& fileName, std::string* error = nullptr);

  // The record of a new run: the file's record; the first-run record when the file is
  // missing; when the file cannot be read, it is moved to "<file>.unreadable-<time>" in the
  // same folder with one error line, and the first-run record is used. Members out of their
  // range are brought into it (SaveRanges), each with a line on stderr, and the file as it
  // was is copied to "<file>.out-of-range-<time>".
  static SaveDataCom LoadOrRecover(const std::string& fileName);

  static std::string SerializeObject(const SaveDataCom& pObject);
  // Throws SaveFormatError when the text is not the record's JSON.
  static SaveDataCom DeserializeObject(std::string_view pString);

  // Base64 of the AES-256-ECB-PKCS#7 ciphertext of `pString` under the 32-byte `pKey`.
  static std::string RijndaelEncrypt(std::string_view pString, std::string_view pKey);
  // The reverse. Throws SaveFormatError on text that is not Base64, not whole blocks or
  // not correctly padded (also the sign of another key).
  static std::string RijndaelDecrypt(std::string_view pString, std::string_view pKey);

  // File text <-> record under `key`. DecodeSaveText throws SaveFormatError.
  static std::string EncodeSaveText(const SaveDataCom& record, std::string_view key);
  static SaveDataCom DecodeSaveText(std::string_view fileText, std::string_view key);

  // The "save_key" setting when it is a text of 32 bytes; otherwise nothing and `error`
  // says why (missing, not a text, another length).
  static std::optional<std::string> SaveKey(std::string* error = nullptr);
  // At start: true when the key is usable; otherwise says on stderr that the file is left
  // alone this run.
  static bool CheckSaveKey(const std::string& fileName);
  // Whether the file may be written or deleted this run: not without a usable key, nor when
  // it holds an unreadable save that could not be set aside.
  static bool MayChange(const std::string& fileName, std::string* why = nullptr);

  // Standard Base64 with padding, no line breaks. Decoding skips ASCII whitespace and
  // returns nothing for anything else that is not Base64.
  static std::string Base64Encode(std::string_view bytes);
  static std::optional<std::string> Base64Decode(std::string_view text);
};
