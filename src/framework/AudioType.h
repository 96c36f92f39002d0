// The interface sounds and music. A member's name is the clip's name under
// "ComResources/Audio/".
#pragma once

#include <cstdint>
#include <string>

enum class AudioType : int32_t {
  Click = 0,
  Compose = 1,
  Drop = 2,
  Medal = 3,
  Rotate = 4,
  Sell = 5,
  StoreBuy = 6,
  BuyFail = 7,
  Box = 8,
  UnlockGun = 9,
  Exchange = 10,
  StartLevel = 11,
  LevelUp = 12,
  BGM = 13,
  BattleBGM = 14,
  Victory = 15,
  Fail = 16,
  Star = 17,
  GetCoin = 18,
};

inline constexpr int kAudioTypeCount = 19;

// The member's name ("Click"), or the value in decimal for a value outside the list.
std::string ToString(AudioType type);
