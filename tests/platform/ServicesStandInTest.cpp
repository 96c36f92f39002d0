/*
 * Checks the local versions of network and device services: HTTP posts, deep links, rewarded
 * videos and attribution events. Posts finish in later frames, so those tests step and sleep in a
 * bounded loop until `done` is set. Deep links come back as a message to a named entity one frame
 * later. The ad and attribution services hold static state, which their tests reset before use.
 */
#include <chrono>
#include <cstring>
#include <fstream>
#include <string>

#include "platform/device/AdSdk.h"
#include "platform/device/AndroidBridge.h"
#include "platform/device/AttributionSdk.h"
#include "platform/Engine.h"
#include "platform/io/Http.h"
#include "platform/core/MainThread.h"
#include "platform/core/Messages.h"
#include "support/EngineFixture.h"
#include "support/LocalHttpServer.h"

namespace {

using StandInTest = qmtest::EngineTest;

TEST_F(StandInTest, PostReachesTheServerAndCompletesInALaterFrame) {
  qmtest::LocalHttpServer server;
  auto r = qm::Http::Post(server.url(), "{\"a\":\"中\"}", "Content-Type: application/json");
  EXPECT_FALSE(r->done);
  for (int i = 0; i < 600 && !r->done; ++i) {
    Step();
    // Simulated frames run faster than real time, so the sleep gives the server time to answer.
    // The loop's limit turns a lost reply into a failed check instead of a hang.
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  ASSERT_TRUE(r->done) << r->error;
  EXPECT_EQ(r->status, 200);
  EXPECT_EQ(r->body, "ok");
  auto reqs = server.requests();
  ASSERT_EQ(reqs.size(), 1u);
  EXPECT_EQ(reqs[0].method, "POST");
  EXPECT_EQ(reqs[0].path, "/event/");
  // The body holds a character outside ASCII and must arrive byte for byte.
  EXPECT_EQ(reqs[0].body, "{\"a\":\"中\"}");
  EXPECT_NE(reqs[0].headers.find("Content-Type: application/json"), std::string::npos);
}

TEST_F(StandInTest, SlowOrMissingServersDoNotHoldAFrame) {
  qmtest::LocalHttpServer slow(1500);
  auto a = qm::Http::Post(slow.url(), "{}", "Content-Type: application/json");
  auto b = qm::Http::Post("http://127.0.0.1:9/event/", "{}", "Content-Type: application/json");
  // An address that is not HTTP is refused within the call: it is done, with an error, before any
  // frame runs.
  auto c = qm::Http::Post("file:///etc/passwd", "{}", "Content-Type: application/json");
  EXPECT_TRUE(c->done);
  EXPECT_FALSE(c->error.empty());
  auto t0 = std::chrono::steady_clock::now();
  Step(20);
  auto spent = std::chrono::steady_clock::now() - t0;
  // The limit lies below the 1500 given to the slow server, so a frame that waited for its reply
  // would exceed it.
  EXPECT_LT(std::chrono::duration_cast<std::chrono::milliseconds>(spent).count(), 1000);
  EXPECT_FALSE(a->done);
  for (int i = 0; i < 1000 && !(a->done && b->done); ++i) {
    Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_TRUE(b->done);
  // Status 0 means that no HTTP reply came; the request still has to become done.
  EXPECT_EQ(b->status, 0);
  EXPECT_TRUE(a->done);
  EXPECT_EQ(a->status, 200);
}

class Receiver : public qm::Script, public qm::MessageReceiver {
 public:
  std::vector<std::string> got;
  bool OnMessage(const std::string& method, const std::string& arg) override {
    // Returning false reports the message as not handled.
    if (method != "ReceiveURI") return false;
    got.push_back(arg);
    return true;
  }
};

TEST_F(StandInTest, DeepLinkBridgeAnswersByMessageInALaterFrame) {
  auto* r = qm::Entity::Create("DeepLink")->Add<Receiver>();
  // Must be set before Start, which is called again below after the setting is cleared. The count
  // staying at 1 then shows that nothing new was sent.
  qm::Settings::Set("launch_deep_link", "quellmark://open?x=1");
  qm::DeepLinkBridge::Start("DeepLink");
  EXPECT_TRUE(r->got.empty());
  Step();
  EXPECT_EQ(r->got, std::vector<std::string>{"quellmark://open?x=1"});
  qm::Settings::Set("launch_deep_link", nullptr);
  qm::DeepLinkBridge::Start("DeepLink");
  Step();
  EXPECT_EQ(r->got.size(), 1u);  // no address, no answer
}

TEST_F(StandInTest, RewardedVideoReportsInOrder) {
  qm::AdSdk::Reset();
  std::vector<std::string> seen;
  auto& ev = qm::AdSdk::events();
  ev.rewardedVideoAdRewarded.AddListener([&](std::string) { seen.push_back("rewarded"); });
  ev.rewardedVideoAdClosed.AddListener([&] { seen.push_back("closed"); });
  ev.rewardedVideoAdShowFailed.AddListener([&](std::string) { seen.push_back("failed"); });
  qm::AdSdk::Init("85460dcd", {"rewardedVideo", "interstitial"});
  EXPECT_TRUE(qm::AdSdk::IsRewardedVideoAvailable());
  qm::AdSdk::ShowRewardedVideo();
  EXPECT_TRUE(qm::AdSdk::showing());
  // A video that is showing makes the next one unavailable until it has ended.
  EXPECT_FALSE(qm::AdSdk::IsRewardedVideoAvailable());
  // A finished video gives "rewarded" and then "closed", a skipped one just "closed", and a failed
  // show just "failed", with no "closed" after it. Three shows thus leave four entries.
  qm::AdSdk::FinishVideo();
  qm::AdSdk::ShowRewardedVideo();
  qm::AdSdk::SkipVideo();
  qm::AdSdk::FailNextShow();
  qm::AdSdk::ShowRewardedVideo();
  Step();
  EXPECT_EQ(seen, (std::vector<std::string>{"rewarded", "closed", "closed", "failed"}));
  qm::AdSdk::Reset();
}

// A long run reports thousands of events: the file gets every one, memory keeps the latest.
TEST_F(StandInTest, AttributionKeepsTheLatestEventsInMemoryAndEveryOneInTheFile) {
  qm::AttributionSdk::Reset();
  // Enough events to exceed the memory limit several times, and not a multiple of it, so the end
  // does not fall on a round boundary.
  const size_t events = 3 * qm::AttributionSdk::kMaxTracked + 5;
  for (size_t i = 0; i < events; ++i) {
    qm::AttributionEvent e("3haojx", "stage_start");
    e.AddCallbackParameter("id", std::to_string(i));
    qm::AttributionSdk::TrackEvent(e);
  }
  const auto& kept = qm::AttributionSdk::tracked();
  EXPECT_LE(kept.size(), qm::AttributionSdk::kMaxTracked);
  // Old events may be dropped in blocks, but at least half the limit must remain.
  EXPECT_GE(kept.size(), qm::AttributionSdk::kMaxTracked / 2);
  // The kept events must be the tail of the run without gaps: with 10 events and 4 kept, the ids
  // are 6, 7, 8 and 9.
  for (size_t i = 0; i < kept.size(); ++i)
    EXPECT_EQ(kept[i].params.at(0).second, std::to_string(events - kept.size() + i)) << "in order, the latest last";
  std::ifstream file(qm::App::dataFolder() + "/attribution.jsonl");
  size_t lines = 0;
  for (std::string line; std::getline(file, line);) ++lines;
  // Equality also requires that the file held no lines from earlier runs.
  EXPECT_EQ(lines, events);
}

}  // namespace
