#include <string>

#include "platform/core/Messages.h"
#include "services/ServicesScene.h"

namespace {

class DeepLinkTest : public qmtest::ServicesScene {
 protected:
  void TearDown() override {
    qm::Settings::Set("launch_deep_link", nullptr);
    qm::Trace::SetLoggerEnabled(true);
    ServicesScene::TearDown();
  }
  void Deliver(const std::string& uri) {
    ASSERT_TRUE(qm::SendMessageTo("GameRoot", "ReceiveURI", uri));
  }
  int Reports() { return static_cast<int>(AttributionLines().size()); }
  std::vector<std::string> Traces() {
    std::vector<std::string> out;
    for (const auto& line : qm::Console::all())
      if (line.text.rfind("收到DeepLink回调", 0) == 0) out.push_back(line.text);
    return out;
  }
};

TEST_F(DeepLinkTest, TheLaunchAddressIsStoredAndReportedOnce) {
  // A launch with an address: the bridge answers the receiver's start in a later frame.
  auto* host = qm::Entity::Find("GameRoot");
  qm::Destroy(host->Get<DeepLink>());
  Step();
  qm::Settings::Set("launch_deep_link", "quellmark://open?campaign=spring");
  host->Add<DeepLink>();
  SaveDataCom::Instance().MaxGunLevel = 4;
  SaveDataCom::Instance().DiamondNum = 31;
  Step(2);
  SaveDataCom& save = SaveDataCom::Instance();
  ASSERT_EQ(save.DeepLinkUri, "quellmark://open?campaign=spring");
  auto lines = AttributionLines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0]["token"], Token("DeepLink"));
  EXPECT_EQ(lines[0]["params"], Pairs({{"g_player_level", "4"},
                                       {"g_total_diamond", "31"},
                                       {"link", "quellmark://open?campaign=spring"}}));

  // The same address again, from another start or a later launch: not reported again.
  Deliver("quellmark://open?campaign=spring");
  EXPECT_EQ(Reports(), 1);
  // An empty address leaves a trace and nothing else.
  Deliver("");
  EXPECT_EQ(Reports(), 1);
  EXPECT_EQ(save.DeepLinkUri, "quellmark://open?campaign=spring");
  // Another address replaces the stored one and is reported.
  Deliver("quellmark://open?campaign=autumn");
  EXPECT_EQ(Reports(), 2);
  EXPECT_EQ(save.DeepLinkUri, "quellmark://open?campaign=autumn");
  EXPECT_EQ(Traces().size(), 4u);
}

TEST_F(DeepLinkTest, OutsideInputIsBoundedAndTracedWithoutControlCharacters) {
  SaveDataCom& save = SaveDataCom::Instance();
  // Too long: traced in part, neither stored nor reported.
  Deliver("quellmark://x?" + std::string(5000, 'a'));
  EXPECT_EQ(save.DeepLinkUri.value_or(""), "");
  // Not UTF-8: neither stored nor reported.
  Deliver("quellmark://x?\xff\xfe");
  EXPECT_EQ(save.DeepLinkUri.value_or(""), "");
  EXPECT_EQ(Reports(), 0);
  // Control characters are kept in the address but not written to the console.
  const std::string forged = "quellmark://x?a=1\n[Error] forged line\x1b[2J\xc2\x85";
  Deliver(forged);
  EXPECT_EQ(save.DeepLinkUri, forged);
  EXPECT_EQ(Reports(), 1);

  auto traces = Traces();
  ASSERT_EQ(traces.size(), 3u);
  EXPECT_LT(traces[0].size(), DeepLink::kMaxUriBytes + 64);
  for (const auto& t : traces)
    for (size_t i = 0; i < t.size(); ++i) {
      const unsigned char c = static_cast<unsigned char>(t[i]);
      EXPECT_FALSE(c < 0x20 || c == 0x7F) << "control byte at " << i;
      if (c == 0xC2 && i + 1 < t.size()) {
        EXPECT_GE(static_cast<unsigned char>(t[i + 1]), 0xA0);
      }
    }
  EXPECT_EQ(traces[2], "收到DeepLink回调quellmark://x?a=1\\x0A[Error] forged line\\x1B[2J\\xC2\\x85");
}

TEST_F(DeepLinkTest, TheTraceLeavesTheLoggerAsItWas) {
  for (bool on : {false, true}) {
    SCOPED_TRACE(on ? "logger on" : "logger off");
    qm::Console::Clear();
    qm::Trace::SetLoggerEnabled(on);
    Deliver(on ? "quellmark://a" : "quellmark://b");
    EXPECT_EQ(qm::Trace::loggerEnabled(), on);
    EXPECT_EQ(Traces().size(), 1u) << "the trace is written even while the logger is off";
  }
}

}  // namespace
