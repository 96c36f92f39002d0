/*
 * Changes the coin and diamond balances in the SaveDataCom record and announces changes through
 * ComEventCenter broadcasts and an optional logging hook. Spending goes through Purchase: the
 * constructor checks the balance, Pay takes the price at most once, and Spend does both in a row.
 * Pay and Earn change the balance before they broadcast and log, so both steps see the new value.
 */
#include "framework/Wallet.h"

#include <algorithm>
#include <string>

#include "framework/ComEventCenter.h"
#include "framework/LoadSceneManager.h"
#include "framework/SaveDataCom.h"
#include "framework/ServiceHooks.h"

namespace {

const char* Label(Currency currency) { return currency == Currency::Coins ? "金币" : "宝石"; }

void Add(Currency currency, double amount) {
  SaveDataCom& save = SaveDataCom::Instance();
  // Diamonds are whole: the cast drops the fraction, so 2.9 adds 2 and -2.9 takes 2.
  if (currency == Currency::Coins)
    save.CoinsNum += amount;
  else
    save.DiamondNum += static_cast<int>(amount);
}

void Refresh(Currency currency) {
  ComEventCenter::Broadcast(currency == Currency::Coins ? ComEventTypeEnum::FreshCoins : ComEventTypeEnum::FreshDiamond);
}

void Log(bool earned, Currency currency, double amount, std::string_view reason) {
  // The hook may be unset, and then nothing is recorded.
  if (auto& log = ServiceHooks::Get().logCoins)
    log(earned, Label(currency), std::string(reason), amount, Wallet::Balance(currency));
}

void Tip(ShortTip tip) {
  if (tip == ShortTip::None) return;
  ComEventCenter::Broadcast(ComEventTypeEnum::ShowTips,
                            tip == ShortTip::NoGold ? LoadSceneManager::GetNoGold() : LoadSceneManager::GetNoDiamond());
}

}  // namespace

Purchase::Purchase(Currency currency, double price, ShortTip tip)
    : currency_(currency), price_(price), affordable_(Wallet::Balance(currency) >= price) {
  if (!affordable_) Tip(tip);
}

void Purchase::Pay(std::string_view reason) {
  // affordable_ dates from construction and the balance is not checked again, so nothing else
  // should spend this currency in between.
  if (!affordable_ || paid_) return;
  // Set before the broadcast, so a listener that calls Pay again finds the price already taken.
  paid_ = true;
  Add(currency_, -price_);
  Refresh(currency_);
  Log(false, currency_, price_, reason);
}

namespace Wallet {

double Balance(Currency currency) {
  const SaveDataCom& save = SaveDataCom::Instance();
  return currency == Currency::Coins ? save.CoinsNum : save.DiamondNum;
}

bool Spend(Currency currency, double price, std::string_view reason, ShortTip tip) {
  Purchase purchase(currency, price, tip);
  purchase.Pay(reason);
  // Pay leaves affordable_ alone, so this still tells whether the balance held the price
  // beforehand.
  return static_cast<bool>(purchase);
}

void Earn(Currency currency, double amount, std::string_view reason) {
  Add(currency, amount);
  Refresh(currency);
  if (!reason.empty()) Log(true, currency, amount, reason);
}

void EarnQuietly(Currency currency, double amount) { Add(currency, amount); }

void Record(Currency currency, double amount, std::string_view reason) { Log(true, currency, amount, reason); }

void Credit(int diamonds, bool owed) {
  SaveDataCom& save = SaveDataCom::Instance();
  save.DiamondNum += diamonds;
  // The debt stops at zero: 5 owed and 8 credited leaves 0, not -3.
  if (owed) save.NeedSendDiamondNum = std::max(0, save.NeedSendDiamondNum - diamonds);
}

void Owe(int diamonds) { SaveDataCom::Instance().NeedSendDiamondNum += diamonds; }

void SetBalance(Currency currency, double value) {
  SaveDataCom& save = SaveDataCom::Instance();
  if (currency == Currency::Coins)
    save.CoinsNum = value;
  else
    save.DiamondNum = static_cast<int>(value);
}

}  // namespace Wallet
