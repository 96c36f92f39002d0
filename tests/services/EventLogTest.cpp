#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/LoadManager.h"
#include "platform/io/Http.h"
#include "scenes/FrameworkTemplates.h"
#include "scenes/StartScene.h"
#include "services/ServicesScene.h"
#include "support/LocalHttpServer.h"

namespace {

using Clock = std::chrono::steady_clock;

int Count(const std::string& text, const std::string& part) {
  int n = 0;
  // The search resumes one character after each hit, so overlapping matches count too: "aa" is
  // found twice in "aaa".
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

// Compares whole lines, so a status line with anything added to it doesn't count.
int ConsoleCount(const std::string& text) {
  int n = 0;
  for (const auto& line : qm::Console::all()) n += line.text == text;
  return n;
}

// The "created" member of a record body.
int64_t Created(const std::string& body, const char* record) {
  // Malformed JSON or a missing member throws here, which fails the test instead of yielding a
  // made-up time.
  return nlohmann::json::parse(body)[record]["created"].get<int64_t>();
}

// A launch through the loading scene, with a small merge scene in place of the real one.
class LaunchTest : public qmtest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    game::RegisterFrameworkTemplates();
    game::RegisterStartScene();
    engine->RegisterScene("demo", [] { qm::Entity::Create("MergeBoard"); });
  }
  // Draining needs the engine, so it precedes the base teardown. The 2000 rounds are a limit: a
  // request that never ends can't hang the run.
  void TearDown() override {
    // Requests still under way end before their server goes.
    for (int i = 0; i < 2000 && qm::Http::pending() > 0; ++i) {
      Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EngineTest::TearDown();
  }
  std::string SceneName() { return qm::SceneLoader::CurrentScene()->name(); }
  // Steps until `done` holds, giving the server's thread time between frames.
  template <class F>
  bool StepUntil(F done, int frames = 3000) {
    // The condition is tested before each frame, so one that already holds costs no step, and once
    // more after the loop, so success on the last frame counts.
    for (int i = 0; i < frames && !done(); ++i) {
      Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
  }
};

TEST_F(LaunchTest, TheLaunchAndLoadSuccessRecordsArePostedOnceEach) {
  qmtest::LocalHttpServer server;
  qm::Settings::Set("event_log_url", server.url());
  const int64_t before = LogServerManager::UnixNow();
  engine->LoadSceneNow(game::kStartScene);
  ASSERT_TRUE(StepUntil([&] { return SceneName() == "demo"; }));
  // Both halves are needed: nothing is pending before the first post, and the server knows a
  // request before its answer is back.
  ASSERT_TRUE(StepUntil([&] { return server.requests().size() >= 2 && qm::Http::pending() == 0; }));
  // Extra frames give a wrongly repeated record time to show up before the requests are counted.
  Step(30);
  const int64_t after = LogServerManager::UnixNow();

  auto requests = server.requests();
  ASSERT_EQ(requests.size(), 2u);
  const std::string uid = qm::DeviceInfo::deviceId();
  const std::string version = qm::App::version();
  const char* names[] = {"启动游戏", "加载成功"};
  for (size_t i = 0; i < 2; ++i) {
    SCOPED_TRACE(names[i]);
    const auto& r = requests[i];
    EXPECT_EQ(r.method, "POST");
    EXPECT_EQ(r.path, "/event/");
    EXPECT_EQ(Count(r.headers, "Content-Type:"), 1) << r.headers;
    EXPECT_NE(r.headers.find("\r\nContent-Type: application/json\r\n"), std::string::npos) << r.headers;
    const int64_t created = Created(r.body, "event");
    EXPECT_GE(created, before);
    EXPECT_LE(created, after);
    // Exact text also fixes the member order and the absence of spaces, which a comparison of
    // parsed JSON would let pass.
    EXPECT_EQ(r.body, std::string(R"({"event":{"name":")") + names[i] + R"(","uid":")" + uid +
                          R"(","uid_field":"adid","app_name":"Quellmark","phone_platform":"android",)" +
                          R"("value":0,"income":0,"version":")" + version + R"(","created":)" +
                          std::to_string(created) + "}}");
  }
  EXPECT_EQ(ConsoleCount("Status Code: 200"), 2);
}

TEST_F(LaunchTest, ASlowOrMissingServerHoldsNoFrame) {
  struct Case {
    const char* name;
    int delayMs;
    bool down;
  };
  // A frame that waited for the slow server would take about 1200 ms, far over the 250 ms limit
  // below. In the second round the server object stands idle and the address points to a local
  // port where the connection is expected to be refused.
  for (const Case c : {Case{"slow", 1200, false}, Case{"down", 0, true}}) {
    SCOPED_TRACE(c.name);
    qmtest::LocalHttpServer server(c.delayMs);
    qm::Settings::Set("event_log_url", c.down ? "http://127.0.0.1:1/event/" : server.url());
    qm::Console::Clear();
    engine->LoadSceneNow(game::kStartScene);
    double slowest = 0;
    int frames = 0;
    while (SceneName() != "demo" && frames < 300) {
      auto t0 = Clock::now();
      Step();
      slowest = std::max(slowest, std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
      ++frames;
    }
    EXPECT_EQ(SceneName(), "demo");
    EXPECT_LT(frames, 130);
    EXPECT_LT(slowest, 250.0) << "a frame waited for the event log";
    ASSERT_TRUE(StepUntil([] { return qm::Http::pending() == 0; }));
    Step(2);  // the routines take the answers in the next frame
    EXPECT_EQ(ConsoleCount(c.down ? "Status Code: 0" : "Status Code: 200"), 2);
    int reasons = 0;
    // The prefix is 26 characters long, so a longer line has some reason after it.
    for (const auto& line : qm::Console::all())
      reasons += line.text.rfind("Event log request failed: ", 0) == 0 && line.text.size() > 26;
    EXPECT_EQ(reasons, c.down ? 2 : 0) << "a refused connection says why";
    if (!c.down) {
      EXPECT_EQ(server.requests().size(), 2u);
    }
    // The next round starts from a new launch.
    qm::Destroy(qm::Entity::Find("GameRoot"));
    Step();
    SaveDataCom::Unload();
  }
}

TEST_F(LaunchTest, WithoutAnAddressTheEventLogIsOffAndSaysSoOnce) {
  qm::Settings::Set("event_log_url", "");
  engine->LoadSceneNow(game::kStartScene);
  ASSERT_TRUE(StepUntil([&] { return SceneName() == "demo"; }, 300));
  // A third occasion to log, after the launch and the load success, shows that the notice isn't
  // repeated.
  LogServerManager::Instance()->LogMissionPassEvent("4", 1);
  Step();
  EXPECT_EQ(qm::Http::pending(), 0u);
  EXPECT_EQ(ConsoleCount("Event log off: no event_log_url is set"), 1);
  EXPECT_EQ(ConsoleCount("Status Code: 0"), 0);
  // The attribution events still go out: "open", the load success and the level result.
  ASSERT_EQ(qm::AttributionSdk::tracked().size(), 3u);
  EXPECT_EQ(qm::AttributionSdk::tracked()[1].name, "LogLoadSuccess");
}

class StageRecordTest : public qmtest::ServicesScene {
 protected:
  void TearDown() override {
    for (int i = 0; i < 2000 && qm::Http::pending() > 0; ++i) {
      Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ServicesScene::TearDown();
  }
};

TEST_F(StageRecordTest, LevelResultsPostTheirOwnRecordsAndStageEndEvents) {
  qmtest::LocalHttpServer server;
  log->url = server.url();
  SaveDataCom& save = SaveDataCom::Instance();
  save.MaxGunLevel = 7;
  save.DiamondNum = 55;
  // The extra half second keeps the expected 42 stable: the fraction is dropped, and up to half a
  // second may pass before the results are logged.
  const qm::DateTime began = qm::DateTime::Now() - qm::TimeSpan::FromSeconds(42.5);
  LogServerManager::battleEnterTime = [began] { return std::optional<qm::DateTime>(began); };
  const auto linesBefore = AttributionLines().size();

  // A lost and a won level 12 in the same frame.
  log->LogMissionPassEvent("12", 0);
  log->LogMissionPassEvent("12", 1);
  // Both fields read zero while the requests are still under way, so a body built late from them
  // would be wrong.
  EXPECT_EQ(log->levelTime, 0);
  EXPECT_EQ(log->EventValue, 0);
  for (int i = 0; i < 3000 && (server.requests().size() < 2 || qm::Http::pending() > 0); ++i) {
    Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }

  auto requests = server.requests();
  ASSERT_EQ(requests.size(), 2u);
  const std::string uid = qm::DeviceInfo::deviceId();
  std::vector<int> results;
  for (const auto& r : requests) {
    EXPECT_EQ(r.path, "/event/");
    EXPECT_EQ(Count(r.headers, "Content-Type:"), 1);
    const int result = nlohmann::json::parse(r.body)["stage"]["result"].get<int>();
    results.push_back(result);
    EXPECT_EQ(r.body, R"({"stage":{"sid":"12","uid":")" + uid + R"(","app_name":"Quellmark","uid_field":"adid",)" +
                          R"("created":)" + std::to_string(Created(r.body, "stage")) +
                          R"(,"phone_platform":"android","stage_version":")" + qm::App::version() +
                          R"(","time":42,"result":)" + std::to_string(result) + R"(,"custom":{}}})");
  }
  // Two requests in flight may arrive in either order, so the results are sorted. The attribution
  // lines below are checked in call order.
  std::sort(results.begin(), results.end());
  EXPECT_EQ(results, (std::vector<int>{0, 1})) << "each request carries its own record";

  auto lines = AttributionLines();
  ASSERT_EQ(lines.size() - linesBefore, 2u);
  // A lost level names itself as the next stage, a won one the following: 12 with result 0 gives
  // "12", with result 1 "13".
  auto params = [&](const char* next, const char* result) {
    auto p = Base();
    p.insert(p.end(), {{"id", "12"}, {"next_stage_id", next}, {"time", "42"}, {"result", result}});
    return Pairs(p);
  };
  EXPECT_EQ(lines[linesBefore]["token"], Token("stage_end"));
  EXPECT_EQ(lines[linesBefore]["params"], params("12", "0"));
  EXPECT_EQ(lines[linesBefore + 1]["params"], params("13", "1"));
}

TEST_F(StageRecordTest, TheOnlineTimeLogStaysOff) {
  qmtest::LocalHttpServer server;
  log->url = server.url();
  // A copy, so that later changes to the saved record would show in the comparison at the end.
  const OnlineTimeLogdata first = SaveDataCom::Instance().OnlineTimeLog;
  // Three losses and returns of focus, each followed by 61 seconds, then ten minutes in one
  // stretch: neither may start the log.
  for (int i = 0; i < 3; ++i) {
    engine->SendFocus(false);
    Step();
    engine->SendFocus(true);
    StepSeconds(61);
  }
  StepSeconds(600);
  EXPECT_TRUE(server.requests().empty());
  EXPECT_EQ(qm::Http::pending(), 0u);
  EXPECT_EQ(SaveDataCom::Instance().OnlineTimeLog, first);
  EXPECT_FALSE(log->is_init_online_time_log);
}

}  // namespace
