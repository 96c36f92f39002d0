// The merge HUD played through the driver: the read-outs, the quick buy, the pops, the
// buttons and their tutorial guard, the menu, and the listeners going with the screen.
#include <gtest/gtest.h>

#include <cmath>

#include "framework/ComEventCenter.h"
#include "merge/ComposeUIManager.h"
#include "merge/MergeHudFixture.h"
#include "platform/ui/UI.h"

using qmtest::MergeHudTest;

namespace {

// Each row starts a fresh scene and checks the same rate in three places: the label, the
// controller's TotalMoney and the IncomeForSecond field of the save file.
TEST_F(MergeHudTest, IncomeReadOutFollowsTheBoardAndIsSaved) {
  struct Case {
    std::vector<int> spaces;
    int card1Level;
    float income;
    float incomeSeconds;
    double perSecond;  // the table's coins per second of the board
    // Product of the boost and the income card as the rate must show it. With gun 0 twice and gun
    // 3 once the base is 23.1, so card level 3 gives 23.1 * 1.3 = 30.03 and a boost of 5 gives
    // 115.50.
    float factor;
    // Null for the row whose rate is worked out at run time from the gun table instead of being
    // written here.
    const char* shown;
  } cases[] = {
      {{0}, 1, 1, 0, 2, 1, "2.00/s"},
      {{0, 0, 3}, 1, 1, 0, 23.1, 1, "23.10/s"},
      {{0, 0, 3}, 3, 1, 0, 23.1, 1.3f, "30.03/s"},  // income card level 3: +30 %
      {{0, 0, 3}, 1, 5, 30, 23.1, 5, "115.50/s"},   // a running income boost
      {{49, 49, 49, 49, 49, 49, 49, 49, 49, 49, 49, 49}, 1, 1, 0, 0, 1, nullptr},
  };
  for (const Case& c : cases) {
    SaveDataCom r = Record(Spaces({}));
    // Only the leading entries are overwritten, so the rest of the 12 spaces stay at -1, which
    // means free. A row must not list more than 12 guns.
    for (size_t i = 0; i < c.spaces.size(); ++i) (*r.SpaceUseList)[i] = c.spaces[i];
    r.Card1Level = c.card1Level;
    r.income = c.income;
    r.LastIncomeTime = c.incomeSeconds;
    StartHud(r);
    double perSecond = c.perSecond;
    // Twelve guns of index 49 fill the board. The table can only be read once the scene is up,
    // which is why this comes after StartHud.
    if (!c.shown) perSecond = 12 * Controller().bowsPool->allBows[49].profitPerSecond;
    const double rate = perSecond * c.factor;
    const std::string shown = c.shown ? c.shown : ComposeGameController::GetString(rate) + "/s";
    EXPECT_EQ(Text("text_GoldSecond"), shown) << shown;
    // The tolerance is relative to the rate, because the factor is a float (1.3f is not exactly
    // 1.3) and the rates differ by orders of magnitude.
    EXPECT_NEAR(Controller().TotalMoney, rate, rate * 1e-6) << shown;
    EXPECT_NEAR(SavedFile()["IncomeForSecond"].get<double>(), rate, rate * 1e-6) << shown;
    // Each pass ends by unloading the save, so the next case starts from its own record.
    SaveDataCom::Unload();
  }
}

// Two guns of index 0 earn 2 each, 4.00 in all. Merged they become one gun of index 1 that earns
// 4.24, so a read-out left over from before the merge would be caught.
TEST_F(MergeHudTest, TheIncomeReadOutFollowsAMerge) {
  StartHud(Record(Spaces({0, 0})));
  EXPECT_EQ(Text("text_GoldSecond"), "4.00/s");
  DragSpaces(1, 0);
  StepSeconds(0.5);
  EXPECT_EQ(Text("text_GoldSecond"), "4.24/s");
  EXPECT_DOUBLE_EQ(Controller().TotalMoney, 4.24);
}

// One save state and the two labels it must give. The seconds are the time left on a boost: 0
// means none is running, and the label then carries no colour tag.
struct MultiplierCase {
  const char* language;
  float income;
  float incomeSeconds;
  int card1Level;
  float speedSeconds;
  const char* income_shown;
  const char* speed_shown;
};

// Joins the HUD fixture with a parameter, so every row runs as a test of its own with a new
// fixture.
class MultiplierTest : public MergeHudTest, public ::testing::WithParamInterface<MultiplierCase> {};

TEST_P(MultiplierTest, ShowsBothMultipliers) {
  const MultiplierCase& c = GetParam();
  // The language has to be set before the scene starts, as the labels are read straight after
  // StartHud with no later refresh.
  qm::App::Configure(data.path(), c.language);
  SaveDataCom r = Record(Spaces({0}));
  r.income = c.income;
  r.LastIncomeTime = c.incomeSeconds;
  r.Card1Level = c.card1Level;
  r.LastSpeedTime = c.speedSeconds;
  StartHud(r);
  EXPECT_EQ(Text("text_Income"), c.income_shown);
  EXPECT_EQ(Text("text_Speed"), c.speed_shown);
}

// Boost and card are added, not multiplied: a boost of 5 with card level 2 (+10 %) shows 510%,
// where a product would give 550%. A card alone, as in the 120% row, leaves the text uncoloured.
INSTANTIATE_TEST_SUITE_P(
    Languages, MultiplierTest,
    ::testing::Values(
        MultiplierCase{"English", 1, 0, 1, 0, "income×100%", "speed×100%"},
        MultiplierCase{"English", 5, 60, 1, 60, "income×<color=#23FF00>500%</color>",
                       "speed×<color=#23FF00>200%</color>"},
        // Income card level 3 reads the card before it (+20 %).
        MultiplierCase{"English", 1, 0, 3, 0, "income×120%", "speed×100%"},
        MultiplierCase{"ChineseSimplified", 1, 0, 1, 0, "收益×100%", "速度×100%"},
        MultiplierCase{"ChineseSimplified", 5, 60, 2, 60, "收益×<color=#23FF00>510%</color>",
                       "速度×<color=#23FF00>200%</color>"}));

// The start button's level label: the next level in English, the level before it in
// Chinese, and none before the first campaign level.
struct StartLabelCase {
  const char* language;
  const char* english;  // at level 7; empty: hidden
  const char* chinese;  // at level 7; empty: hidden
};

class StartLabelTest : public MergeHudTest, public ::testing::WithParamInterface<StartLabelCase> {};

// Level 0 must hide both labels in either language. Level 7 must show exactly the one whose
// expected text is not empty.
TEST_P(StartLabelTest, ShowsTheLevelFromTheFirstCampaignLevelOn) {
  const StartLabelCase& c = GetParam();
  qm::App::Configure(data.path(), c.language);
  const std::string en = "Canvas/Compose/UI/StartButton/Labels/text_NowGameLevel";
  const std::string zh = "Canvas/Compose/UI/StartButton/Labels/StartImage";
  for (int level : {0, 7}) {
    SCOPED_TRACE(level);
    // Unloading at the top of the loop clears the level 0 save before the level 7 record is
    // started.
    SaveDataCom::Unload();
    SaveDataCom r = Record(Spaces({0}));
    r.NowLevel = level;
    StartHud(r);
    // Reads the first character of the expected text: an empty string yields its terminator, which
    // is false. The fields may therefore be empty but never null.
    const bool english = level > 0 && *c.english, chinese = level > 0 && *c.chinese;
    EXPECT_EQ(Active(en), english);
    EXPECT_EQ(Active(zh), chinese);
    // The text is compared only when the label should be visible; for a hidden one the active flag
    // is the whole check.
    if (english) {
      EXPECT_EQ(Text(en), c.english);
    }
    if (chinese) {
      EXPECT_EQ(Text(zh + "/text_NowGameLevelForZh"), c.chinese);
    }
  }
}

// For the same saved level 7, English pads the number to four digits, "0007", while Chinese shows
// 6 inside its colour tags.
INSTANTIATE_TEST_SUITE_P(
    Languages, StartLabelTest,
    ::testing::Values(StartLabelCase{"English", "0007", ""},
                      StartLabelCase{"ChineseSimplified", "",
                                     "<color=#35FF00>「第</color><color=#FFFFFF>6</color><color=#35FF00>关」</color> "}));

class QuickBuyTest : public MergeHudTest {
 protected:
  // Best gun level 5: the coin levels are 2 and 1, and no free level-up offer is made.
  SaveDataCom BuyRecord(double coins) {
    // Gun values on the board count from 0, gun levels from 1, so the gun 4 placed here is the
    // level 5 gun that MaxGunLevel names. The other 11 spaces are free for the purchase.
    SaveDataCom r = Record(Spaces({4}));
    r.MaxGunLevel = 5;
    r.CoinsNum = coins;
    return r;
  }
  // The colour of the button's face image tells whether the offer can be paid: white when it can,
  // something else when it cannot.
  qm::Color Tint() {
    auto* face = Object(std::string(kBuy) + "/Image");
    return face->Get<qm::Image>()->color;
  }
};

// Follows one purchase through the offer, the board, the coins, the new price, the sound and the
// save file.
TEST_F(QuickBuyTest, EnoughCoinsBuyTheCheaperLevelAndRaiseItsPrice) {
  StartHud(BuyRecord(10000));
  const auto& guns = Controller().bowsPool->allBows;
  // These three values are the basis of the numbers below. If the gun table changes, the test
  // stops here instead of failing later with a confusing price.
  ASSERT_EQ(guns[0].planePrice, "100.00");
  ASSERT_EQ(guns[1].planePrice, "235.00");
  ASSERT_FLOAT_EQ(guns[0].planePriceCoefficient, 1.07f);
  // Level 1 at 100 against level 2 at 235, weighed 9.33 to 19.64: level 1 is the offer.
  EXPECT_EQ(Save().NowRandomGun, 0);
  EXPECT_EQ(Text(std::string(kBuy) + "/Text"), "100.00");
  EXPECT_EQ(Text(std::string(kBuy) + "/Name"), guns[0].name);
  EXPECT_EQ(Text(std::string(kBuy) + "/LevelBg/Text"), "Lv.1");
  EXPECT_EQ(Query("get " + std::string(kBuy) + "/Image_Buy")["sprite"], "ComResources/Gun/1");
  EXPECT_EQ(Tint(), qm::Color::white());
  // Drops the sounds of the scene start, so the later check sees only those of the purchase.
  TakeSounds();

  Drive("tap " + std::string(kBuy));
  StepSeconds(0.2);
  std::map<int, std::string> board = Board();
  // With two guns on the board at least one is outside space 0, so the loop below must set bought.
  // Without this stop, -1 could go on to index the saved list.
  ASSERT_EQ(board.size(), 2u);
  int bought = -1;
  // The test does not depend on which free space is chosen; it takes the one that is not the
  // starting gun's.
  for (auto& [space, gun] : board)
    if (space != 0) bought = space;
  EXPECT_EQ(board[bought], "0");
  EXPECT_EQ(Save().CoinsNum, 10000 - 100);
  EXPECT_EQ(Text("text_Gold"), "9.90K");
  // One purchase multiplies the price by the coefficient: 100 * 1.07 = 107.
  EXPECT_EQ(Text(std::string(kBuy) + "/Text"), "107.00");
  EXPECT_EQ(TakeSounds(), std::vector<std::string>{"StoreBuy"});
  nlohmann::json file = SavedFile();
  // The f suffix matters: the float 1.07f widened to double is not the double 1.07, and this
  // comparison allows only a few rounding units.
  EXPECT_DOUBLE_EQ(file["BeiList"][0].get<double>(), 1.0 * 1.07f);
  EXPECT_EQ(file["SpaceUseList"][bought], 0);
  EXPECT_EQ(file["CoinsNum"], 9900.0);
}

// One coin below the price of 100 must change neither board, coins nor price factor, and must give
// no sound or tip.
TEST_F(QuickBuyTest, TooFewCoinsBuyNothingAndShowNothing) {
  StartHud(BuyRecord(99));
  EXPECT_NE(Tint(), qm::Color::white());  // the button looks unaffordable
  TakeSounds();
  Drive("tap " + std::string(kBuy));
  // Half a second is short enough that no income has arrived yet, so the coins can still be
  // compared with exactly 99.
  StepSeconds(0.5);
  EXPECT_EQ(Board(), (std::map<int, std::string>{{0, "4"}}));
  EXPECT_EQ(Save().CoinsNum, 99);
  EXPECT_EQ((*Save().BeiList)[0], 1.0);
  EXPECT_TRUE(TakeSounds().empty());
  EXPECT_EQ(qm::Entity::Find("TipsPanel(Clone)"), nullptr);
  // The coin tick makes it affordable: the tint follows.
  StepSeconds(1.1);
  // A lower bound is enough: the tick adds the income of the gun on the board, and one more coin
  // already covers the price.
  EXPECT_GE(Save().CoinsNum, 100);
  EXPECT_EQ(Tint(), qm::Color::white());
}

// The coins would cover the price many times over, so the full board is the only thing that can
// stop the purchase.
TEST_F(QuickBuyTest, AFullBoardShowsTheTipAndPlaysTheFailSound) {
  SaveDataCom r = BuyRecord(10000);
  r.SpaceUseList = std::vector<int>(12, 3);
  StartHud(r);
  TakeSounds();
  Drive("tap " + std::string(kBuy));
  Step();
  EXPECT_EQ(Text(kTip),
            "The space is full, please synthesize or recycle the gun first.");
  EXPECT_EQ(TakeSounds(), std::vector<std::string>{"BuyFail"});
  EXPECT_EQ(Save().CoinsNum, 10000);
  EXPECT_EQ(Board().size(), 12u);
}

// Runs once with enough coins and once with 10, which is below the price. The step must advance
// both times, but a gun appears only in the first pass.
TEST_F(QuickBuyTest, DuringTheTutorialStepTwoBuysOnTheFirstFreeSpaceAndAdvances) {
  for (double coins : {10000.0, 10.0}) {
    SaveDataCom r = BuyRecord(coins);
    r.HaveComputeEnterGame = false;
    // Space 1 is the first free one, between the guns on 0 and 3, so the expected board shows that
    // the lowest free space is taken.
    r.SpaceUseList = Spaces({4, -1, -1, 2});
    StartHud(r);
    // The step is set directly instead of playing the tutorial up to it; the frames that follow
    // let the tutorial react before the tap.
    Controller().NowStep = 2;
    Step(2);  // the tutorial raises the button
    Drive("tap " + std::string(kBuy));
    EXPECT_EQ(Controller().NowStep, 3) << coins;  // also when the coins were short
    if (coins > 100)
      EXPECT_EQ(Board(), (std::map<int, std::string>{{0, "4"}, {1, "0"}, {3, "2"}}));
    else
      EXPECT_EQ(Board().size(), 2u);
    // Step 4 holds the button.
    Controller().NowStep = 4;
    // Read after the step 2 tap, so the comparison covers only the tap made in step 4.
    const double left = Save().CoinsNum;
    Drive("tap " + std::string(kBuy));
    EXPECT_EQ(Save().CoinsNum, left);
    SaveDataCom::Unload();
  }
}

TEST_F(MergeHudTest, TheCoinPopComesToRestAtItsOwnSizeHoweverOftenItRestarts) {
  StartHud(Record(Spaces({0})));
  auto* label = qm::Entity::Find("text_Gold")->transform();
  for (int frame = 0; frame < 20; ++frame) {
    // Coins arrive on two frames out of three. The last frame, 19, is one of them (19 % 3 = 1), so
    // the loop ends in the middle of a pop and the scale is still above 1.
    if (frame % 3 != 2) Controller().AddCoins(1);  // restarts mid-pop, also during the way back
    Step();
  }
  EXPECT_GT(label->localScale().x, 1.0f);
  StepSeconds(0.3);
  // A restart that took the enlarged scale as its base would leave the label a little bigger each
  // time and fail here.
  EXPECT_FLOAT_EQ(label->localScale().x, 1.0f);
  EXPECT_FLOAT_EQ(label->localScale().y, 1.0f);
}

// The number must change in both passes; only the pop depends on the tutorial being done.
TEST_F(MergeHudTest, DiamondsPopOnlyAfterTheTutorialAndOnlyWhenTheyGrow) {
  for (bool done : {true, false}) {
    SaveDataCom r = Record(Spaces({0}));
    r.HaveComputeEnterGame = done;
    r.DiamondNum = 10;
    StartHud(r);
    EXPECT_EQ(Text("text_Diamond"), "10");
    Save().DiamondNum = 14;
    ComEventCenter::Broadcast(ComEventTypeEnum::FreshDiamond);
    // Short enough to catch the label in the middle of its pop, before the scale is back at 1.
    StepSeconds(0.1);
    EXPECT_EQ(Text("text_Diamond"), "14");
    EXPECT_EQ(Query("get text_Diamond")["scale"][0].get<float>() > 1.0f, done) << done;
    SaveDataCom::Unload();
  }
}

// The bar is experience over what the next level needs: 2 of 5 gives 0.4.
TEST_F(MergeHudTest, TheExperienceBarNeverDividesByZero) {
  struct Case {
    int level, exp;
    float bar;
  } cases[] = {{1, 2, 0.4f}, {1, 0, 0}, {41, 7, 0}};  // level 41 has no row: nothing needed
  for (const Case& c : cases) {
    SaveDataCom r = Record(Spaces({0}));
    r.PlayerLevel = c.level;
    r.PlayerExp = c.exp;
    StartHud(r);
    EXPECT_FLOAT_EQ(Query("get LevelSlider")["value"].get<float>(), c.bar) << c.level;
    EXPECT_EQ(Text("text_Level"), std::to_string(c.level));
    SaveDataCom::Unload();
  }
}

// Two pairs allow two merges. The first takes 3 to 4, so the bar stands at 4/5 = 0.8; the second
// reaches 5, which raises the level and leaves the bar empty.
TEST_F(MergeHudTest, MergeExperienceFillsTheBarAndALevelUpAsksForThePopup) {
  SaveDataCom r = Record(Spaces({0, 0, 0, 0}));
  r.PlayerLevel = 1;  // 5 to level 2; a level-1 merge gives 1
  r.PlayerExp = 3;
  StartHud(r);
  DragSpaces(1, 0);
  StepSeconds(0.5);
  EXPECT_FLOAT_EQ(Query("get LevelSlider")["value"].get<float>(), 0.8f);
  EXPECT_EQ(Text("text_Level"), "1");
  DragSpaces(3, 2);
  StepSeconds(0.5);
  EXPECT_EQ(Text("Canvas/Compose/UI/Top/LevelIcon/text_Level"), "2");  // the popup has a text_Level too
  EXPECT_FLOAT_EQ(Query("get LevelSlider")["value"].get<float>(), 0);
  // Nothing was taken since StartHud, so this also shows that the first merge asked for no popup.
  EXPECT_EQ(TakePanels(), std::vector<std::string>{"PlayerLevelPanel"});
}

TEST_F(MergeHudTest, TheSignInRedPointsShowOnANewDay) {
  SaveDataCom r = Record(Spaces({0}));
  // A sign-in dated yesterday is what makes today count as a new day.
  r.LastSignInDay = qm::DateTime::Now().AddDays(-1);
  StartHud(r);
  Step();
  EXPECT_TRUE(Active("redPoint1"));
  EXPECT_TRUE(Active("redPoint2"));
}

struct OpenerCase {
  const char* button;
  const char* panel;
  bool guarded;  // does nothing during the merge tutorial
};

class OpenerTest : public MergeHudTest, public ::testing::WithParamInterface<OpenerCase> {};

// Each button is pressed in a scene with the tutorial running and in one with it done.
TEST_P(OpenerTest, OpensItsPopupOnPressOnceTheTutorialIsDone) {
  const OpenerCase& c = GetParam();
  for (bool done : {false, true}) {
    SaveDataCom r = Record(Spaces({0}));
    r.HaveComputeEnterGame = done;
    StartHud(r);
    // The handler's own guard: the tutorial's backdrop goes, its raised controls with it.
    if (!done) CloseTutorial();
    // Both calls only empty the records, so what the start or the tutorial opened is not counted
    // as the button's doing.
    TakePanels();
    TakeSounds();
    qm::Entity* button = Object(c.button);
    ASSERT_NE(button, nullptr) << c.button;
    button->SetShown(true);  // the air-drop button shows only with a drop
    // Press and release are both sent because some of these buttons open on release. The exact
    // list below also shows that the pair asks for the popup only once.
    Drive("down " + std::string(c.button));
    Drive("up " + std::string(c.button));
    // An unguarded button must open in both passes, a guarded one only in the second.
    const bool opens = done || !c.guarded;
    EXPECT_EQ(TakePanels(), opens ? std::vector<std::string>{c.panel} : std::vector<std::string>{})
        << c.button << " tutorial done " << done;
    SaveDataCom::Unload();
  }
}

// AddTiLiPanel is the one popup that must open during the tutorial too; its row is the only one
// with the guard off.
INSTANTIATE_TEST_SUITE_P(Buttons, OpenerTest,
                         ::testing::Values(OpenerCase{"btn_Shop", "StorePanel", true},
                                           OpenerCase{"btn_Double", "SpeedPanel", true},
                                           OpenerCase{"btn_BuyGold", "TimePropPanel", true},
                                           OpenerCase{"btn_Change", "New3DSelectPanel", true},
                                           OpenerCase{"btn_DailyAD", "DailyADPanel", true},
                                           OpenerCase{"btn_Airdrop", "AirDropPanel", true},
                                           OpenerCase{"btn_Setting", "SettingPanel", true},
                                           OpenerCase{"Canvas/Compose/UI/btn_Menu/btn_SignIn", "SignInPanel", true},
                                           OpenerCase{"btn_Mission", "MissionPanel", true},
                                           OpenerCase{"btn_Charts", "ChartsPanel", true},
                                           OpenerCase{"btn_Rank", "RankPanel", true},
                                           OpenerCase{"btn_Task", "TaskPanel", true},
                                           OpenerCase{"btn_AddTiLi", "AddTiLiPanel", false}));

TEST_F(MergeHudTest, RankAndTaskOpenOnReleaseTheOthersOnPress) {
  SaveDataCom r = Record(Spaces({0}));
  r.CompleteRankTask = 1;  // the rank button shows from the first rank on
  StartHud(r);
  Drive("down btn_Shop");
  EXPECT_EQ(TakePanels(), std::vector<std::string>{"StorePanel"});
  Drive("up btn_Shop");
  Drive("down btn_Rank");
  // Being empty here covers two things: releasing the shop button asked for nothing more, and
  // pressing the rank button has not opened its panel yet.
  EXPECT_TRUE(TakePanels().empty());
  Drive("up btn_Rank");
  EXPECT_EQ(TakePanels(), std::vector<std::string>{"RankPanel"});
}

// Gun levels 6 and 7 lie on either side of the limit. Below it the tap gives a tip, which
// TakePanels does not report, so the list stays empty although a text is on screen.
TEST_F(MergeHudTest, TheWheelOpensFromGunLevelSevenElseSaysWhen) {
  for (int best : {6, 7}) {
    SaveDataCom r = Record(Spaces({0}));
    r.MaxGunLevel = best;
    StartHud(r);
    Drive("tap btn_RotateWheel");
    if (best == 6) {
      EXPECT_TRUE(TakePanels().empty());
      EXPECT_EQ(Text(kTip), "Open after unlocking level 7 gun");
    } else {
      EXPECT_EQ(TakePanels(), std::vector<std::string>{"RotateWheelPanel"});
    }
    SaveDataCom::Unload();
  }
}

TEST_F(MergeHudTest, TheMenuSlidesOutAndBackAndIgnoresTouchesWhileMoving) {
  StartHud(Record(Spaces({0})));
  qm::Transform* menu = qm::Entity::Find("btn_Menu")->transform();
  // The resting position is taken from the scene, so the test relies only on the slide distance of
  // 178 and not on the layout.
  const float in = menu->localPosition().x;
  EXPECT_FALSE(Active("btn_MenuClose"));
  Drive("tap " + std::string(kMenuHandle));
  Drive("tap " + std::string(kMenuHandle));  // during the slide: ignored
  StepSeconds(0.3);
  // Had the second tap counted, the menu would not be resting at the full distance here.
  EXPECT_FLOAT_EQ(menu->localPosition().x, in + 178);
  EXPECT_TRUE(Active("btn_MenuClose"));
  EXPECT_NEAR(Query("get btn_MenuClose")["alpha"].get<float>(), 80.0f / 255.0f, 1e-4);
  // A menu entry opens its popup and closes the menu.
  Drive("tap btn_Setting");
  StepSeconds(0.3);
  EXPECT_EQ(TakePanels(), std::vector<std::string>{"SettingPanel"});
  EXPECT_FLOAT_EQ(menu->localPosition().x, in);
  EXPECT_FALSE(Active("btn_MenuClose"));
  // The dimmed backdrop closes it too.
  Drive("tap " + std::string(kMenuHandle));
  StepSeconds(0.3);
  Drive("tap btn_MenuClose");
  StepSeconds(0.3);
  EXPECT_FLOAT_EQ(menu->localPosition().x, in);
}

// First shows that the HUD does react to an event, then replaces the scene and checks that its
// events have no listeners left.
TEST_F(MergeHudTest, NothingOfTheScreenListensOnceItIsGone) {
  StartHud(Record(Spaces({0})));
  // The pointer is fetched while the HUD exists. After the scene change it serves only as the
  // target inside the callbacks given to RemoveListener.
  auto* hud = qm::Entity::Find("Canvas/Compose")->Get<ComposeUIManager>();
  ASSERT_EQ(Controller().UIInstance.get(), hud);
  // Registered at start: the HUD hears the refresh events.
  Save().CoinsNum = 123;
  // Without this check the removals below would also pass for a HUD that had never registered.
  ComEventCenter::Broadcast(ComEventTypeEnum::FreshCoins);
  EXPECT_EQ(Text("text_Gold"), "123.00");

  // A scene with a single plain object brings no listeners of its own that could keep an event's
  // chain alive.
  engine->RegisterScene("empty", [] { qm::Entity::Create("Nothing"); });
  engine->LoadSceneNow("empty");
  Step();
  // These are the events without arguments. Those with arguments are checked further down, as the
  // callback type must match the event's signature.
  const ComEventTypeEnum events[] = {
      ComEventTypeEnum::FreshDiamond,  ComEventTypeEnum::FreshCoins,      ComEventTypeEnum::FreshIncome,
      ComEventTypeEnum::FreshSpeed,    ComEventTypeEnum::OpenAirDrop,     ComEventTypeEnum::FreshSpeedTime,
      ComEventTypeEnum::FreshRevenue,  ComEventTypeEnum::FreshBuyGun,     ComEventTypeEnum::FreshTiLi,
      ComEventTypeEnum::CunQianAdCallBack};
  // A removal finds no listener chain left for any of them.
  for (ComEventTypeEnum e : events)
    EXPECT_THROW(ComEventCenter::RemoveListener(e, EventCallBack<>(hud, &ComposeUIManager::FreshCoins)), ComEventException)
        << ToString(e);
  // FreshExp passes a float and a bool, so it needs its own callback type.
  EXPECT_THROW(ComEventCenter::RemoveListener(ComEventTypeEnum::FreshExp,
                                              EventCallBack<float, bool>(hud, &ComposeUIManager::FreshExpSlider)),
               ComEventException);
  // Both events carry one bool, so one callback serves for the two; the exception comes from the
  // absent chain, not from which method is named.
  for (ComEventTypeEnum e : {ComEventTypeEnum::ChangeBuyButtonSprite, ComEventTypeEnum::setRedPoint})
    EXPECT_THROW(ComEventCenter::RemoveListener(e, EventCallBack<bool>(hud, &ComposeUIManager::SetRedPoint)),
                 ComEventException);
  EXPECT_THROW(ComEventCenter::RemoveListener(ComEventTypeEnum::addRewardParPanel,
                                              EventCallBack<int>(hud, &ComposeUIManager::OpenRewardPanel)),
               ComEventException);
}

}  // namespace
