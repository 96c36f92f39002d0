/*
 * Turns the current income into three lump sums and sells them for diamonds. OnEnter fixes the
 * amounts in total, Start collects the row entities and wires their buttons, and SetInfo writes
 * names, prices and amounts into a row. A press leads to BuyItem, which charges the diamonds first
 * and then pays the stored amount. A row's position among the children of PorpPool is its index
 * into total, the item table and kGetMethods alike.
 */
#include "merge/popups/TimePropPanel.h"

#include <cctype>
#include <string>

#include "framework/ComEventCenter.h"
#include "framework/Wallet.h"
#include "merge/ComposeGameController.h"
#include "merge/PopupCalls.h"
#include "platform/ui/UI.h"
#include "services/LogServerManager.h"

namespace {
constexpr double kFourHours = 14400;
const char* const kGetMethods[TimePropPanel::kRows] = {"钻石购买4小时收益", "钻石购买24小时收益", "钻石购买48小时收益"};
void LogHours(int k) {
  LogServerManager* log = LogServerManager::Instance();
  if (!log) return;
  if (k == 0)
    log->LogTime4Hour();
  else if (k == 1)
    log->LogTime24Hour();
  else
    log->LogTime48Hour();
}

void SetLabel(qm::Transform* row, const char* path, const std::string& text) {
  qm::Transform* child = row->Find(path);
  if (!child) return;
  if (auto* label = child->entity()->Get<qm::Text>()) label->text = text;
}

// The cast to unsigned char is required: std::toupper is undefined for negative values, which a
// plain char can hold for non-ASCII bytes.
std::string Upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}
}  // namespace

void TimePropPanel::Start() {
  if (ComposeGameController* controller = ComposeGameController::Instance()) timeItemPool = controller->TimeItemPool;
  popup::OnPress(btn_Close, this, &TimePropPanel::Close);
  if (!PorpPool) return;
  qm::Handle<TimePropPanel> self(this);
  for (qm::Transform* row : PorpPool->children()) {
    // The list size before the append is this row's index. The listener captures it by value, so
    // each button keeps its own number.
    const int k = static_cast<int>(PoropList.size());
    PoropList.emplace_back(row->entity());
    if (qm::Transform* buy = row->Find("BuyButton"))
      if (auto* button = buy->entity()->Get<qm::Button>())
        button->onClick.AddListener([self, k] {
          if (self) self->BuyItem(k);
        });
    // This has to follow the append, because SetInfo ignores an id that PoropList does not hold
    // yet.
    SetInfo(k);
  }
}

void TimePropPanel::OnEnter() {
  PanelBase::OnEnter();
  const ComposeGameController* controller = ComposeGameController::Instance();
  // At an income of 10 per second the rows pay 144000, 864000 and 1728000 coins. Without a
  // controller all three are 0.
  total[0] = (controller ? controller->TotalMoney : 0) * kFourHours;
  total[1] = total[0] * 6;
  total[2] = total[0] * 12;
  // The first opening only marks the flag: the rows are laid out when the panel starts.
  if (first != 0)
    for (int k = 0; k < kRows; ++k) SetInfo(k);
  first = 1;
}

void TimePropPanel::SetInfo(int id) {
  if (id < 0 || id >= kRows || id >= static_cast<int>(PoropList.size()) || !PoropList[static_cast<size_t>(id)]) return;
  qm::Transform* row = PoropList[static_cast<size_t>(id)]->transform();
  if (timeItemPool && id < static_cast<int>(timeItemPool->timeItemDatas.size())) {
    const auto& item = timeItemPool->timeItemDatas[static_cast<size_t>(id)];
    SetLabel(row, "ItemName", Upper(item.item));
    SetLabel(row, "ItemDesc", Upper(item.item));
    SetLabel(row, "BuyButton/Text", std::to_string(item.diamond));
  }
  // Written outside the table check, so the coin amount appears even when the item table has no
  // entry for this row.
  SetLabel(row, "MoneyIcon/Text", ComposeGameController::GetString(total[static_cast<size_t>(id)]));
}

void TimePropPanel::BuyItem(int k) {
  ComposeGameController* controller = ComposeGameController::Instance();
  if (!controller || !timeItemPool || k < 0 || k >= kRows || k >= static_cast<int>(timeItemPool->timeItemDatas.size()))
    return;
  const int price = timeItemPool->timeItemDatas[static_cast<size_t>(k)].diamond;
  // Nothing is paid unless the spend succeeds, so this stays ahead of AddCoins.
  if (!Wallet::Spend(Currency::Diamonds, price, "购买4小时收益", ShortTip::NoDiamond)) return;
  const double coins = total[static_cast<size_t>(k)];
  controller->AddCoins(coins, kGetMethods[k]);
  controller->ShowCoinGain(coins);
  popup::Sound(AudioType::StoreBuy);
  ComEventCenter::Broadcast(ComEventTypeEnum::addRewardParPanel, 1);
  LogHours(k);
}

void TimePropPanel::Close() {
  popup::Sound(AudioType::Click);
  CloseSelf();
}
