/*
 * Looks up attribution tokens in the settings and lets through only well-formed ones. The fixed
 * event names are read once and cached, while SettingToken reads its setting anew on each call.
 */
#include "services/AdjustEventID.h"

#include <set>

#include "platform/core/RunState.h"
#include "platform/io/Trace.h"
#include "platform/io/Settings.h"

namespace {
// Each unusable token setting is reported once per run.
std::set<std::string> reported;
// Cleared through RunState, so that a later run in the same process warns again.
const qm::RunState::Registrar kClearReported{[] { reported.clear(); }};
}  // namespace

// "ab12cd" passes; "AB12CD" and "ab12c" do not.
bool AdjustEventID::IsToken(std::string_view text) {
  if (text.size() != 6) return false;
  for (char c : text)
    if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))) return false;
  return true;
}

std::string AdjustEventID::SettingToken(std::string_view name) {
  const std::string key = "attribution_token_" + std::string(name);
  auto token = qm::Settings::GetString(key);
  if (token && IsToken(*token)) return *token;
  // insert reports true only for a key not yet in the set, which limits the warning to the first
  // failure.
  if (reported.insert(key).second)
    qm::Trace::LogWarning("attribution: the setting " + key + " is not a six-character token; event not sent");
  return {};
}

const AdjustEventID::Dictionary& AdjustEventID::eventdic() {
  static const Dictionary dic = [] {
    Dictionary d;
    // A name without a usable token still gets an entry, holding "".
    for (const char* name : {"open", "guide_step", "quest_complete", "stage_start", "stage_end", "ad"})
      d[name] = SettingToken(name);
    return d;
  }();
  return dic;
}
