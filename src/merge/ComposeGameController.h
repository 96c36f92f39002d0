// The merge screen's controller: loads the board's tables, repairs the player record's
// board lists, pays the coins per second, turns amounts into money texts and back, and
// holds what the board, the HUD and the panels share. One per merge scene; it is created
// and started before the board and the HUD.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/AchievementPool.h"
#include "framework/AirDropPool.h"
#include "framework/BowsPool.h"
#include "framework/BuffCardPool.h"
#include "framework/DailyADPool.h"
#include "framework/DailyMissionPool.h"
#include "framework/FreeGiftPool.h"
#include "framework/FlyInReward.h"
#include "framework/FreeLevelUpPool.h"
#include "framework/LuckyWheelPool.h"
#include "framework/OfflineIncomePool.h"
#include "framework/PlayerLevelData.h"
#include "framework/QuickBuyPool.h"
#include "framework/RankRewardPool.h"
#include "framework/RankTaskPool.h"
#include "framework/SignInPool.h"
#include "framework/TimeItemPool.h"
#include "platform/DateTime.h"
#include "platform/Script.h"
#include "platform/Assets.h"

namespace qm {
class Entity;
class Image;
class Particles;
class Text;
class Transform;
}  // namespace qm

namespace CompoundInterface {
class BowsManager;
class SpacesManager;
}  // namespace CompoundInterface

class ComposeUIManager;

class ComposeGameController : public qm::Script {
 public:
  static constexpr const char* kTableFolder = "ComResources/Data/";
  static constexpr const char* kGunSpriteFolder = "ComResources/Gun/";

  // The controller of the running merge scene, or null.
  static ComposeGameController* Instance() { return instance.get(); }

  // Tables; a missing or damaged asset leaves its table unset.
  std::shared_ptr<const CompoundInterface::BowsPool> bowsPool;
  std::shared_ptr<const CompoundInterface::SignInPool> SignInPool;
  std::shared_ptr<const CompoundInterface::AirDropPool> AirDropPool;
  std::shared_ptr<const CompoundInterface::FreeGiftPool> FreeGiftPool;
  std::shared_ptr<const CompoundInterface::BuffCardPool> BuffCardPool;
  std::shared_ptr<const CompoundInterface::QuickBuyPool> QuickBuyPool;
  std::shared_ptr<const CompoundInterface::TimeItemPool> TimeItemPool;
  std::shared_ptr<const CompoundInterface::LuckyWheelPool> LuckyWheelPool;
  std::shared_ptr<const CompoundInterface::FreeLevelUpPool> FreeLevelUpPool;
  std::shared_ptr<const CompoundInterface::AchievementPool> AchievementPool;
  std::shared_ptr<const CompoundInterface::PlayerLevelData> PlayerLevelData;
  std::shared_ptr<const CompoundInterface::DailyMissionPool> DailyMissionPool;
  std::shared_ptr<const CompoundInterface::OfflineIncomePool> OfflineIncomePool;
  std::shared_ptr<const CompoundInterface::RankRewardPool> RankRewardPool;
  std::shared_ptr<const CompoundInterface::RankTaskPool> RankTaskPool;
  std::shared_ptr<const CompoundInterface::DailyADPool> DailyADPool;

  // The board; each sets itself when it is created.
  qm::Handle<CompoundInterface::SpacesManager> spacesManager;
  qm::Handle<CompoundInterface::BowsManager> bowsManager;
  qm::Handle<ComposeUIManager> UIInstance;  // the HUD on "Canvas/Compose"

  std::vector<CompoundInterface::BuffCard> card1List;  // income cards, in table order
  std::vector<qm::Sprite> Sprite_Gun;                  // picture of gun ID i
  std::vector<qm::Sprite> GunLevelMask;                // the five level-band frames (scene-set)
  std::vector<qm::Prefab> PanelList;                   // the scene's panel templates
  qm::Handle<qm::Image> recyleButtonImage;

  double TotalMoney = 0;   // coins per second of the whole board
  double nowBuyMoney = 0;  // the current quick-buy price
  float Discount = 1;      // price factor of the discount card
  int NowStep = 1;         // merge-tutorial step (AdvanceTutorialStep)
  int NowMaxExp = 0;       // experience needed for the next player level
  float FreshAirDropTime = 60;

  // The free level-up offer in progress (OfferFreeLevelUp).
  int LeftId = 0;   // the bought gun
  int RightId = 0;  // the offered gun
  qm::Handle<qm::Entity> occuedSpace;
  bool isStoreBuy = false;

  int lastReward = 0;
  bool isReward = false;
  std::vector<qm::Sprite> RewardIconList;

  qm::Handle<qm::Transform> coinsImage;
  qm::Handle<qm::Transform> diamondImage;
  qm::Handle<qm::Text> GoldAddText;
  qm::Handle<qm::Text> DiamondAddText;
  qm::Handle<qm::Entity> ParticlePool;   // parent of pooled particles
  qm::Handle<qm::Entity> WaitToDesPool;  // holds a gun during its merge wait

  qm::Prefab ComposeParticle;
  qm::Prefab OpenBoxParticle;
  qm::Prefab RecoverParticle;
  qm::Prefab DropCoinsParticle;
  qm::Prefab PlayerLevelUpParticle1;
  qm::Prefab PlayerLevelUpParticle2;
  qm::Prefab PlayerLevelUpParticle3;

  double offlineMoney = 0;
  // The leave time whose absence this controller paid as offline income, if it did.
  std::optional<qm::DateTime> offlinePaidFrom;
  bool is_show_offline = false;
  bool isFirst = false;
  bool gun1 = false;
  bool gun4 = false;
  bool gun5 = false;
  bool gunBought = false;  // the waiting bought guns are being delivered
  qm::RoutineHandle SuperRewardC;

  void OnCreate() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  // Lost: the leave time. Regained: offline income again, unless the offline popup is up.
  void OnAppFocus(bool hasFocus) override;

  // The merge tutorial goes on to its next step.
  void AdvanceTutorialStep() { ++NowStep; }
  // A free level-up offer after a purchase: the bought gun, the gun offered instead, the
  // space kept for either, and whether the purchase came from the shop.
  void OfferFreeLevelUp(int boughtId, int offeredId, qm::Entity* space, bool storeBuy);

  // Coins, added at once through the wallet: `amount` may be negative (the buyer checks the
  // balance first); a reason writes the earning record.
  void AddCoins(double amount, std::string_view reason = {});
  // Amounts of 0 or less apply at once; a positive amount goes through the reward fly-in.
  // A reason writes the earning record.
  void AddDiamond(int amount, std::string_view reason = {});
  // Diamonds the save owes (NeedSendDiamondNum) through the fly-in: each share leaves the
  // debt as it reaches the balance. Nothing for 0 or less.
  void PayOwedDiamonds(int amount);
  // The fly-in of `isCoins` (1 coins, paid by the caller); any other value flies the last
  // diamond request again. A fly-in still running queues it, so the panel stands once.
  void ShowRewardFlyIn(int isCoins);

  // The "+N" label beside the HUD's coin read-out (GoldAddText), shown with `coins`.
  void ShowCoinGain(double coins);

  // Money text: two decimals and a suffix by powers of 1000 (K, M, B, T, P, E, Z, Y).
  static std::string GetString(double amount);
  // A money text back to its number ("." is the decimal mark); 0 for a text that is no number.
  static double GetDouble(std::string_view text);

  // The gun table's row of gun `id`, or null (no table, or no such gun).
  [[nodiscard]] const CompoundInterface::Bow* GunRow(int id) const { return bowsPool ? bowsPool->Row(id) : nullptr; }
  // Coin price of a gun: table price × its price growth × the discount.
  double GunCoinPrice(int id) const;
  // A coin purchase of gun `id` makes the next one dearer: its price growth (BeiList) times
  // the row's planePriceCoefficient.
  void RaiseGunPrice(int id);
  // The discount card in force: the first discount card whose name holds the digits of
  // min(Card2Level - 1, 7); null while no discount card is bought.
  [[nodiscard]] const CompoundInterface::BuffCard* DiscountCard() const;
  void GetFreshDiscount();
  // The level-band frame of a gun ID.
  qm::Sprite GetGunLevelMask(int id) const;
  static int GetImageId(int index, bool isModel) { return isModel ? index + 1 : index; }
  // A pooled particle under `ParticlePool` at `position`, activated; null without a template.
  qm::Particles* CloneParToPlay(const std::string& key, const qm::Prefab& prefab, float lifetime,
                                     qm::Vec3 position);

  // Experience and player level.
  void AddExp(int exp);
  void GetMaxExp();

  // Boosts: the speed-up doubles the coin ticks, the income boost multiplies the income by 5.
  // Both count their seconds down in the player record; a start uses one second at once.
  void ChangeSpeed(float value);
  void StartSpeedTime();
  void StopSpeedTime();
  void StartIncomeTime();
  void StopIncomeTime();
  // `seconds` more of the income boost (income × 5), started now; the read-outs follow
  // (FreshIncome, FreshRevenue).
  void GrantIncomeBoost(float seconds);
  // `seconds` more of the speed-up (two coin ticks a second), started now; the HUD's
  // countdown follows (FreshSpeedTime).
  void GrantSpeedUp(float seconds);
  // Shows or hides the falling coins of a running income boost.
  void PlayDropJinbi(bool on);
  // Coins per second of the board with the income card, without the income boost.
  double FreshRevenue() const;
  // Offline income since the leave time (pushed to the offline popup) and, on the first
  // return of the run after more than 300 s, gift boxes on the free spaces.
  void ComputeOfflineTime();

  // Reward queues: each delivers its pending boxes one at a time when a space is free.
  void Add4Guns();
  void Add5Guns();
  void AddFreeGuns();
  // A bought gun that found the board full: it waits, kept for the run, and comes as a
  // bought box when a space is free and no super reward is due.
  void QueueBoughtGun(int id);
  void AddBoughtGuns();
  // Waits for a due super reward and puts the winged box on the board. Without one due, a
  // super reward becomes due after 100 s of play past the tutorial (and the game manager's
  // cooldown).
  void SuperReward();
  qm::Entity* CreateSuperBox();
  // (Re)starts the air-drop countdown from FreshAirDropTime.
  void OutWaitToAirDrop();

  // The board's free spaces in child order (none without a board).
  std::vector<qm::Transform*> FreeSpaces() const;
  // Whether the board has a free space (cheap while the board does not change).
  bool HasFreeSpace() const;

  void CheckShowPetPanel();
  // The daily tasks start again once their reward was taken on an earlier calendar day.
  void ResetMission();
  void ResetDailyAD();
  // The commander task's phase (0 none, 1 offer, 2 reward waits, 3 running) to the HUD.
  void CheckRankTask();
  // The rank badge of the highest rank reached and the red dot of an unclaimed rank.
  void CheckRank();
  // The task row of `id` (1 to 8), or null.
  [[nodiscard]] const CompoundInterface::RankTaskData* RankTaskRow(int id) const;

  // Developer handlers.
  void testBtn();
  void ChangeLevel(const std::string& level);

 private:
  static inline qm::Handle<ComposeGameController> instance;

  void LoadTables();
  void RepairSaveLists();
  // Opens the diamond fly-in for `amount` (positive), owed by the save or not.
  void FlyDiamonds(int amount, bool owed);
  FlyInReward lastFlyIn_;  // the last request handed to the fly-in
  void CoinTick(double dt);
  void FreeGiftTick(double dt);
  void RedPointTick(double dt);
  // Runs the daily-task reset when the calendar day changes while the scene runs.
  void MissionDayTick();
  qm::Routine waitShowPlayerLevelPanel();
  qm::Routine ShowTime();
  qm::Routine IncomeUpdate();
  qm::Routine CheckOfflineGun();
  qm::Routine waitToAdd4Guns();
  qm::Routine waitToAdd5Guns();
  qm::Routine waittogivefree();
  qm::Routine waitToAddBoughtGuns();
  qm::Routine waitSuperReward();
  qm::Routine waitToAirDrop();
  bool SuperRewardDue() const;
  qm::Entity* TakeRandomFreeSpace();
  void FindHud();

  qm::Handle<qm::Entity> dropCoins_;  // the falling coins, made on first use

  double AddMoneytime = 0;
  double FreeGiftTime = 0;
  double redPointTime = 30;
  bool isOpenRed = false;
  int missionDay_ = -1;  // year × 1000 + day of the year of the last reset check
};
