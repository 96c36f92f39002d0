/*
 * Turns the save record and the income-card table into the labels and the experience bar of the
 * merge HUD. The refreshes read the record afresh, so callers change it first and refresh
 * afterwards. TakeTables has to run before the revenue and income refreshes, which use the gun
 * pool and card list stored there. A label that isn't set is skipped, while the computed figures
 * and the coin broadcast still go out.
 */
#include "merge/HudReadouts.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "framework/ComEventCenter.h"
#include "framework/LanguageManager.h"
#include "framework/SaveDataCom.h"
#include "merge/BoardIncome.h"
#include "merge/ComposeGameController.h"
#include "merge/MergeTables.h"
#include "platform/world/Tween.h"
#include "platform/ui/UI.h"

namespace {
constexpr const char* kBoostOn = "<color=#23FF00>";
constexpr const char* kBoostOff = "</color>";

// A table value in whole units, as the read-outs show it ("f0").
std::string WholeText(float v) { return std::to_string(std::llround(v)); }
}  // namespace

void HudReadouts::TakeTables(const MergeTables& tables) {
  cardPool = tables.BuffCardPool;
  bowsPool = tables.bowsPool;
  card1List = tables.card1List;
}

void HudReadouts::ShowPlayerLevel(int maxExp) {
  const SaveDataCom& save = SaveDataCom::Instance();
  if (text_Level) text_Level->text = std::to_string(save.PlayerLevel);
  // The casts keep the fraction, so 30 of 120 gives 0.25; a maximum of 0 or less shows an empty
  // bar instead of dividing by it.
  if (LevelSlider)
    LevelSlider->SetValue(maxExp > 0 ? static_cast<float>(save.PlayerExp) / static_cast<float>(maxExp) : 0.0f);
}

void HudReadouts::FreshRevenue() {
  SaveDataCom& save = SaveDataCom::Instance();
  const double sum = BoardIncome::GunsPerSecond(bowsPool.get(), save.SpaceUseList);
  // The card bonus is added to the multiplier, not multiplied with it: 10 per second with income 2
  // and a bonus of 0.5 gives 25.
  totalMoney = sum * (save.income + BoardIncome::CardBonus(card1List, save.Card1Level));
  if (ComposeGameController* controller = ComposeGameController::Instance()) controller->TotalMoney = totalMoney;
  save.IncomeForSecond = totalMoney;
  if (text_GoldSecond) text_GoldSecond->text = ComposeGameController::GetString(totalMoney) + "/s";
}

// A new pop replaces a running one, so the label always comes to rest at its own size.
void HudReadouts::Pop(qm::Transform* label, float up, float down) {
  if (!label) return;
  qm::StopTweens(label);
  // The second tween starts after this call has returned, when the label may be gone, so the
  // callback tests a handle rather than a raw pointer.
  qm::Handle<qm::Transform> target(label);
  qm::TweenScale(label, vec12, up).Easing(qm::Ease::OutQuad).WhenDone([target, down] {
    if (target) qm::TweenScale(target.get(), 1.0f, down).Easing(qm::Ease::Linear);
  });
}

void HudReadouts::FreshCoins() {
  if (text_Gold) {
    text_Gold->text = ComposeGameController::GetString(SaveDataCom::Instance().CoinsNum);
    Pop(text_Gold->transform(), 0.1f, 0.08f);
  }
  ComEventCenter::Broadcast(ComEventTypeEnum::FreshStoreCanBuy);
}

void HudReadouts::FreshDiamond() {
  const int diamonds = SaveDataCom::Instance().DiamondNum;
  if (text_Diamond) {
    text_Diamond->text = std::to_string(diamonds);
    if (TutorialDone() && diamonds > LastDiamondCount) Pop(text_Diamond->transform(), 0.2f, 0.2f);
  }
  // Stored after drops and during the tutorial too, so the next call compares with the latest
  // count: 50, 30, 40 pops at 40.
  LastDiamondCount = diamonds;
}

void HudReadouts::FreshIncome() {
  const SaveDataCom& save = SaveDataCom::Instance();
  const bool boosted = save.income >= BoardIncome::kIncomeBoost;
  incomecolorText1 = boosted ? kBoostOn : "";
  incomecolorText2 = boosted ? kBoostOff : "";
  float v = save.income * 100;
  if (save.Card1Level > 1 && !card1List.empty()) {  // 1: no income card
    // Level 2 uses the first card, and levels past the table stay on the last: with 5 cards, level
    // 9 gives 7, clamped to 4. A discount of 50 on income 2 then shows 250%.
    const int index = std::clamp(save.Card1Level - 2, 0, static_cast<int>(card1List.size()) - 1);
    v = save.income * 100 + card1List[static_cast<size_t>(index)].discount;
  }
  if (!text_Income) return;
  text_Income->text = std::string(LanguageManager::isChineseVersion ? "收益×" : "income×") + incomecolorText1 +
                      WholeText(v) + "%" + incomecolorText2;
}

void HudReadouts::FreshSpeedy() {
  const SaveDataCom& save = SaveDataCom::Instance();
  const bool boosted = save.speed >= BoardIncome::kSpeedUp;
  speedcolorText1 = boosted ? kBoostOn : "";
  speedcolorText2 = boosted ? kBoostOff : "";
  if (!text_Speed) return;
  text_Speed->text = std::string(LanguageManager::isChineseVersion ? "速度×" : "speed×") + speedcolorText1 +
                     WholeText(save.speed * 100) + "%" + speedcolorText2;
}

void HudReadouts::ShowExp(float value, bool levelUp) {
  // A NaN or infinite ratio, as a division by zero would give, empties the bar.
  if (LevelSlider) LevelSlider->SetValue(std::isfinite(value) ? value : 0.0f);
  if (levelUp && text_Level) text_Level->text = std::to_string(SaveDataCom::Instance().PlayerLevel);
}
