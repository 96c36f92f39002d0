// Tokens of the attribution events. The six named events and every event with a token of
// its own read the token from the setting "attribution_token_" + name; tokens are six
// lowercase letters or digits and are never written to the console.
#pragma once

#include <string>
#include <string_view>

#include <nlohmann/ordered_map.hpp>

class AdjustEventID {
 public:
  using Dictionary = nlohmann::ordered_map<std::string, std::string>;

  // "open", "guide_step", "quest_complete", "stage_start", "stage_end", "ad" to their
  // tokens; filled on first use.
  static const Dictionary& eventdic();

  // The token held by the setting "attribution_token_" + name, or "" when the setting is
  // missing or not a token (reported once per name, without the value).
  static std::string SettingToken(std::string_view name);
  static bool IsToken(std::string_view text);
};
