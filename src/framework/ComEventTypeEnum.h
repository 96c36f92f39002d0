// The events of the game's event bus. The value is the key of the bus table.
#pragma once

#include <cstdint>
#include <string>

enum class ComEventTypeEnum : int32_t {
  FreshDiamond = 0,
  FreshCoins = 1,
  FreshExp = 2,              // (float fraction of the level's need, bool show the level)
  FreshIncome = 3,
  FreshSpeed = 4,
  FreshSpeedTime = 5,
  FreshRevenue = 6,
  FreshBuyGun = 7,
  FreshTiLi = 8,
  AddSpace = 9,
  DailyAdGift = 10,
  ResetSpacePos = 11,
  OpenAirDrop = 12,
  Set3DItem = 13,            // (int gun)
  AddItemNeedObj = 14,       // (int gun id, Entity* space)
  AddItem = 15,              // (int gun id, int box kind)
  AddItemWithBox = 16,       // (int gun id, Entity* space, int box kind)
  ResetDrag = 17,
  ChangeBuyButtonSprite = 18,  // (bool)
  addRewardParPanel = 19,    // (int)
  setRedPoint = 20,          // (bool)
  FreshPlayerHP = 21,
  FreshStoreCanBuy = 22,
  ShowTips = 23,             // (std::string)
  SignInAdCallBack = 24,
  RotateAdCallBack = 25,
  OffLineCallBack = 26,
  AirDropAdGet = 27,
  PlayerLevelUpAdDouble = 28,
  SpeedAdCallBack = 29,
  VideoStoreSend = 30,
  ReSpawnAdCallBack = 31,
  BattleDoubleAdCallBack = 32,
  UnlockPanelAdCallBack = 33,
  BuyFreeLevelUpAdCallBack = 34,
  DefenseAdCallBack = 35,
  JiLiGunAdCallBack = 36,
  PetAdCallBack = 37,
  AddTiLiAdCallBack = 38,
  CunQianAdCallBack = 39,
  SuperRewardCallBack = 40,
  WuRenJiCallBack = 41,
  TaskRewardCallBack = 42,
};

inline constexpr int kComEventTypeCount = 43;

// The member's name ("ShowTips"), or the value in decimal for a value outside the list.
inline std::string ToString(ComEventTypeEnum e) {
  static constexpr const char* kNames[kComEventTypeCount] = {
      "FreshDiamond", "FreshCoins", "FreshExp", "FreshIncome", "FreshSpeed", "FreshSpeedTime",
      "FreshRevenue", "FreshBuyGun", "FreshTiLi", "AddSpace", "DailyAdGift", "ResetSpacePos",
      "OpenAirDrop", "Set3DItem", "AddItemNeedObj", "AddItem", "AddItemWithBox", "ResetDrag",
      "ChangeBuyButtonSprite", "addRewardParPanel", "setRedPoint", "FreshPlayerHP",
      "FreshStoreCanBuy", "ShowTips", "SignInAdCallBack", "RotateAdCallBack", "OffLineCallBack",
      "AirDropAdGet", "PlayerLevelUpAdDouble", "SpeedAdCallBack", "VideoStoreSend",
      "ReSpawnAdCallBack", "BattleDoubleAdCallBack", "UnlockPanelAdCallBack",
      "BuyFreeLevelUpAdCallBack", "DefenseAdCallBack", "JiLiGunAdCallBack", "PetAdCallBack",
      "AddTiLiAdCallBack", "CunQianAdCallBack", "SuperRewardCallBack", "WuRenJiCallBack",
      "TaskRewardCallBack"};
  const auto v = static_cast<int32_t>(e);
  if (v >= 0 && v < kComEventTypeCount) return kNames[v];
  return std::to_string(v);
}
