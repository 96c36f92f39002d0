/*
 * Ties a row's buy button to a tab's handler, formats card percents and sends trade records for
 * the shop tabs.
 */
#include "merge/popups/StorePart.h"

#include <charconv>
#include <cmath>
#include <utility>

#include "framework/PanelBase.h"
#include "framework/PanelManager.h"
#include "merge/ListRows.h"
#include "platform/ui/UI.h"
#include "services/AppLogManager.h"
#include "services/AppLogRecords.h"

using qm::Entity;

// Whole numbers below 1e9 go through an integer, so 100000 prints in full and not as 1e+05; other
// values take the shortest exact form, as 12.5 does.
std::string StorePart::PercentText(float percent) {
  if (std::isfinite(percent) && percent == std::floor(percent) && std::fabs(percent) < 1e9f)
    return std::to_string(static_cast<long long>(percent));
  char text[32];
  auto end = std::to_chars(text, text + sizeof text, percent).ptr;
  return std::string(text, end);
}

bool StorePart::Open() const { return PanelManager::Instance()->IsOpen(host_); }

void StorePart::BindBuy(Entity* row, std::function<void(Entity*)> buy) const {
  auto* button = rows::ChildOf<qm::Button>(row, kButton);
  if (!button) return;
  // The listener holds handles, not bare pointers, and tests both on each press, because buy may
  // point into a popup that has since been destroyed.
  qm::Handle<const PanelBase> alive(host_);
  qm::Handle<Entity> pressed(button->entity());
  button->onClick.AddListener([alive, pressed, buy = std::move(buy)] {
    if (alive && pressed) buy(pressed.get());
  });
}

void StorePart::LogTrade(const std::string& itemType, const std::string& itemName, const std::string& coinType,
                         double paid) {
  AppLogManager* log = AppLogManager::Instance();
  if (!log) return;
  gt_shoptrade trade;
  trade.shop_type = "商店";
  trade.item_type = itemType;
  trade.item_name = itemName;
  trade.item_num = 1;
  trade.coin_type = coinType;
  trade.coin_num = paid;
  log->CallAppLog(trade);
}
