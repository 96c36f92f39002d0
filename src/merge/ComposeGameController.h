// The merge screen's controller. Each concern of it is a class of its own, and this
// component carries them all: the tables, the gun prices and pictures, the effects, the
// player's experience, the boosts and the coin tick, offline income, the reward queues, the
// day resets and the commander badges. It holds what the board, the HUD and the panels
// share, the money faces that go through the wallet, and it answers the board. One per
// merge scene; it is created and started before the board and the HUD.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/FlyInReward.h"
#include "merge/BoardBoosts.h"
#include "merge/BoardContext.h"
#include "merge/DailyResets.h"
#include "merge/GunArt.h"
#include "merge/GunPrices.h"
#include "merge/MergeEffects.h"
#include "merge/MergeTables.h"
#include "merge/OfflinePay.h"
#include "merge/PlayerExperience.h"
#include "merge/RankBadges.h"
#include "merge/RewardQueues.h"
#include "platform/core/Assets.h"
#include "platform/core/Script.h"

namespace qm {
class Entity;
class Image;
class Text;
class Transform;
}  // namespace qm

class ComposeUIManager;

class ComposeGameController : public qm::Script,
                              public MergeTables,
                              public GunPrices,
                              public GunArt,
                              public MergeEffects,
                              public PlayerExperience,
                              public BoardBoosts,
                              public OfflinePay,
                              public RewardQueues,
                              public DailyResets,
                              public RankBadges,
                              public BoardContext {
 public:
  // The controller of the running merge scene, or null.
  static ComposeGameController* Instance() { return instance.get(); }

  qm::Handle<ComposeUIManager> UIInstance;  // the HUD on "Canvas/Compose"; it hands itself over
  std::vector<qm::Template> PanelList;        // the scene's panel templates
  qm::Handle<qm::Image> recyleButtonImage;

  double TotalMoney = 0;   // coins per second of the whole board
  double nowBuyMoney = 0;  // the current quick-buy price
  int NowStep = 1;         // merge-tutorial step (AdvanceTutorialStep)

  // The free level-up offer in progress (OfferFreeLevelUp).
  int LeftId = 0;   // the bought gun
  int RightId = 0;  // the offered gun
  qm::Handle<qm::Entity> occuedSpace;
  bool isStoreBuy = false;

  // The prize banner's prize.
  int lastReward = 0;
  bool isReward = false;
  std::vector<qm::Sprite> RewardIconList;

  // Targets and labels of the reward fly-in and of coin payouts.
  qm::Handle<qm::Transform> coinsImage;
  qm::Handle<qm::Transform> diamondImage;
  qm::Handle<qm::Text> GoldAddText;
  qm::Handle<qm::Text> DiamondAddText;

  void OnCreate() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void OnAppFocus(bool hasFocus) override;

  // The merge tutorial goes on to its next step.
  void AdvanceTutorialStep() override { ++NowStep; }
  void OfferFreeLevelUp(int boughtId, int offeredId, qm::Entity* space, bool storeBuy) override;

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

  // Developer handlers.
  void testBtn();
  void ChangeLevel(const std::string& level);

  // What the board asks (BoardContext).
  void Register(CompoundInterface::SpacesManager* spaces) override;
  void Register(CompoundInterface::BowsManager* bows) override;
  [[nodiscard]] CompoundInterface::SpacesManager* Spaces() const override { return spacesManager.get(); }
  [[nodiscard]] CompoundInterface::BowsManager* Bows() const override { return bowsManager.get(); }
  [[nodiscard]] const MergeTables& Tables() const override { return *this; }
  [[nodiscard]] const GunArt& Art() const override { return *this; }
  [[nodiscard]] MergeEffects& Effects() override { return *this; }
  [[nodiscard]] PlayerExperience& Experience() override { return *this; }
  [[nodiscard]] int TutorialStep() const override { return NowStep; }
  [[nodiscard]] qm::Image* RecycleButton() const override { return recyleButtonImage.get(); }

 private:
  static inline qm::Handle<ComposeGameController> instance;

  void RepairSaveLists();
  // Opens the diamond fly-in for `amount` (positive), owed by the save or not.
  void FlyDiamonds(int amount, bool owed);

  FlyInReward lastFlyIn_;  // the last request handed to the fly-in
};
