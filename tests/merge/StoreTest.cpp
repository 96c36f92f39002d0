// The shop played through the driver from prepared save files: gun purchases for coins,
// diamonds and a video, a full board, the prices it shows, the card chains and the discount.
#include <gtest/gtest.h>

#include <cmath>

#include "framework/ComEventCenter.h"
#include "merge/popups/StorePanel.h"
#include "panels/PopupFixture.h"
#include "framework/LoadSceneManager.h"
#include "platform/ui/UI.h"

using qmtest::PopupTest;

namespace {

class StoreTest : public PopupTest {
 protected:
  static constexpr const char* kKind = "StorePanel";
  static constexpr const char* kShop = "Canvas/Compose/UI/BottomButtonBar/btn_Shop";

  // Best gun 10 (the quick-buy row: diamonds 8, coins 7 to 3, a video for 6) on a board with
  // `guns` and plenty of both currencies.
  SaveDataCom ShopRecord(std::vector<int> guns = {9, 8}) {
    SaveDataCom r = Record(std::move(guns));
    r.SpaceUseList->resize(12, -1);
    r.CoinsNum = 1e9;
    r.DiamondNum = 100;
    return r;
  }
  void OpenShop() {
    Drive(std::string("tap ") + kShop);
    StepSeconds(0.3);
    ASSERT_EQ(Stack(), std::vector<std::string>{kKind});
  }
  // Game time stands still (no coin tick between two readings of the balance).
  static void Freeze(bool on) { qm::Time::SetScale(on ? 0.0f : 1.0f); }
  StorePanel& Shop() { return *qm::Ensure(Panel<StorePanel>(ComPanelType::StorePanel), "no shop"); }
  static std::string Row(int id, const std::string& part) {
    return InPopup(kKind, "WeaponPanel/weaponContent/" + std::to_string(id) + "/" + part);
  }
  std::string Price(int id) { return Text(Row(id, "BuyButton/CoinsImage/BuyMoneyText")); }
  // A press where the object is drawn (the card rows share their names).
  void TapOn(qm::Entity* go) {
    const qm::Vec2 c = go->uiTransform()->worldRect().center();
    const std::string at = std::to_string(c.x) + " " + std::to_string(c.y);
    Drive("touch 0 Began " + at);
    Drive("touch 0 Ended " + at);
  }
  // The next purchase makes no free level-up offer: after the space draw over the free
  // spaces, the roll comes out above every chance of the table.
  void NoOffer() {
    const int free = static_cast<int>(Controller().FreeSpaces().size());
    for (uint64_t seed = 1;; ++seed) {
      qm::Random::Seed(seed);
      qm::Random::Range(0, free);
      if (qm::Random::value() < 0.99f) continue;
      qm::Random::Seed(seed);
      return;
    }
  }
  double GunPrice(int id) { return Controller().GunCoinPrice(id); }

  // The card rows in list order, by card name.
  std::vector<std::string> CardOrder() {
    std::vector<std::string> out;
    for (qm::Transform* row : Shop().privilegeContent->children()) out.push_back(CardText(row->entity(), "ItemName"));
    return out;
  }
  qm::Entity* CardRow(const std::string& name) {
    for (qm::Transform* row : Shop().privilegeContent->children())
      if (CardText(row->entity(), "ItemName") == name) return row->entity();
    ADD_FAILURE() << "no card " << name;
    return nullptr;
  }
  static std::string CardText(qm::Entity* row, const char* part) {
    return row->transform()->Find(part)->entity()->Get<qm::Text>()->text;
  }
  static bool CardShows(qm::Entity* row, const char* part) { return row->transform()->Find(part)->entity()->shownSelf(); }
  // The cards that can be bought now.
  std::vector<std::string> Buyable() {
    std::vector<std::string> out;
    for (qm::Transform* row : Shop().privilegeContent->children())
      if (CardShows(row->entity(), "BuyButton") && !CardShows(row->entity(), "CantBuy"))
        out.push_back(CardText(row->entity(), "ItemName"));
    return out;
  }
  void OpenCards() {
    OpenShop();
    Drive("tap " + InPopup(kKind, "btn_Privilege"));
    ASSERT_TRUE(Active(InPopup(kKind, "PrivilegePanel")));
  }
  void BuyCard(const std::string& name) { TapOn(CardRow(name)->transform()->Find("BuyButton")->entity()); }
  double Bei(int id) { return (*Save().BeiList)[static_cast<size_t>(id)]; }
};

TEST_F(StoreTest, BuyingAGunForCoinsTwiceRaisesItsPriceEachTimeAndDropsABoxEachTime) {
  StartHud(ShopRecord());
  OpenShop();
  const int id = 6;  // level 7, the best coin level
  const float growth = Controller().bowsPool->allBows[id].planePriceCoefficient;
  Freeze(true);
  for (int purchase = 1; purchase <= 2; ++purchase) {
    const double coins = Save().CoinsNum, price = GunPrice(id);
    EXPECT_EQ(Price(id), ComposeGameController::GetString(price)) << purchase;
    NoOffer();
    Drive("tap " + Row(id, "BuyButton"));
    EXPECT_DOUBLE_EQ(Save().CoinsNum, coins - price) << purchase;
    EXPECT_NEAR(Bei(id), std::pow(growth, purchase), 1e-9) << purchase;
    EXPECT_EQ(Price(id), ComposeGameController::GetString(price * growth)) << purchase;
    EXPECT_EQ(Boxes().size(), static_cast<size_t>(purchase));
  }
  EXPECT_EQ(Stack(), std::vector<std::string>{kKind});
  Freeze(false);
  // The boxes open into two level-7 guns, saved with the raised price factor.
  StepSeconds(8.5);
  int sevens = 0;
  for (const auto& [space, gun] : Board()) sevens += gun == "6";
  EXPECT_EQ(sevens, 2);
  const nlohmann::json file = SavedFile();
  EXPECT_NEAR(file["BeiList"][id].get<double>(), growth * growth, 1e-6);
}

TEST_F(StoreTest, DiamondsBuyTheDiamondGunAtItsFixedPriceOrTheTipSaysMoreAreNeeded) {
  StartHud(ShopRecord());
  OpenShop();
  const int id = 7;  // level 8
  const int price = Controller().bowsPool->allBows[id].diamondPrice;
  EXPECT_EQ(Text(Row(id, "BuyButton/DiamondImage/BuyDiamondText")), std::to_string(price));
  Drive("tap " + Row(id, "BuyButton"));
  EXPECT_EQ(Save().DiamondNum, 100 - price);
  EXPECT_EQ(Text("text_Diamond"), std::to_string(100 - price));
  EXPECT_EQ(Boxes().size(), 1u);
  EXPECT_DOUBLE_EQ(Bei(id), 1);
  Save().DiamondNum = price - 1;
  Drive("tap " + Row(id, "BuyButton"));
  EXPECT_EQ(Save().DiamondNum, price - 1);
  EXPECT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Text(kTip), "Need more diamond");
}

TEST_F(StoreTest, TheFreeRowGivesAGunForEveryVideoWatched) {
  StartHud(ShopRecord());
  OpenShop();
  const int id = 5;  // level 6, the video level
  ASSERT_TRUE(Active(Row(id, "BuyButton/FreeImage")));
  for (int video = 1; video <= 2; ++video) {
    Drive("tap " + Row(id, "BuyButton"));
    NoOffer();
    FinishVideo();
    EXPECT_EQ(Boxes().size(), static_cast<size_t>(video));
    ComEventCenter::Broadcast(ComEventTypeEnum::VideoStoreSend);  // an answer nobody asked for
    EXPECT_EQ(Boxes().size(), static_cast<size_t>(video));
  }
  EXPECT_DOUBLE_EQ(Save().CoinsNum, 1e9);
  StepSeconds(8.5);
  int sixes = 0;
  for (const auto& [space, gun] : Board()) sixes += gun == "5";
  EXPECT_EQ(sixes, 2);
}

TEST_F(StoreTest, AFullBoardRefusesEveryPurchaseAndSpendsNothing) {
  StartHud(ShopRecord({9, 9, 8, 8, 7, 7, 6, 6, 5, 5, 4, 4}));
  OpenShop();
  Freeze(true);
  for (int id : {6, 7, 5}) {  // coins, diamonds, video
    Drive("tap " + Row(id, "BuyButton"));
    EXPECT_EQ(Text(kTip), LoadSceneManager::GetNoSpace()) << id;
    EXPECT_FALSE(qm::AdSdk::showing()) << id;
    EXPECT_DOUBLE_EQ(Save().CoinsNum, 1e9) << id;
    EXPECT_EQ(Save().DiamondNum, 100) << id;
    EXPECT_DOUBLE_EQ(Bei(id), 1) << id;
    EXPECT_TRUE(Boxes().empty()) << id;
  }
}

// The board filled while the video played: the gun waits for a space and then drops.
TEST_F(StoreTest, AFreeGunWhoseBoardFilledDuringTheVideoWaitsForASpace) {
  StartHud(ShopRecord({9, 9, 8, 8, 7, 7, 6, 6, 5, 5, 4}));
  OpenShop();
  Drive("tap " + Row(5, "BuyButton"));
  ComEventCenter::Broadcast(ComEventTypeEnum::AddItemNeedObj, 0, SpaceObject(11));
  FinishVideo();
  StepSeconds(1);
  EXPECT_TRUE(Boxes().empty());
  EXPECT_EQ(Game().waitingGuns, std::vector<int>{5});
  Drive("tap " + InPopup(kKind, "btn_Close"));
  StepSeconds(0.5);
  DragTo(11, "Canvas/Compose/UI/BottomButtonBar/RecycleButton");
  StepSeconds(0.5);
  EXPECT_EQ(Boxes(), std::vector<std::string>{"Box1(Clone)"});
  EXPECT_TRUE(Game().waitingGuns.empty());
  StepSeconds(8.5);
  EXPECT_EQ(Board()[11], "5");
}

TEST_F(StoreTest, CoinRowsThePlayerCannotPayAreGreyedAndAClosingShopSellsNothing) {
  StartHud(ShopRecord());
  OpenShop();
  auto look = [this](int id) {
    return Object(Row(id, "BuyButton"))->Get<qm::Image>()->sprite;
  };
  EXPECT_EQ(look(6), Shop().GoldSprite);
  Save().CoinsNum = (GunPrice(5 - 1) + GunPrice(6)) / 2;  // enough for level 5, not for level 7
  StepSeconds(1.1);                                       // the next coin tick
  EXPECT_EQ(look(6), Shop().LockSprite);
  EXPECT_EQ(look(4), Shop().GoldSprite);
  EXPECT_EQ(look(7), Shop().DiamondSprite);  // not a coin row
  Freeze(true);
  Save().CoinsNum = 1e9;
  const double coins = Save().CoinsNum;
  Drive("tap " + InPopup(kKind, "btn_Close"));
  Drive("tap " + Row(6, "BuyButton"));  // during the closing animation
  Drive("tap " + InPopup(kKind, "btn_Close"));
  EXPECT_DOUBLE_EQ(Save().CoinsNum, coins);
  EXPECT_TRUE(Boxes().empty());
  EXPECT_TRUE(Stack().empty());
}

TEST_F(StoreTest, TheShopShowsThePriceAQuickBuyRaised) {
  StartHud(ShopRecord());
  OpenShop();
  Drive("tap " + InPopup(kKind, "btn_Close"));
  StepSeconds(0.5);
  const int id = Save().NowRandomGun;
  const double before = GunPrice(id);
  NoOffer();
  Drive(std::string("tap ") + kBuy);
  ASSERT_GT(GunPrice(id), before);
  OpenShop();
  EXPECT_EQ(Price(id), ComposeGameController::GetString(GunPrice(id)));
  // A drag down the list brings its first rows into view; the press charges what it shows.
  Drive("drag " + Row(5, "ItemName") + " " + Row(9, "ItemName"));
  StepSeconds(1);
  Freeze(true);
  const double coins = Save().CoinsNum, price = GunPrice(id);
  NoOffer();
  Drive("tap " + Row(id, "BuyButton"));
  EXPECT_DOUBLE_EQ(Save().CoinsNum, coins - price);
}

TEST_F(StoreTest, TheCardTabShowsEachChainFromTheSavedCardLevels) {
  struct Case {
    int card1, card2;
    std::vector<std::string> buyable;
    std::vector<std::string> first;  // the top of the list
    size_t bought;
  } cases[] = {
      {1, 1, {"Income Card 1", "Discount Card 1"}, {"Income Card 1", "Income Card 2", "Discount Card 1"}, 0},
      {4, 3, {"Income Card 4", "Discount Card 3"}, {"Income Card 4", "Income Card 5", "Discount Card 3"}, 5},
      // Every card bought: nothing left to buy, and the list still opens.
      {10, 8, {}, {"Income Card 1", "Income Card 2", "Income Card 3"}, 16},
  };
  for (const Case& c : cases) {
    SaveDataCom r = ShopRecord();
    r.Card1Level = c.card1;
    r.Card2Level = c.card2;
    StartHud(r);
    OpenCards();
    const std::vector<std::string> order = CardOrder();
    ASSERT_EQ(order.size(), 16u);
    EXPECT_EQ(Buyable(), c.buyable) << c.card1;
    EXPECT_EQ(std::vector<std::string>(order.begin(), order.begin() + 3), c.first) << c.card1;
    size_t bought = 0;
    for (qm::Transform* row : Shop().privilegeContent->children()) bought += CardShows(row->entity(), "HaveBuyText");
    EXPECT_EQ(bought, c.bought) << c.card1;
    // The bought cards stand at the end of the list.
    for (size_t i = 0; i < order.size(); ++i)
      EXPECT_EQ(CardShows(CardRow(order[i]), "HaveBuyText"), i >= order.size() - c.bought) << c.card1 << " " << order[i];
    SaveDataCom::Unload();
  }
}

TEST_F(StoreTest, CardsAreBoughtInOrderAndDiscountCardsCutTheGunPricesAtOnce) {
  SaveDataCom r = ShopRecord();
  r.CoinsNum = 1e20;  // the last discount card costs 4.99E
  StartHud(r);
  OpenCards();
  Freeze(true);
  const auto& cards = Controller().BuffCardPool->allCards;
  // A locked card cannot be bought before the one it follows.
  BuyCard("Income Card 2");
  EXPECT_EQ(Save().Card1Level, 1);
  for (int level = 1; level <= 2; ++level) {
    const double coins = Save().CoinsNum;
    BuyCard("Income Card " + std::to_string(level));
    EXPECT_EQ(Save().Card1Level, level + 1);
    EXPECT_DOUBLE_EQ(Save().CoinsNum, coins - ComposeGameController::GetDouble(cards[static_cast<size_t>(level - 1)].price));
    EXPECT_TRUE(CardShows(CardRow("Income Card " + std::to_string(level)), "HaveBuyText"));
  }
  EXPECT_EQ(Text("text_Income"), "income×120%");  // the second income card: +20 %
  // The whole discount chain: each card cuts the gun prices and their badges at once.
  const int id = 6;
  for (int level = 1; level <= 7; ++level) {
    BuyCard("Discount Card " + std::to_string(level));
    const CompoundInterface::BuffCard& card = cards[static_cast<size_t>(8 + level)];
    ASSERT_EQ(Save().Card2Level, level + 1);
    EXPECT_FLOAT_EQ(Controller().Discount, 1 - 0.01f * card.discount);
    EXPECT_EQ(Price(id), ComposeGameController::GetString(GunPrice(id))) << level;
    EXPECT_EQ(Text(Row(id, "DiscountBg/Text")), "CUT PRICE" + StorePanel::PercentText(card.discount) + "%");
    EXPECT_EQ(Text(kBuy + std::string("/Text")), ComposeGameController::GetString(GunPrice(Save().NowRandomGun)));
  }
  EXPECT_EQ(Buyable(), std::vector<std::string>{"Income Card 3"});
  EXPECT_DOUBLE_EQ(GunPrice(id), ComposeGameController::GetDouble(Controller().bowsPool->allBows[id].planePrice) * 0.6f);
  // Short of coins: the tip and the fail sound, nothing bought.
  Save().CoinsNum = 1;
  TakeSounds();
  BuyCard("Income Card 3");
  EXPECT_EQ(Save().Card1Level, 3);
  EXPECT_EQ(Text(kTip), "Need more gold");
  EXPECT_EQ(TakeSounds(), std::vector<std::string>{"BuyFail"});
}

}  // namespace
