/*
 * Runs the merge scene by joining the parts for prices, experience, boosts, offline pay and
 * rewards, and answers the board as its context. OnCreate publishes the context and attaches the
 * parts; Start then clears leftovers, loads the tables, repairs the saved lists and starts the
 * timed features, and Update drives the ticks. Rewards go to the wallet or to a fly-in, whose last
 * settings are kept for a repeat.
 */
#include "merge/ComposeGameController.h"

#include <algorithm>
#include <string>

#include "framework/AudioType.h"
#include "framework/ComAudio.h"
#include "framework/CompoundObjectPool.h"
#include "framework/PanelBase.h"
#include "framework/PanelManager.h"
#include "framework/SaveDataCom.h"
#include "framework/SaveManagerCom.h"
#include "framework/TableNumber.h"
#include "framework/Wallet.h"
#include "merge/BowsManager.h"
#include "merge/MoneyText.h"
#include "merge/SpacesManager.h"
#include "platform/core/Entity.h"
#include "platform/core/Time.h"
#include "platform/ui/UI.h"

namespace {

constexpr int kSpaceCount = 12;
constexpr int kMinAchievementTallies = 46;

// Only ever lengthens the list; entries already saved keep their values.
void PadTo(std::vector<int>& list, size_t size, int value) {
  if (list.size() < size) list.resize(size, value);
}

}  // namespace

void ComposeGameController::OnCreate() {
  instance = this;
  // Board managers look the context up in their own OnCreate, so one created before this line
  // would find none and stay unregistered.
  Publish(this, this);
  GunPrices::AttachTo(*this, *this);
  PlayerExperience::AttachTo(*this, *this);
  BoardBoosts::AttachTo(*this, *this);
  OfflinePay::AttachTo(*this, *this);
  RewardQueues::AttachTo(*this, *this);
  RankBadges::AttachTo(*this, *this);
  DropCoinsFrom(*this);
  CountWith(*this, *this);
  WaitFor(*this);

  PanelManager::PublishPanelList(PanelManager::ListOwner::ComposeGameController, this, &PanelList);
  // The callback looks the controller up on each call instead of capturing it, so after the scene
  // is gone it answers 0 and touches no dead object.
  SaveManagerCom::tutorialStep = [] {
    ComposeGameController* controller = Instance();
    return controller ? controller->NowStep : 0;
  };
  PanelBase::checkRankTask = [] {
    if (ComposeGameController* controller = Instance()) controller->CheckRankTask();
  };
}

void ComposeGameController::OnDestroy() {
  Withdraw(this);
  // Clears the pointer only if it is still this one, so a controller that has already taken over
  // stays in place.
  if (instance.get() == this) instance = nullptr;
}

void ComposeGameController::Start() {
  CompoundInterface::ObjectPool::Instance()->ClearAll();
  ComAudio* audio = ComAudio::Instance();
  if (audio) audio->effects.clear();
  PanelManager::Instance()->ClearAll();

  LoadGunSprites();
  // The tables have to be in before the lists are repaired, because their row counts set the list
  // lengths.
  LoadTables();
  GetMaxExp();
  RepairSaveLists();
  GetFreshDiscount();
  ComputeOfflineTime();
  CheckShowPetPanel();
  ResetMission();
  ResetDailyAD();
  StartSpeedTime();
  StartIncomeTime();
  CheckRankTask();
  CheckRank();
  OutWaitToAirDrop();

  if (audio) {
    audio->bgm = nullptr;
    audio->ChangeBgm(AudioType::BGM, true);
    audio->ChangeBgmVolume(1);
  }
}

void ComposeGameController::RepairSaveLists() {
  SaveDataCom& save = SaveDataCom::Instance();
  if (!save.AchievementNumList) save.AchievementNumList.emplace();
  // This minimum holds even when no tables are loaded.
  if (save.AchievementNumList->size() <= kMinAchievementTallies - 1)
    PadTo(*save.AchievementNumList, kMinAchievementTallies, 0);
  if (!save.AchievementGetList) save.AchievementGetList.emplace();
  if (!save.SpaceUseList) save.SpaceUseList.emplace();
  if (!save.RankRewardGetList) save.RankRewardGetList.emplace();
  if (!save.BeiList) save.BeiList.emplace();

  const size_t achievements = AchievementPool ? AchievementPool->achievementDatas.size() : 0;
  // A tally for every gun a merge can make, up to the last level, whatever the number of
  // achievement rows (an older save holds fewer).
  const size_t guns = bowsPool ? bowsPool->allBows.size() : static_cast<size_t>(kGunCount);
  // With 40 achievement rows and 50 guns the list gets 50 tallies, so GetGunNum has an entry for
  // each gun.
  PadTo(*save.AchievementNumList, std::max(achievements, guns), 0);
  PadTo(*save.AchievementGetList, achievements, 0);
  PadTo(*save.RankRewardGetList, RankRewardPool ? RankRewardPool->rankRewardDatas.size() : 0, 0);

  std::vector<int>& spaces = *save.SpaceUseList;
  if (spaces.size() < kSpaceCount) {
    // An empty list becomes 0 followed by eleven -1, while one with five entries keeps them and
    // gains seven -1. The 0 has to go in before the padding, or the first board would have no gun.
    if (spaces.empty()) spaces.push_back(0);  // a first board: one level-1 gun on space 0
    PadTo(spaces, kSpaceCount, -1);
  }
  if (save.BeiList->size() < kGunCount) save.BeiList->resize(kGunCount, 1.0);
}

void ComposeGameController::Update() {
  const double dt = qm::Time::Delta();
  CoinTick(dt, TotalMoney, nowBuyMoney);
  FreeGiftTick(dt);
  RedPointTick(dt);
  MissionDayTick();
}

void ComposeGameController::OnAppFocus(bool hasFocus) { FocusChanged(hasFocus); }

void ComposeGameController::AddCoins(double amount, std::string_view reason) {
  Wallet::Earn(Currency::Coins, amount, reason);
}

void ComposeGameController::AddDiamond(int amount, std::string_view reason) {
  // Zero and negative amounts go straight to the wallet, as there is nothing to fly in. A positive
  // amount takes the fly-in path, and it is recorded here only when a reason is given.
  if (amount <= 0) {
    Wallet::Earn(Currency::Diamonds, amount, reason);
    return;
  }
  if (!reason.empty()) Wallet::Record(Currency::Diamonds, amount, reason);
  FlyDiamonds(amount, false);
}

void ComposeGameController::PayOwedDiamonds(int amount) {
  if (amount > 0) FlyDiamonds(amount, true);
}

void ComposeGameController::FlyDiamonds(int amount, bool owed) {
  // The third value is capped at 10, so 25 diamonds give 10 and 4 give 4. The amount itself stays
  // whole.
  lastFlyIn_ = {0, amount, std::min(amount, 10), owed};
  ShowFlyIn(lastFlyIn_);
}

// Repeats the last fly-in with another isCoins value; amount, count and the owed flag stay as they
// were.
void ComposeGameController::ShowRewardFlyIn(int isCoins) {
  lastFlyIn_.isCoins = isCoins;
  ShowFlyIn(lastFlyIn_);
}

void ComposeGameController::ShowCoinGain(double coins) {
  if (!GoldAddText) return;
  GoldAddText->text = "+" + GetString(coins);
  GoldAddText->entity()->SetShown(true);
}

std::string ComposeGameController::GetString(double amount) { return MoneyText::Format(amount); }

double ComposeGameController::GetDouble(std::string_view text) { return MoneyText::Parse(text); }

// Only keeps the offer's data. The caller opens the popup afterwards, so the values are in place
// by then.
void ComposeGameController::OfferFreeLevelUp(int boughtId, int offeredId, qm::Entity* space, bool storeBuy) {
  LeftId = boughtId;
  RightId = offeredId;
  occuedSpace = space;
  isStoreBuy = storeBuy;
}

void ComposeGameController::Register(CompoundInterface::SpacesManager* spaces) { spacesManager = spaces; }

void ComposeGameController::Register(CompoundInterface::BowsManager* bows) { bowsManager = bows; }

// Sets fixed values, except for the experience, which grows by 1000 with each call.
void ComposeGameController::testBtn() {
  SaveDataCom& save = SaveDataCom::Instance();
  save.MaxGunLevel = 50;
  Wallet::SetBalance(Currency::Diamonds, 10000);
  save.RotateTimes = 3;
  save.PlayerExp += 1000;
}

void ComposeGameController::ChangeLevel(const std::string& level) {
  // Text that is no number leaves the level unchanged.
  if (auto n = TableNumber::ParseInt(level)) SaveDataCom::Instance().NowLevel = *n;
}
