// The merge HUD's read-outs: coins, diamonds, coins per second, the income and speed
// multipliers, the player level and its experience bar. It also works out the income per
// second that the controller's coin tick pays (FreshRevenue).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/BowsPool.h"
#include "framework/BuffCardPool.h"
#include "merge/HudPart.h"
#include "platform/core/Math.h"

namespace qm {
class Slider;
class Text;
class Transform;
}  // namespace qm

class MergeTables;

class HudReadouts : public HudPart {
 public:
  qm::Handle<qm::Text> text_Gold;
  qm::Handle<qm::Text> text_Diamond;
  qm::Handle<qm::Text> text_GoldSecond;
  qm::Handle<qm::Text> text_Income;
  qm::Handle<qm::Text> text_Speed;
  qm::Handle<qm::Text> text_Level;
  qm::Handle<qm::Slider> LevelSlider;

  std::shared_ptr<const CompoundInterface::BuffCardPool> cardPool;
  std::shared_ptr<const CompoundInterface::BowsPool> bowsPool;
  std::vector<CompoundInterface::BuffCard> card1List;  // income cards, in table order

  double totalMoney = 0;
  int LastDiamondCount = 0;
  std::string incomecolorText1, incomecolorText2, speedcolorText1, speedcolorText2;
  qm::Vec3 vec12{1.2f, 1.2f, 1.2f};

  // Income per second: writes ComposeGameController::TotalMoney and the record's
  // IncomeForSecond.
  void FreshRevenue();
  void FreshCoins();
  void FreshDiamond();
  void FreshIncome();
  void FreshSpeedy();

 protected:
  // The board's gun table, buff cards and income cards.
  void TakeTables(const MergeTables& tables);
  // The player level and the bar as the HUD starts.
  void ShowPlayerLevel(int maxExp);
  // The experience bar; the level label too on a level rise.
  void ShowExp(float value, bool levelUp);

 private:
  // A pop of a read-out: up to vec12, then back to 1.
  void Pop(qm::Transform* label, float up, float down);
};
