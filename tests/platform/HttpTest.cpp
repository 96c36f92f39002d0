/*
 * Checks that HTTP requests to a server that never replies end by timeout, and that no more than a
 * set number run at once. The fixture saves the global limits, the test lowers them, and teardown
 * restores them and polls until nothing is pending. The test moves its requests along itself by
 * polling in a loop with short sleeps.
 */
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/io/Http.h"

namespace {

using Clock = std::chrono::steady_clock;

// A server that takes connections into its backlog and never answers.
class SilentServer {
 public:
  SilentServer() {
    fd_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a);
    listen(fd_, 64);
    socklen_t len = sizeof a;
    // The port was left at zero, so bind took a free one; getsockname reads it back for the URL.
    getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len);
    url_ = "http://127.0.0.1:" + std::to_string(ntohs(a.sin_port)) + "/event/";
  }
  ~SilentServer() { close(fd_); }
  const std::string& url() const { return url_; }

 private:
  int fd_ = -1;
  std::string url_;
};

class HttpTest : public ::testing::Test {
 protected:
  void SetUp() override { saved_ = qm::Http::limits(); }
  void TearDown() override {
    qm::Http::SetLimits(saved_);
    // The test leaves its last request in flight, so this polls up to 5000 rounds of at least a
    // millisecond each to drain it before the next test.
    for (int i = 0; i < 5000 && qm::Http::pending() > 0; ++i) Poll();
  }
  static void Poll() {
    qm::detail::PollHttp();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  qm::Http::Limits saved_;
};

TEST_F(HttpTest, ASilentServerTimesOutAndRequestsInFlightAreBounded) {
  qm::Http::SetLimits({0.5, 0.4, 3});
  SilentServer server;
  std::vector<std::shared_ptr<qm::HttpResponse>> sent;
  for (int i = 0; i < 5; ++i) sent.push_back(qm::Http::Post(server.url(), "{}", "Content-Type: application/json"));
  EXPECT_EQ(qm::Http::pending(), 3u);
  for (int i = 3; i < 5; ++i) {
    EXPECT_TRUE(sent[i]->done);
    EXPECT_EQ(sent[i]->error, "too many requests under way");
  }
  const auto start = Clock::now();
  while (qm::Http::pending() > 0 && Clock::now() - start < std::chrono::seconds(10)) Poll();
  const double took = std::chrono::duration<double>(Clock::now() - start).count();
  EXPECT_LT(took, 3.0) << "each request ends at its transfer limit";
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(sent[i]->done);
    EXPECT_EQ(sent[i]->status, 0);
    EXPECT_NE(sent[i]->error.find("timed out"), std::string::npos) << sent[i]->error;
  }
  // Room again once they ended.
  auto next = qm::Http::Post(server.url(), "{}", "Content-Type: application/json");
  // A refused request is done at once, so one that is not done has been accepted.
  EXPECT_FALSE(next->done);
}

}  // namespace
