// The one writer of the player's coins and diamonds in the record (CoinsNum, DiamondNum and
// the diamonds owed, NeedSendDiamondNum). A spend checks the balance, tips when it falls
// short, takes and records; an earning adds, records and broadcasts the refresh (FreshCoins,
// FreshDiamond). Diamonds above 0 reach the balance through the reward fly-in
// (ComposeGameController::AddDiamond), icon by icon, through Credit.
#pragma once

#include <string_view>

enum class Currency { Coins, Diamonds };          // recorded as "金币" and "宝石"
enum class ShortTip { None, NoGold, NoDiamond };  // the toast a short balance shows

// A price about to be paid, for purchases that check more (a free space) between the
// balance and the take. Made, it checks the balance and shows the tip when it falls short.
class Purchase {
 public:
  Purchase(Currency currency, double price, ShortTip tip = ShortTip::None);
  // The balance held the price when the purchase was made.
  [[nodiscard]] explicit operator bool() const { return affordable_; }
  // Takes the price, broadcasts the refresh and writes the cost record; once, and nothing
  // when the balance fell short.
  void Pay(std::string_view reason);

 private:
  Currency currency_;
  double price_;
  bool affordable_;
  bool paid_ = false;
};

namespace Wallet {

[[nodiscard]] double Balance(Currency currency);
// Purchase and Pay in one: false (with the tip) when the balance falls short.
bool Spend(Currency currency, double price, std::string_view reason, ShortTip tip = ShortTip::None);
// Added at once (a negative amount takes, the caller checked the balance), the refresh
// broadcast; a reason writes the earning record.
void Earn(Currency currency, double amount, std::string_view reason = {});
// Added with no broadcast: the battle's seconds, paid while the HUD starts (it draws the
// balance afterwards).
void EarnQuietly(Currency currency, double amount);
// The earning record alone, with the balance as it stands: diamonds that fly in, and rewards
// whose record names another amount than the one paid.
void Record(Currency currency, double amount, std::string_view reason);
// Diamonds reaching the balance; owed ones leave NeedSendDiamondNum in the same step, so a
// record saved at any moment holds them once. No broadcast: the fly-in announces a landing.
void Credit(int diamonds, bool owed);
// Diamonds the record owes until the merge screen pays them (a won level, an endless run,
// the dragon).
void Owe(int diamonds);
// Developer tools: the balance set outright, no broadcast, no record.
void SetBalance(Currency currency, double value);

}  // namespace Wallet
