#include "merge/ComposeGameController.h"

#include <algorithm>
#include <string>

#include "framework/AudioType.h"
#include "framework/ComAudio.h"
#include "framework/ComEventCenter.h"
#include "framework/ComPanelType.h"
#include "framework/CompoundObjectPool.h"
#include "framework/LanguageManager.h"
#include "framework/PanelBase.h"
#include "framework/PanelManager.h"
#include "framework/SaveDataCom.h"
#include "framework/SaveManagerCom.h"
#include "framework/TableLoader.h"
#include "framework/TableNumber.h"
#include "framework/Wallet.h"
#include "merge/CalendarDay.h"
#include "merge/ComposeUIManager.h"
#include "merge/MoneyText.h"
#include "merge/SpacesManager.h"
#include "platform/DateTime.h"
#include "platform/Entity.h"
#include "platform/Particles.h"
#include "platform/Time.h"
#include "platform/UI.h"
#include "services/AppLogManager.h"
#include "services/AppLogRecords.h"
#include "services/LogServerManager.h"

using namespace CompoundInterface;
using qm::Entity;

namespace {

constexpr int kGunCount = 50;
constexpr int kSpaceCount = 12;
constexpr int kMinAchievementTallies = 46;
constexpr int kTopPlayerLevel = 40;
constexpr double kFreeGiftSeconds = 20;
constexpr double kRedPointSeconds = 30;

template <class Table>
std::shared_ptr<const Table> LoadTable(const char* name) {
  std::string path = std::string(ComposeGameController::kTableFolder) + name;
  if (LanguageManager::isChineseVersion) path += "zh";
  std::optional<Table> table = TableLoader::TryLoad<Table>(path);
  if (!table) return nullptr;
  return std::make_shared<const Table>(std::move(*table));
}

void PadTo(std::vector<int>& list, size_t size, int value) {
  if (list.size() < size) list.resize(size, value);
}

}  // namespace

void ComposeGameController::OnCreate() {
  instance = this;
  PanelManager::PublishPanelList(PanelManager::ListOwner::ComposeGameController, this, &PanelList);
  SaveManagerCom::tutorialStep = [] {
    ComposeGameController* controller = Instance();
    return controller ? controller->NowStep : 0;
  };
  PanelBase::checkRankTask = [] {
    if (ComposeGameController* controller = Instance()) controller->CheckRankTask();
  };
}

void ComposeGameController::OnDestroy() {
  if (instance.get() == this) instance = nullptr;
}

void ComposeGameController::Start() {
  FindHud();
  CompoundInterface::ObjectPool::Instance()->ClearAll();
  ComAudio* audio = ComAudio::Instance();
  if (audio) audio->effects.clear();
  PanelManager::Instance()->ClearAll();

  Sprite_Gun.clear();
  for (int level = 1; level <= kGunCount; ++level)
    Sprite_Gun.push_back(qm::Assets::LoadSprite(kGunSpriteFolder + std::to_string(level)));

  LoadTables();
  card1List.clear();
  if (BuffCardPool)
    for (const BuffCard& card : BuffCardPool->allCards)
      if (card.card1 == 1) card1List.push_back(card);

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

void ComposeGameController::FindHud() {
  Entity* hud = Entity::Find("Canvas/Compose");
  UIInstance = hud ? hud->GetComponent<ComposeUIManager>() : nullptr;
}

void ComposeGameController::LoadTables() {
  bowsPool = LoadTable<BowsPool>("BowsPool");
  SignInPool = LoadTable<CompoundInterface::SignInPool>("SignInPool");
  AirDropPool = LoadTable<CompoundInterface::AirDropPool>("AirDropPool");
  FreeGiftPool = LoadTable<CompoundInterface::FreeGiftPool>("FreeGiftPool");
  BuffCardPool = LoadTable<CompoundInterface::BuffCardPool>("BuffCardPool");
  QuickBuyPool = LoadTable<CompoundInterface::QuickBuyPool>("QuickBuyPool");
  TimeItemPool = LoadTable<CompoundInterface::TimeItemPool>("TimeItemPool");
  LuckyWheelPool = LoadTable<CompoundInterface::LuckyWheelPool>("LuckyWheelPool");
  AchievementPool = LoadTable<CompoundInterface::AchievementPool>("AchievementPool");
  FreeLevelUpPool = LoadTable<CompoundInterface::FreeLevelUpPool>("FreeLevelUpPool");
  PlayerLevelData = LoadTable<CompoundInterface::PlayerLevelData>("PlayerLevelData");
  DailyMissionPool = LoadTable<CompoundInterface::DailyMissionPool>("DailyMissionPool");
  OfflineIncomePool = LoadTable<CompoundInterface::OfflineIncomePool>("OfflineIncomePool");
  DailyADPool = LoadTable<CompoundInterface::DailyADPool>("DailyADPool");
  RankRewardPool = LoadTable<CompoundInterface::RankRewardPool>("RankRewardPool");
  RankTaskPool = LoadTable<CompoundInterface::RankTaskPool>("RankTaskPool");
}

void ComposeGameController::RepairSaveLists() {
  SaveDataCom& save = SaveDataCom::Instance();
  if (!save.AchievementNumList) save.AchievementNumList.emplace();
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
  PadTo(*save.AchievementNumList, std::max(achievements, guns), 0);
  PadTo(*save.AchievementGetList, achievements, 0);
  PadTo(*save.RankRewardGetList, RankRewardPool ? RankRewardPool->rankRewardDatas.size() : 0, 0);

  std::vector<int>& spaces = *save.SpaceUseList;
  if (spaces.size() < kSpaceCount) {
    if (spaces.empty()) spaces.push_back(0);  // a first board: one level-1 gun on space 0
    PadTo(spaces, kSpaceCount, -1);
  }
  if (save.BeiList->size() < kGunCount) save.BeiList->resize(kGunCount, 1.0);
}

void ComposeGameController::Update() {
  const double dt = qm::Time::Delta();
  CoinTick(dt);
  FreeGiftTick(dt);
  RedPointTick(dt);
  MissionDayTick();
}

// The period's remainder is kept, so the coins paid per minute are 60 × the rate shown.
void ComposeGameController::CoinTick(double dt) {
  SaveDataCom& save = SaveDataCom::Instance();
  AddMoneytime += dt;
  if (save.speed <= 0) return;
  const double period = 1.0 / save.speed;
  if (AddMoneytime < period) return;
  AddCoins(TotalMoney);
  AddMoneytime -= period;
  ComEventCenter::Broadcast(ComEventTypeEnum::ChangeBuyButtonSprite, save.CoinsNum >= nowBuyMoney);
}

void ComposeGameController::FreeGiftTick(double dt) {
  SaveDataCom& save = SaveDataCom::Instance();
  if (save.MaxGunLevel <= 3) return;
  FreeGiftTime += dt;
  if (FreeGiftTime < kFreeGiftSeconds) return;
  if (HasFreeSpace() && save.HaveComputeEnterGame) AddFreeGuns();
  FreeGiftTime = 0;
}

void ComposeGameController::RedPointTick(double dt) {
  if (isOpenRed) return;
  redPointTime += dt;
  if (redPointTime < kRedPointSeconds) return;
  redPointTime = 0;
  if (!IsNewCalendarDay(SaveDataCom::Instance().LastSignInDay, qm::DateTime::Now())) return;
  isOpenRed = true;
  ComEventCenter::Broadcast(ComEventTypeEnum::setRedPoint, true);
}

void ComposeGameController::AddCoins(double amount, std::string_view reason) {
  Wallet::Earn(Currency::Coins, amount, reason);
}

void ComposeGameController::AddDiamond(int amount, std::string_view reason) {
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
  lastFlyIn_ = {0, amount, std::min(amount, 10), owed};
  ShowFlyIn(lastFlyIn_);
}

void ComposeGameController::ShowRewardFlyIn(int isCoins) {
  lastFlyIn_.isCoins = isCoins;
  ShowFlyIn(lastFlyIn_);
}

void ComposeGameController::ShowCoinGain(double coins) {
  if (!GoldAddText) return;
  GoldAddText->text = "+" + GetString(coins);
  GoldAddText->entity()->SetActive(true);
}

std::string ComposeGameController::GetString(double amount) { return MoneyText::Format(amount); }

double ComposeGameController::GetDouble(std::string_view text) { return MoneyText::Parse(text); }

void ComposeGameController::OfferFreeLevelUp(int boughtId, int offeredId, qm::Entity* space, bool storeBuy) {
  LeftId = boughtId;
  RightId = offeredId;
  occuedSpace = space;
  isStoreBuy = storeBuy;
}

double ComposeGameController::GunCoinPrice(int id) const {
  const CompoundInterface::Bow* row = GunRow(id);
  if (!row) return 0;
  const auto& bei = SaveDataCom::Instance().BeiList;
  const double growth = bei && id < static_cast<int>(bei->size()) ? (*bei)[static_cast<size_t>(id)] : 1.0;
  return GetDouble(row->planePrice) * growth * Discount;
}

void ComposeGameController::RaiseGunPrice(int id) {
  auto& bei = SaveDataCom::Instance().BeiList;
  if (const CompoundInterface::Bow* row = GunRow(id); row && bei && id >= 0 && id < static_cast<int>(bei->size()))
    (*bei)[static_cast<size_t>(id)] *= row->planePriceCoefficient;
}

const BuffCard* ComposeGameController::DiscountCard() const {
  const int level = SaveDataCom::Instance().Card2Level;
  if (level == 1 || !BuffCardPool) return nullptr;
  const std::string key = std::to_string(std::min(level - 1, 7));
  for (const BuffCard& card : BuffCardPool->allCards)
    if (card.card1 == 2 && card.name.find(key) != std::string::npos) return &card;
  return nullptr;
}

void ComposeGameController::GetFreshDiscount() {
  if (const BuffCard* card = DiscountCard()) Discount = 1.0f - 0.01f * card->discount;
}

qm::Sprite ComposeGameController::GetGunLevelMask(int id) const {
  int band = 4;
  if (id <= 5)
    band = 0;
  else if (id <= 19)
    band = 1;
  else if (id <= 35)
    band = 2;
  else if (id <= 44)
    band = 3;
  if (band >= static_cast<int>(GunLevelMask.size())) return {};
  return GunLevelMask[static_cast<size_t>(band)];
}

qm::Particles* ComposeGameController::CloneParToPlay(const std::string& key, const qm::Prefab& prefab,
                                                          float lifetime, qm::Vec3 position) {
  if (!prefab.valid() || !ParticlePool) return nullptr;
  qm::Transform* pool = ParticlePool->transform();
  Entity* copy = CompoundInterface::ObjectPool::Instance()->CreateObject(key, prefab, pool, lifetime);
  if (!copy) return nullptr;
  if (copy->transform()->parent() != pool) copy->transform()->SetParent(pool, false);
  copy->transform()->SetPosition(position);
  copy->SetActive(true);
  return copy->GetComponent<qm::Particles>();
}

void ComposeGameController::GetMaxExp() {
  SaveDataCom& save = SaveDataCom::Instance();
  NowMaxExp = 0;
  if (PlayerLevelData)
    for (const PlayerLevelInfo& row : PlayerLevelData->playerLevelDatas)
      if (row.playerLevel == save.PlayerLevel) {
        NowMaxExp = row.levelUpEXP;
        break;
      }
  const float fraction = NowMaxExp > 0 ? static_cast<float>(save.PlayerExp) / static_cast<float>(NowMaxExp) : 0.0f;
  ComEventCenter::Broadcast(ComEventTypeEnum::FreshExp, fraction, true);
}

void ComposeGameController::AddExp(int exp) {
  SaveDataCom& save = SaveDataCom::Instance();
  save.PlayerExp += exp;
  if (save.PlayerExp < NowMaxExp) {
    const float fraction = NowMaxExp > 0 ? static_cast<float>(save.PlayerExp) / static_cast<float>(NowMaxExp) : 0.0f;
    ComEventCenter::Broadcast(ComEventTypeEnum::FreshExp, fraction, false);
    return;
  }
  if (save.PlayerLevel >= kTopPlayerLevel) return;
  if (AppLogManager* log = AppLogManager::Instance()) {
    gt_levelup record;
    record.get_exp = exp;
    record.method = "人物升级";
    record.aflev = save.PlayerLevel + 1;
    log->CallAppLog(record);
  }
  save.PlayerExp -= NowMaxExp;
  save.PlayerLevel += 1;
  StartRoutine(waitShowPlayerLevelPanel());
  if (LogServerManager* log = LogServerManager::Instance()) log->LogLevelUp(std::to_string(save.PlayerLevel));
  GetMaxExp();
}

qm::Routine ComposeGameController::waitShowPlayerLevelPanel() {
  co_await qm::WaitFrameEnd();
  co_await qm::WaitUntil([] { return PanelManager::Instance()->GetPopPeek() == nullptr; });
  PanelManager::Instance()->PushPanel(ComPanelType::PlayerLevelPanel);
}


void ComposeGameController::testBtn() {
  SaveDataCom& save = SaveDataCom::Instance();
  save.MaxGunLevel = 50;
  Wallet::SetBalance(Currency::Diamonds, 10000);
  save.RotateTimes = 3;
  save.PlayerExp += 1000;
}

void ComposeGameController::ChangeLevel(const std::string& level) {
  if (auto n = TableNumber::ParseInt(level)) SaveDataCom::Instance().NowLevel = *n;
}
