// Fuzzes the save file decoder: Base64, the cipher and the JSON into the record.
// The first byte picks the road, the rest is the input:
//   0: the input is the save file's text
//   1: the input is the plaintext, enciphered first (reaches the JSON reader every time)
//   2: the input is the JSON text
// A record that decodes must write itself back and decode to the same text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "framework/IOHelper.h"
#include "framework/SaveDataCom.h"

namespace {

const std::string kKey = "f5zZq1VbKc0o3yWm8rTq2LxN6hJd4sGe";

void CheckRoundTrip(const SaveDataCom& record) {
  const std::string json = IOHelper::SerializeObject(record);
  const std::string file = IOHelper::EncodeSaveText(record, kKey);
  const SaveDataCom again = IOHelper::DecodeSaveText(file, kKey);  // must not throw
  if (IOHelper::SerializeObject(again) != json) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const std::string_view input(reinterpret_cast<const char*>(data) + 1, size - 1);
  try {
    switch (data[0] % 3) {
      case 0:
        CheckRoundTrip(IOHelper::DecodeSaveText(input, kKey));
        break;
      case 1:
        CheckRoundTrip(IOHelper::DecodeSaveText(IOHelper::RijndaelEncrypt(input, kKey), kKey));
        break;
      default:
        CheckRoundTrip(IOHelper::DeserializeObject(input));
        break;
    }
  } catch (const SaveFormatError&) {
    // an unreadable input, reported as such
  }
  return 0;
}
