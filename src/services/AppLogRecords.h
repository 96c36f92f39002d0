// Typed analytics records that screens hand to AppLogManager::CallAppLog. Every record
// starts with `lev`, the highest gun level when it was made.
#pragma once

#include <string>

// An amount for an integer field: rounded toward zero and held inside the int range
// (NaN counts 0), so large coin balances saturate instead of overflowing.
int SaturateToInt(double amount);

// An integer record field that takes any amount and saturates it (coin amounts).
class SaturatingInt {
 public:
  SaturatingInt() = default;
  SaturatingInt(double amount) : value_(SaturateToInt(amount)) {}  // implicit on purpose
  operator int() const { return value_; }

 private:
  int value_ = 0;
};

struct header {
  header();
  virtual ~header() = default;
  int lev = 0;
};

struct gt_get_coins : header {
  std::string coin_type, method;
  SaturatingInt coin_num, coin_left;
};
struct gt_cost_coins : header {
  std::string coin_type, method;
  SaturatingInt coin_num, coin_left;
};
struct gt_get_item : header {
  std::string item_type, item_name, method;
  int item_num = 0;
};
struct gt_shoptrade : header {
  std::string shop_type, item_type, item_name;
  int item_num = 0;
  std::string coin_type;
  SaturatingInt coin_num;
};
struct gt_levelup : header {
  int get_exp = 0;
  std::string method;
  int aflev = 0;
};
struct gt_guide : header {
  int guide_id = 0;
  std::string guide_name;
};
struct gt_start_play : header {
  std::string ectype_type;
  int ectype_id = 0;
};
struct gt_end_play : header {
  std::string ectype_type;
  int ectype_id = 0;
  std::string result;
  int duration = 0, kill_num = 0;
  std::string passed = "no";
};
struct gt_revive : header {
  std::string ectype_type;
  int ectype_id = 0;
  std::string method;
};
struct gt_button_click : header {
  std::string method, position;
};
struct gt_log_in : header {};
struct gt_ad_request : header {
  std::string ad_type;
  int code_id = 0;
};
struct gt_ad_send : header {
  std::string ad_type;
  int code_id = 0;
  std::string ad_code;
};
struct gt_ad_button_show : header {
  std::string ad_type, ad_position, ad_position_type;
  int code_id = 0;
};
struct gt_ad_button_click : header {
  std::string ad_type, ad_position, ad_position_type;
  int code_id = 0;
};
struct gt_ad_show : header {
  std::string ad_type, ad_position, ad_position_type;
  int code_id = 0;
  std::string ad_code;
};
struct gt_ad_show_end : header {
  std::string ad_type, ad_position, ad_position_type;
  int code_id = 0;
  std::string result;
};

// Settings of the analytics sink; nothing fills or reads them.
struct AppLogInitData {
  std::string AppID;
  std::string Channel;
  int UriConfig = 0;
  bool IsDebug = false;
  bool IsOpenHeartBeat = false;
  int PlayerLevel = 0;
};
