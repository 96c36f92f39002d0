// What the shop's tabs share: the popup that carries them (whether it is open, whether it is
// still there), the pictures of the row buttons, binding a row's buy button, the trade
// record and the percent of a card as the rows show it.
#pragma once

#include <functional>
#include <string>

class PanelBase;
struct StoreLooks;
namespace qm {
class Entity;
}  // namespace qm

class StorePart {
 public:
  // Parts of a row: its button and the coin price on it.
  static constexpr const char* kButton = "BuyButton";
  static constexpr const char* kCoins = "BuyButton/CoinsImage";
  static constexpr const char* kCoinsText = "BuyButton/CoinsImage/BuyMoneyText";

  // The popup that carries this tab and the button pictures; set once, when it is created.
  void AttachTo(const PanelBase& host, const StoreLooks& looks) {
    host_ = &host;
    looks_ = &looks;
  }

  // A card's percent as the rows show it: "5", "12.5".
  static std::string PercentText(float percent);

 protected:
  [[nodiscard]] bool Open() const;
  [[nodiscard]] const StoreLooks& looks() const { return *looks_; }
  // A press on the row's buy button calls `buy` with the button, while the popup is there.
  void BindBuy(qm::Entity* row, std::function<void(qm::Entity*)> buy) const;
  // gt_shoptrade of one item bought in the shop.
  static void LogTrade(const std::string& itemType, const std::string& itemName, const std::string& coinType,
                       double paid);

 private:
  const PanelBase* host_ = nullptr;
  const StoreLooks* looks_ = nullptr;
};
