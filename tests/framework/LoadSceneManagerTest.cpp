// Language choice, tip texts and the campaign scene of a level.
#include <gtest/gtest.h>

#include <string>

#include "framework/CnTransfer.h"
#include "framework/LanguageManager.h"
#include "framework/LoadSceneManager.h"
#include "framework/SaveDataCom.h"
#include "platform/core/Entity.h"
#include "platform/ui/UI.h"
#include "support/EngineFixture.h"

namespace {

// Sets the run's language for one test and puts English back afterwards.
struct Language {
  // The language is a static flag that outlives a test, hence the paired destructor.
  explicit Language(bool chinese) { LanguageManager::isChineseVersion = chinese; }
  // Sets English rather than the earlier value, so a nested use would end in English for the outer
  // scope too. It also runs when an ASSERT leaves the test early.
  ~Language() { LanguageManager::isChineseVersion = false; }
};

}  // namespace

// Up to level 20 two neighbouring levels share a scene: 3 gives (3 + 1) / 2 = 2, and 19 and 20
// both give 10. Later levels reuse the ten scenes, so 27 and 28 get Level9 and 29 gets Level1.
// Zero and negative levels fall back to Level1.
TEST(LoadSceneManager, CampaignSceneOfALevel) {
  struct Case {
    int level;
    const char* scene;
  };
  const Case cases[] = {{0, "Level1"},   {1, "Level1"},    {2, "Level1"},  {3, "Level2"},
                        {19, "Level10"}, {20, "Level10"},  {27, "Level9"}, {28, "Level9"},
                        {29, "Level1"},  {300, "Level10"}, {-5, "Level1"}};
  for (const Case& c : cases) EXPECT_EQ(LoadSceneManager::GameScene(c.level), c.scene) << c.level;
  EXPECT_TRUE(LoadSceneManager::IsOdd(3));
  // In C++ -3 % 2 is -1, so a test for a remainder of 1 would miss negative odd numbers.
  EXPECT_TRUE(LoadSceneManager::IsOdd(-3));
  EXPECT_FALSE(LoadSceneManager::IsOdd(0));
}

class LanguageChoice : public qmtest::EngineTest {
 protected:
  // Configures the app again with the same data folder, so just the device language changes.
  void SetDevice(const std::string& language) { qm::App::Configure(data.path(), language); }
};

TEST_F(LanguageChoice, ChineseOnlyForSimplifiedChinese) {
  struct Case {
    const char* device;
    bool chinese;
  };
  // Engine-style names and locale codes are both accepted. The script or region decides: plain
  // "Chinese" says neither and counts as not simplified.
  const Case cases[] = {
      {"ChineseSimplified", true}, {"zh_CN.UTF-8", true}, {"zh-Hans", true},  {"ChineseTraditional", false},
      {"zh_TW.UTF-8", false},      {"Chinese", false},    {"English", false}, {"Japanese", false}};
  for (const Case& c : cases) {
    SetDevice(c.device);
    // ReadLanguage returns its answer and also stores it in isChineseVersion, so both are checked.
    EXPECT_EQ(LanguageManager::ReadLanguage(), c.chinese) << c.device;
    EXPECT_EQ(LanguageManager::isChineseVersion, c.chinese) << c.device;
  }
}

TEST_F(LanguageChoice, ManagerDecidesWhenCreatedAndLoadsTheFonts) {
  SetDevice("ChineseSimplified");
  // Empties the console so that lines[0] is the first line the manager writes.
  qm::Console::TakeNew();
  // Adding the component is enough: the choice and the fonts are there without a frame being run.
  qm::Entity::Create("LanguageManager")->Add<LanguageManager>();
  EXPECT_TRUE(LanguageManager::isChineseVersion);
  EXPECT_EQ(LanguageManager::font.name, "NotoSansHans-Bold");
  EXPECT_EQ(LanguageManager::fontxi.name, "NotoSansHans-Regular");
  std::vector<qm::LogLine> lines = qm::Console::TakeNew();
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0].text, "ChineseSimplified");
  // The choice holds: the device language is not read again by the tips.
  SetDevice("English");
  EXPECT_EQ(LoadSceneManager::GetNoGold(), "需要更多金币");
}

// GameScene without an argument takes the level from NowLevel. The English tip counts what is
// left, 300 - 120 = 180, while the Chinese one gives the full 300.
TEST_F(LanguageChoice, SceneAndPiggyTipFollowTheSaveRecord) {
  SaveDataCom& record = SaveDataCom::Instance();
  record.NowLevel = 3;
  record.KillZombieNum = 120;
  EXPECT_EQ(LoadSceneManager::GameScene(), "Level2");
  EXPECT_EQ(LoadSceneManager::GetCunQianNoAchieve(), "Need Kill 180 Enemys");
  {
    // Lives for this block only, so the checks after it run in English again.
    Language zh(true);  // the Chinese tip names the whole goal
    EXPECT_EQ(LoadSceneManager::GetCunQianNoAchieve(), "需要消灭300个敌人");
  }
  record.NowLevel = 29;
  EXPECT_EQ(LoadSceneManager::GameScene(), "Level1");
}

class CnTransferTest : public qmtest::EngineTest {
 protected:
  // An interface element with a text or an image and a CnTransfer, started.
  CnTransfer* Element(bool text, bool image, const std::function<void(CnTransfer&)>& setup) {
    qm::Entity* go = qm::Entity::CreateUI("Label");
    if (text) {
      qm::Text* t = go->Add<qm::Text>();
      // These values are what the tests compare against when nothing should have changed.
      t->text = "Start";
      t->fontSize = 40;
      t->fontStyle = qm::FontStyle::Bold;
    }
    if (image) go->Add<qm::Image>()->sprite = qm::Sprite{"UI/StartEn", {100, 50}};
    auto* cn = go->Add<CnTransfer>();
    // The fields are filled in before the frame in which the component starts and reads them.
    setup(*cn);
    Step();
    return cn;
  }
};

TEST_F(CnTransferTest, ChineseSwapsTextFontAndPicture) {
  qm::App::Configure(data.path(), "ChineseSimplified");
  // The manager has to exist before the elements start, as it settles the language and loads the
  // fonts they take.
  qm::Entity::Create("LanguageManager")->Add<LanguageManager>();

  CnTransfer* plain = Element(true, false, [](CnTransfer& c) { c.cnString = "开始"; });
  EXPECT_EQ(plain->languageText->text, "开始");
  // With fontSize left alone the text goes from 40 to 60; the next case shows that a given size is
  // used as it is.
  EXPECT_EQ(plain->languageText->fontSize, 60);
  EXPECT_EQ(plain->languageText->font.name, "NotoSansHans-Bold");
  EXPECT_EQ(plain->languageText->fontStyle, qm::FontStyle::Normal);

  CnTransfer* thin = Element(true, false, [](CnTransfer& c) {
    // Selects the Regular font in place of the Bold one. It works without a Chinese text, in which
    // case the old text stays.
    c.isXi = true;
    c.fontSize = 32;
  });
  EXPECT_EQ(thin->languageText->text, "Start");  // no Chinese text given
  EXPECT_EQ(thin->languageText->font.name, "NotoSansHans-Regular");
  EXPECT_EQ(thin->languageText->fontSize, 32);

  CnTransfer* hidden = Element(true, false, [](CnTransfer& c) {
    c.cnString = "隐藏";
    c.isShow = false;
  });
  // isShow hides the element in Chinese, yet its text and font are still swapped.
  EXPECT_FALSE(hidden->entity()->shownSelf());
  EXPECT_EQ(hidden->languageText->text, "隐藏");
  EXPECT_EQ(hidden->languageText->font.name, "NotoSansHans-Bold");

  CnTransfer* picture = Element(false, true, [](CnTransfer& c) {
    c.cnSprite = qm::Sprite{"UI/StartCn", {300, 120}};
    // Makes the element take the new picture's size, here from the sprite's 300 by 120.
    c.setNativeSize = true;
  });
  EXPECT_FALSE(picture->languageText);
  EXPECT_EQ(picture->languageImage->sprite.name, "UI/StartCn");
  EXPECT_EQ(picture->uiTransform()->size(), (qm::Vec2{300, 120}));

  // Without a Chinese sprite the image keeps the one it had.
  CnTransfer* keep = Element(false, true, [](CnTransfer&) {});
  EXPECT_EQ(keep->languageImage->sprite.name, "UI/StartEn");
}

TEST_F(CnTransferTest, EnglishLeavesTheElementAlone) {
  qm::Entity::Create("LanguageManager")->Add<LanguageManager>();
  // The rest of the test means nothing unless the default device language counts as English.
  ASSERT_FALSE(LanguageManager::isChineseVersion);
  CnTransfer* c = Element(true, true, [](CnTransfer& t) {
    t.cnString = "开始";
    // Has no effect in English: the element must stay shown.
    t.isShow = false;
    t.cnSprite = qm::Sprite{"UI/StartCn", {300, 120}};
  });
  EXPECT_TRUE(c->entity()->shownSelf());
  EXPECT_EQ(c->languageText->text, "Start");
  EXPECT_EQ(c->languageText->fontSize, 40);
  EXPECT_EQ(c->languageText->fontStyle, qm::FontStyle::Bold);
  EXPECT_EQ(c->languageImage->sprite.name, "UI/StartEn");
}
