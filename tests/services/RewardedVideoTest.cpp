#include <optional>
#include <string>
#include <vector>

#include "framework/ComEventCenter.h"
#include "services/ServicesScene.h"

namespace {

using E = ComEventTypeEnum;

// Counts the reward events and the tips that reach the bus.
class BusRecorder {
 public:
  // The callback gets no argument that tells which event was raised, so each event has its own
  // small target that remembers it.
  struct Hit {
    BusRecorder* owner = nullptr;
    E event{};
    void On() { owner->events.push_back(event); }
  };
  // One of these, PetAdCallBack, is expected by no row of the table, so raising it would fail the
  // row.
  static constexpr E kRewardEvents[] = {
      E::DailyAdGift, E::SignInAdCallBack, E::RotateAdCallBack, E::OffLineCallBack, E::AirDropAdGet,
      E::PlayerLevelUpAdDouble, E::SpeedAdCallBack, E::VideoStoreSend, E::ReSpawnAdCallBack,
      E::BattleDoubleAdCallBack, E::UnlockPanelAdCallBack, E::BuyFreeLevelUpAdCallBack, E::DefenseAdCallBack,
      E::JiLiGunAdCallBack, E::PetAdCallBack, E::AddTiLiAdCallBack, E::CunQianAdCallBack,
      E::SuperRewardCallBack, E::WuRenJiCallBack, E::TaskRewardCallBack};

  // The bus is given pointers to this object and into its array, so a recorder must stay where it
  // was built and must not be copied.
  BusRecorder() {
    for (size_t i = 0; i < std::size(kRewardEvents); ++i) {
      hits[i] = Hit{this, kRewardEvents[i]};
      ComEventCenter::AddListener(kRewardEvents[i], EventCallBack(&hits[i], &Hit::On));
    }
    ComEventCenter::AddListener(E::ShowTips, EventCallBack(this, &BusRecorder::Tip));
  }
  // Each callback is rebuilt from the same object and method it was added with. Without the
  // removal the bus would keep pointers to a recorder that is gone, and the table tests make a new
  // one for each row.
  ~BusRecorder() {
    for (size_t i = 0; i < std::size(kRewardEvents); ++i)
      ComEventCenter::RemoveListener(kRewardEvents[i], EventCallBack(&hits[i], &Hit::On));
    ComEventCenter::RemoveListener(E::ShowTips, EventCallBack(this, &BusRecorder::Tip));
  }
  void Tip(const std::string& text) { tips.push_back(text); }

  Hit hits[std::size(kRewardEvents)];
  std::vector<E> events;
  std::vector<std::string> tips;
};

class RewardedVideoTest : public qmtest::ServicesScene {
 protected:
  void SetUp() override {
    ServicesScene::SetUp();
    // Music has to be running first, or its silence during a video would prove nothing.
    ComAudio::Instance()->ChangeBgm(AudioType::BGM, true);
    Step();
  }
  bool MusicPlaying() {
    ComAudio* audio = ComAudio::Instance();
    return audio->bgm && audio->bgm->isPlaying();
  }
};

enum class Ending { Finish, Skip, Fail };

// One row: the code asked for, how the video ends, and what must be seen afterwards. The watch
// counter is set to the first number and must end at the second.
struct VideoCase {
  const char* name;
  int code;
  bool endless;
  Ending ending;
  std::optional<E> event;       // the one event broadcast
  const char* label;            // "id" of the "ad" attribution event; null: none
  int watchedBefore;
  int watchedAfter;
};

TEST_F(RewardedVideoTest, EveryRewardCodeRaisesItsEventOnceAndGivesTheGameBack) {
  // Codes 8, 9, 12 and 13 come twice: endless mode changes the label but not the event. Codes 0
  // and 20 raise no event yet still count as watched. The air drop row starts and ends at 3, while
  // every other finished row gains one; a skipped or failed video gains nothing.
  const VideoCase cases[] = {
      {"code 0", 0, false, Ending::Finish, std::nullopt, nullptr, 0, 1},
      {"sign-in", 1, false, Ending::Finish, E::SignInAdCallBack, "签到双倍", 0, 1},
      {"wheel", 2, false, Ending::Finish, E::RotateAdCallBack, "免费转盘", 1, 2},
      {"offline", 3, false, Ending::Finish, E::OffLineCallBack, "离线双倍", 2, 3},
      {"air drop", 4, false, Ending::Finish, E::AirDropAdGet, "空投", 3, 3},
      {"level-up", 5, false, Ending::Finish, E::PlayerLevelUpAdDouble, "升级双倍", 0, 1},
      {"speed", 6, false, Ending::Finish, E::SpeedAdCallBack, "加速", 0, 1},
      {"store", 7, false, Ending::Finish, E::VideoStoreSend, "买枪", 0, 1},
      {"revive", 8, false, Ending::Finish, E::ReSpawnAdCallBack, "复活关卡", 0, 1},
      {"revive, endless", 8, true, Ending::Finish, E::ReSpawnAdCallBack, "复活无尽", 0, 1},
      {"battle double", 9, false, Ending::Finish, E::BattleDoubleAdCallBack, "关卡三倍", 0, 1},
      {"battle double, endless", 9, true, Ending::Finish, E::BattleDoubleAdCallBack, "无尽双倍", 0, 1},
      {"unlock", 10, false, Ending::Finish, E::UnlockPanelAdCallBack, "新枪奖励", 0, 1},
      {"free level-up", 11, false, Ending::Finish, E::BuyFreeLevelUpAdCallBack, "买后升级枪", 0, 1},
      {"defense", 12, false, Ending::Finish, E::DefenseAdCallBack, "盾关卡", 0, 1},
      {"defense, endless", 12, true, Ending::Finish, E::DefenseAdCallBack, "盾无尽", 0, 1},
      {"rotary gun", 13, false, Ending::Finish, E::JiLiGunAdCallBack, "枪关卡", 0, 1},
      {"rotary gun, endless", 13, true, Ending::Finish, E::JiLiGunAdCallBack, "枪无尽", 0, 1},
      {"stamina", 14, false, Ending::Finish, E::AddTiLiAdCallBack, nullptr, 0, 1},
      {"piggy bank", 15, false, Ending::Finish, E::CunQianAdCallBack, "金猪奖励", 0, 1},
      {"daily gift", 16, false, Ending::Finish, E::DailyAdGift, nullptr, 0, 1},
      {"drone", 17, false, Ending::Finish, E::WuRenJiCallBack, "无人机奖励", 0, 1},
      {"task", 18, false, Ending::Finish, E::TaskRewardCallBack, "任务奖励", 0, 1},
      {"super reward", 19, false, Ending::Finish, E::SuperRewardCallBack, nullptr, 0, 1},
      {"code 20", 20, false, Ending::Finish, std::nullopt, nullptr, 2, 3},
      {"skipped", 1, false, Ending::Skip, std::nullopt, nullptr, 1, 1},
      {"show failed", 2, false, Ending::Fail, std::nullopt, nullptr, 1, 1},
  };
  const std::string adToken = Token("ad");
  for (const VideoCase& c : cases) {
    SCOPED_TRACE(c.name);
    BusRecorder bus;
    SaveDataCom& save = SaveDataCom::Instance();
    save.WatchAdTimes = c.watchedBefore;
    GameManager::Instance->isWuJin = c.endless;
    // The attribution file grows through all rows, so each row looks only at what it added.
    const size_t linesBefore = AttributionLines().size();

    // As the asking panel does, through the driver; a code that no panel asks for, as a
    // screen with a wrong code would.
    if (c.ending == Ending::Fail) Drive("ad fail");
    // Codes 0 and 20 take the second branch, since the driver's command refuses anything outside 1
    // to 19.
    if (IronSourceManager::Route(c.code)) {
      Drive("ad request " + std::to_string(c.code));
    } else {
      GameManager::Instance->WhitchAd = c.code;
      GameManager::Instance->ShowAdVideo(c.code);
    }
    EXPECT_EQ(GameManager::Instance->WhitchAd, c.code);
    EXPECT_EQ(qm::Time::Scale(), 0.0f) << "game time stands still while the video plays";
    EXPECT_FALSE(MusicPlaying());
    if (c.ending == Ending::Fail) {
      Step();  // the failure is reported in the next frame, and no close follows
    } else {
      ASSERT_TRUE(qm::AdSdk::showing());
      // Time must stay stopped over several frames, not only at the moment the video opens.
      Step(3);
      EXPECT_EQ(qm::Time::Scale(), 0.0f);
      Drive(c.ending == Ending::Finish ? "ad finish" : "ad skip");
    }

    EXPECT_EQ(qm::Time::Scale(), 1.0f);
    EXPECT_TRUE(MusicPlaying());
    std::vector<E> expected;
    if (c.event) expected.push_back(*c.event);
    // Comparing the whole list catches a second broadcast and a wrong event as well as a missing
    // one.
    EXPECT_EQ(bus.events, expected);
    EXPECT_EQ(save.WatchAdTimes, c.watchedAfter);
    EXPECT_TRUE(bus.tips.empty());

    auto lines = AttributionLines();
    ASSERT_EQ(lines.size() - linesBefore, c.label ? 1u : 0u);
    if (c.label) {
      auto params = Base();
      params.push_back({"id", c.label});
      params.push_back({"type", "1"});
      EXPECT_EQ(lines.back()["token"], adToken);
      EXPECT_EQ(lines.back()["params"], Pairs(params));
    }
    // A flag left set would pay the next video even if the player skipped it.
    EXPECT_FALSE(ads->isGetReward);
  }
}

TEST_F(RewardedVideoTest, ALateRewardReportNeverPaysTheNextVideo) {
  BusRecorder bus;
  GameManager::Instance->WhitchAd = 1;
  GameManager::Instance->ShowAdVideo(1);
  Drive("ad skip");
  // The SDK reports the skipped video's reward after its close.
  qm::AdSdk::events().rewardedVideoAdRewarded.Emit("DefaultRewardedVideo");
  // The second video is skipped too, so any event or count found afterwards could only come from
  // the late report.
  GameManager::Instance->WhitchAd = 2;
  GameManager::Instance->ShowAdVideo(2);
  Drive("ad skip");
  EXPECT_TRUE(bus.events.empty());
  EXPECT_EQ(SaveDataCom::Instance().WatchAdTimes, 0);

  // Two screens in a row: each is paid once, with its own code.
  GameManager::Instance->WhitchAd = 3;
  GameManager::Instance->ShowAdVideo(3);
  Drive("ad finish");
  GameManager::Instance->WhitchAd = 6;
  GameManager::Instance->ShowAdVideo(6);
  Drive("ad finish");
  // The recorder has listened since the start of the test, so this also shows that codes 1 and 2
  // were never paid.
  EXPECT_EQ(bus.events, (std::vector<E>{E::OffLineCallBack, E::SpeedAdCallBack}));
}

struct TipCase {
  bool chinese;
  bool available;
  bool reachable;
  const char* tip;
};

TEST_F(RewardedVideoTest, ARequestNeedsARewardCodeOfTheTable) {
  // No number, a word, trailing text, and a value beyond a 32-bit int: each has to be refused, not
  // read in part.
  for (const char* bad : {"ad request", "ad request five", "ad request 5x", "ad request 99999999999"})
    EXPECT_THROW(Drive(bad), std::exception) << bad;
  for (const char* code : {"0", "-1", "20", "99"}) {
    try {
      Drive(std::string("ad request ") + code);
      ADD_FAILURE() << code << " accepted";
    } catch (const std::exception& e) {
      EXPECT_EQ(std::string(e.what()), "ad: reward code " + std::string(code) + " is outside 1 to 19");
    }
  }
  // The refusals came before any state changed: no video was shown and the wanted code is
  // untouched.
  EXPECT_EQ(qm::AdSdk::showCount(), 0);
  EXPECT_EQ(GameManager::Instance->WhitchAd, 0);
}

TEST_F(RewardedVideoTest, NoVideoOrNoNetworkShowsATipAndChangesNothing) {
  // The network is what counts first: without it the tip is about the connection even when a video
  // is ready, as the last two rows show.
  const TipCase cases[] = {
      {true, false, true, "广告未就绪..."},
      {true, false, false, "请检查网络连接..."},
      {false, false, true, "Advertising is Not Ready"},
      {false, false, false, "Please Check Your Network Connection"},
      {true, true, false, "请检查网络连接..."},
      {false, true, false, "Please Check Your Network Connection"},
  };
  for (const TipCase& c : cases) {
    SCOPED_TRACE(c.tip);
    BusRecorder bus;
    LanguageManager::isChineseVersion = c.chinese;
    Drive(c.available ? "ad ready on" : "ad ready off");
    qm::App::SetReachable(c.reachable);
    const int shows = qm::AdSdk::showCount();
    GameManager::Instance->WhitchAd = 5;
    GameManager::Instance->ShowAdVideo(5);
    EXPECT_EQ(bus.tips, std::vector<std::string>{c.tip});
    EXPECT_EQ(qm::AdSdk::showCount(), shows);
    EXPECT_EQ(qm::Time::Scale(), 1.0f);
    EXPECT_TRUE(MusicPlaying());
    Step();
  }
}

TEST_F(RewardedVideoTest, InterstitialsLoadOneSecondAfterStartAndAfterEachCloseOnce) {
  auto& ev = qm::AdSdk::events();
  // A second listener on one of these would handle each close or failure twice.
  EXPECT_EQ(ev.interstitialAdClosed.listenerCount(), 1u);
  EXPECT_EQ(ev.interstitialAdShowFailed.listenerCount(), 1u);
  EXPECT_EQ(ev.rewardedVideoAdClosed.listenerCount(), 1u);
  StepSeconds(1.1);
  EXPECT_EQ(qm::AdSdk::interstitialLoads(), 1);
  StepSeconds(5);
  EXPECT_EQ(qm::AdSdk::interstitialLoads(), 1);
  // A close, then a show failure half a second later: the second replaces the first timer.
  ev.interstitialAdClosed.Emit();
  StepSeconds(0.5);
  ev.interstitialAdShowFailed.Emit("no fill");
  // Now 1.4 seconds after the close: its own timer would have fired at 1.0, but the failure at 0.5
  // moved the load to 1.5. The next step reaches 1.7 and sees it.
  StepSeconds(0.9);
  EXPECT_EQ(qm::AdSdk::interstitialLoads(), 1);
  StepSeconds(0.3);
  EXPECT_EQ(qm::AdSdk::interstitialLoads(), 2);
  StepSeconds(3);
  EXPECT_EQ(qm::AdSdk::interstitialLoads(), 2);
}

TEST_F(RewardedVideoTest, TheKeyAndTheTokensNeverReachTheConsole) {
  // A finished video and several log calls first, so that the code that uses the key and the
  // tokens has had its chance to write to the console.
  GameManager::Instance->WhitchAd = 9;
  GameManager::Instance->ShowAdVideo(9);
  Drive("ad finish");
  log->LogEnterFirst();
  log->LogLoadSuccess();
  log->LogMissionPassEvent("3", 1);
  log->LogBeginXinShou();
  Step();
  std::vector<std::string> secrets{qm::Settings::GetString("ad_app_key", "")};
  for (const auto& [key, value] : qm::Settings::all().items())
    if (key.rfind("attribution_token_", 0) == 0) secrets.push_back(value.get<std::string>());
  // Guards against an empty check: with no tokens in the settings the loops below would pass
  // without comparing much.
  ASSERT_GT(secrets.size(), 30u);
  for (const auto& line : qm::Console::all())
    for (const auto& secret : secrets) EXPECT_EQ(line.text.find(secret), std::string::npos) << line.text;
}

}  // namespace
