// Sells 4, 24 or 48 hours of the current income per second at once, for the diamond prices
// of the timed-income table. The amounts are fixed when the panel opens.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "framework/PanelBase.h"
#include "framework/TimeItemPool.h"

class TimePropPanel : public PanelBase {
 public:
  static constexpr int kRows = 3;

  qm::Handle<qm::Entity> btn_Close;
  qm::Handle<qm::Transform> PorpPool;  // its children are the item rows, in order
  // Each row has "ItemName", "ItemDesc", "BuyButton" with "BuyButton/Text", "MoneyIcon/Text".
  std::vector<qm::Handle<qm::Entity>> PoropList;
  std::shared_ptr<const CompoundInterface::TimeItemPool> timeItemPool;
  std::array<double, kRows> total{};  // the coins of rows 0, 1, 2
  int first = 0;                      // the panel has been opened before

  void Start() override;
  void OnEnter() override;

  void SetInfo(int id);
  void BuyItem(int k);
  void Close();
};
