/*
 * Takes a launch address from the bridge's message, logs it in printable form, and reports it as
 * an attribution event if it is valid and differs from the saved one. The UTF-8 helpers serve both
 * the check and the printing.
 */
#include "services/DeepLink.h"

#include <cstdio>

#include "framework/SaveDataCom.h"
#include "platform/device/AndroidBridge.h"
#include "platform/io/Trace.h"
#include "platform/core/Entity.h"
#include "platform/core/Objects.h"
#include "services/AdjustEventID.h"
#include "services/LogServerManager.h"

using namespace qm;

namespace {

// Length of the valid UTF-8 sequence at s[i], or 0.
size_t Utf8Length(const std::string& s, size_t i) {
  const auto b = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char c = b(i);
  // C0 and C1 could only start overlong forms and F5 upward would pass U+10FFFF, so they count as
  // invalid, like stray continuation bytes.
  size_t n = c < 0x80 ? 1 : (c >= 0xC2 && c <= 0xDF) ? 2 : (c >= 0xE0 && c <= 0xEF) ? 3 : (c >= 0xF0 && c <= 0xF4) ? 4 : 0;
  if (n == 0 || i + n > s.size()) return 0;
  for (size_t k = 1; k < n; ++k)
    if ((b(i + k) & 0xC0) != 0x80) return 0;
  // E0 with a second byte below A0 is overlong; ED with A0 or more encodes a surrogate.
  if (n == 3 && ((c == 0xE0 && b(i + 1) < 0xA0) || (c == 0xED && b(i + 1) >= 0xA0))) return 0;
  // The same for four bytes: F0 below 90 is overlong, F4 from 90 on lies above U+10FFFF.
  if (n == 4 && ((c == 0xF0 && b(i + 1) < 0x90) || (c == 0xF4 && b(i + 1) >= 0x90))) return 0;
  return n;
}

bool IsUtf8(const std::string& s) {
  for (size_t i = 0; i < s.size();) {
    size_t n = Utf8Length(s, i);
    if (n == 0) return false;
    i += n;
  }
  return true;
}

void AppendHex(std::string& out, unsigned char c) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "\\x%02X", c);
  out += buf;
}

}  // namespace

std::string DeepLink::Printable(const std::string& text) {
  std::string out;
  // Limits the input read, not the output: each escaped byte becomes four characters.
  const size_t end = text.size() < kMaxUriBytes ? text.size() : kMaxUriBytes;
  for (size_t i = 0; i < end;) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    const size_t n = Utf8Length(text, i);
    if (n == 0 || c < 0x20 || c == 0x7F) {
      AppendHex(out, c);
      // Moves on by one byte only, so valid text right after a bad byte is still recognised.
      ++i;
    } else if (n == 2 && c == 0xC2 && static_cast<unsigned char>(text[i + 1]) < 0xA0) {
      AppendHex(out, c);  // C1 control characters
      AppendHex(out, static_cast<unsigned char>(text[i + 1]));
      i += 2;
    } else {
      out.append(text, i, n);
      i += n;
    }
  }
  if (end < text.size()) out += "...";
  return out;
}

void DeepLink::OnCreate() { KeepAcrossScenes(entity()); }

// The bridge is given this object's name to address its messages to.
void DeepLink::Start() { DeepLinkBridge::Start(entity()->name); }

bool DeepLink::OnMessage(const std::string& method, const std::string& argument) {
  if (method != "ReceiveURI") return false;
  ReceiveURI(argument);
  return true;
}

void DeepLink::ReceiveURI(const std::string& uri) {
  // The address is logged even with the logger off, and the earlier setting is then restored.
  const bool wasOn = Trace::loggerEnabled();
  Trace::SetLoggerEnabled(true);
  Trace::Log("收到DeepLink回调" + Printable(uri));
  Trace::SetLoggerEnabled(wasOn);

  if (uri.empty() || uri.size() > kMaxUriBytes || !IsUtf8(uri)) return;
  SaveDataCom& save = SaveDataCom::Instance();
  // Only the last address is remembered, so A, B, A reports A twice.
  if (save.DeepLinkUri && *save.DeepLinkUri == uri) return;
  LogServerManager::AdjustEvent(AdjustEventID::SettingToken("DeepLink"), {{"link", uri}}, "deep_link");
  save.DeepLinkUri = uri;
}
