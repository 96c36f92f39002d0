/*
 * Runs driver scripts against an engine and checks their JSON output, exit code and error text.
 * The fixture registers and loads the scene "test" before each test, and its Run helper feeds a
 * script to a new Driver and parses every output line. Commands such as tap, expect and until
 * print nothing on success, so the number of lines is part of what is checked. Further tests load
 * scenes of their own, or call Resolve, PathOf and Split directly.
 */
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/automation/Automation.h"
#include "platform/Engine.h"
#include "platform/driver/Driver.h"
#include "support/EngineFixture.h"

namespace {

// A panel that shows its label after a button press and a late object after one second.
class Board : public qm::Script {
 public:
  // The scene function fills both handles after Add. They are read only when the click or the
  // delayed call arrives, so Start itself does not need them.
  qm::Handle<qm::Text> label;
  qm::Handle<qm::Entity> late;
  void Start() override {
    // The script sits on UI and the button on its child btn_Buy, so the search has to go down the
    // tree.
    GetInTree<qm::Button>()->onClick.AddListener([this] {
      label->text = "clicked";
      qm::Trace::Log("pressed");
    });
    CallLater("show", [this] { late->SetShown(true); }, 1.0f);
  }
};

class DriverTest : public qmtest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine->RegisterScene("test", [] {
      auto* canvas = qm::Entity::CreateUI("Canvas");
      canvas->Add<qm::Canvas>();
      auto* ui = qm::Entity::CreateUI("UI", canvas->transform());
      auto* btn = qm::Entity::CreateUI("btn_Buy", ui->transform());
      btn->uiTransform()->SetSize({300, 100});
      // The canvas is 1080 by 1920 with its middle at 540, 960. An offset of -500 therefore puts
      // the button at 540, 460, the position the script reads back.
      btn->uiTransform()->SetAnchorOffset({0, -500});
      btn->Add<qm::Image>()->sprite = qm::Assets::LoadSprite("UI/buy");
      btn->Add<qm::Button>();
      auto* text = qm::Entity::CreateUI("text_Label", ui->transform());
      auto* t = text->Add<qm::Text>();
      t->text = "idle";
      auto* late = qm::Entity::CreateUI("Late", canvas->transform());
      late->SetShown(false);
      auto* b = ui->Add<Board>();
      b->label = t;
      b->late = late;
      // One dup lies under Canvas and one under UI, so the bare name fits both and has to be
      // reported as ambiguous.
      qm::Entity::CreateUI("dup", canvas->transform());
      qm::Entity::CreateUI("dup", ui->transform());
    });
    engine->LoadSceneNow("test");
  }
  // Runs a script; returns the exit code, output lines and error text.
  int Run(const std::string& script, std::vector<nlohmann::json>& lines, std::string& err) {
    // Parsed lines are appended to what the caller passes in, while err is replaced on each run. A
    // test that runs twice with the same vector still holds the first run's lines.
    std::ostringstream out, errs;
    qm::Driver d(*engine, out);
    std::istringstream in(script);
    int rc = d.Run(in, errs);
    std::istringstream o(out.str());
    // The output is read after the driver has finished, so lines printed before a failing command
    // are kept. A line that is not JSON makes parse throw and fails the test.
    std::string line;
    while (std::getline(o, line)) lines.push_back(nlohmann::json::parse(line));
    err = errs.str();
    return rc;
  }
};

TEST_F(DriverTest, ScriptTapsReadsAndWaits) {
  std::vector<nlohmann::json> out;
  std::string err;
  int rc = Run(R"(# a comment
scene
frames 2
get text_Label
tap Canvas/UI/btn_Buy
expect text_Label text clicked
until Late 2
get "btn_Buy"
log
)",
               out, err);
  ASSERT_EQ(rc, 0) << err;
  // The four lines come from scene, the two get commands and log.
  ASSERT_EQ(out.size(), 4u);
  EXPECT_EQ(out[0], nlohmann::json({{"scene", "test"}}));
  EXPECT_EQ(out[1]["text"], "idle");
  EXPECT_EQ(out[1]["path"], "Canvas/UI/text_Label");
  EXPECT_EQ(out[1]["active"], true);
  EXPECT_EQ(out[2]["sprite"], "UI/buy");
  EXPECT_EQ(out[2]["position"], nlohmann::json({540.0, 460.0}));
  // The log may hold other entries too, so the message is searched for and not expected at a fixed
  // place.
  bool sawPressed = false;
  for (auto& l : out[3]["log"]) sawPressed |= l["text"] == "pressed";
  EXPECT_TRUE(sawPressed);
}

TEST_F(DriverTest, FailuresNameTheLineAndTheReason) {
  // The reason is matched as a part of the error, so a case can check the line number, the wording
  // or both. Lines count from 1.
  struct Case {
    const char* script;
    const char* reason;
  } cases[] = {
      {"frames 1\nget nothing\n", "line 2: no object named nothing"},
      {"get dup\n", "ambiguous: Canvas/UI/dup Canvas/dup"},
      {"expect text_Label text busy\n", "is \"idle\", not \"busy\""},
      {"until Nowhere 0.5\n", "did not appear in time"},
      {"frames x\n", "not a number"},
      {"bogus\n", "unknown command bogus"},
      {"get \"unterminated\n", "unterminated quote"},
      {"clock 9999-12-31T23:00:00\nclock +7200\n", "line 2: clock: +7200 would take the clock out of the years"},
      {"clock 0001-01-01T01:00:00\nclock -7200\n", "out of the years 1 to 9999"},
      {"clock 10000-01-01T00:00:00\n", "not a date-time"},
      {"aim Canvas/UI/btn_Buy\n", "aim: Canvas/UI/btn_Buy is an interface object and has no place in the world"},
  };
  // All cases share one engine, so the clock cases set their own start first. 23:00 on the last
  // day plus 7200 s would be 01:00 in year 10000, and 01:00 on the first day minus 7200 s would
  // fall before year 1.
  for (const Case& c : cases) {
    std::vector<nlohmann::json> out;
    std::string err;
    EXPECT_EQ(Run(c.script, out, err), 1) << c.script;
    EXPECT_NE(err.find(c.reason), std::string::npos) << c.script << " gave: " << err;
  }
}

// A camp of shared names: two roots named Canvas, spawn points and bandits that share
// theirs, a canvas on every bandit, an inactive object and a name that looks indexed.
struct Camp {
  // The digits tell the place: bandit0 is under startPoint#0, while bandit10 and bandit11 are the
  // first and second Bandit under startPoint#1.
  qm::Entity *canvas0, *canvas1, *hud, *bandit0, *bandit10, *bandit11, *lid, *gun;
  static Camp Build() {
    Camp c{};
    c.canvas0 = qm::Entity::CreateUI("Canvas");
    qm::Entity::CreateUI("Panel", c.canvas0->transform());
    auto* points = qm::Entity::Create("Points");
    qm::Entity* starts[3];
    // The third start point gets no bandit. The error for Bandit#2 counts it all the same: 3
    // objects that hold at most 2 each.
    for (auto*& s : starts) s = qm::Entity::Create("startPoint", points->transform());
    c.bandit0 = qm::Entity::Create("Bandit", starts[0]->transform());
    c.bandit10 = qm::Entity::Create("Bandit", starts[1]->transform());
    c.bandit11 = qm::Entity::Create("Bandit", starts[1]->transform());
    // With these three children and the two roots, the bare name Canvas fits five objects.
    for (qm::Entity* b : {c.bandit0, c.bandit10, c.bandit11}) qm::Entity::Create("Canvas", b->transform());
    c.lid = qm::Entity::Create("Lid", c.bandit11->transform());
    c.lid->SetShown(false);
    // This root is made after Points, so it is Canvas#1 and comes last in the list of matches. HUD
    // exists only here, which lets Canvas/HUD resolve although the first segment fits two roots.
    c.canvas1 = qm::Entity::CreateUI("Canvas");
    c.hud = qm::Entity::CreateUI("HUD", c.canvas1->transform());
    c.gun = qm::Entity::Create("Gun#2", qm::Entity::Create("Crate")->transform());
    return c;
  }
};

TEST_F(DriverTest, PathsNameOneObjectEachAndOwnPathsLeadBack) {
  // The pointers have no value until LoadSceneNow runs the scene function, which writes them
  // through the captured reference. Loading also removes the fixture's scene, whose Canvas would
  // otherwise appear among the matches.
  Camp camp;
  engine->RegisterScene("camp", [&camp] { camp = Camp::Build(); });
  engine->LoadSceneNow("camp");
  struct Case {
    const char* path;
    qm::Entity* Camp::*want;  // null: an error
    const char* own;          // the object's own path, or a part of the error
  } cases[] = {
      {"Points/startPoint#1/Bandit#1", &Camp::bandit11, "Points/startPoint#1/Bandit#1"},
      {"Points/startPoint#0/Bandit", &Camp::bandit0, "Points/startPoint#0/Bandit"},
      {"/Points/startPoint#1/Bandit#0", &Camp::bandit10, "Points/startPoint#1/Bandit#0"},
      {"Points/startPoint/Bandit",
       nullptr,
       "the path Points/startPoint/Bandit is ambiguous: Points/startPoint#0/Bandit Points/startPoint#1/Bandit#0 "
       "Points/startPoint#1/Bandit#1"},
      {"Points/startPoint#3", nullptr,
       "startPoint#3 is out of range: /Points holds 3 named startPoint (#0 to #2)"},
      {"Points/startPoint/Bandit#2", nullptr,
       "Bandit#2 is out of range: the 3 objects at /Points/startPoint hold at most 2 named Bandit (#0 to #1)"},
      // Inactive objects are found; a segment without an index goes through every sibling.
      {"Points/startPoint/Bandit/Lid", &Camp::lid, "Points/startPoint#1/Bandit#1/Lid"},
      {"Lid", &Camp::lid, "Points/startPoint#1/Bandit#1/Lid"},
      {"Bandit#1", &Camp::bandit11, "Points/startPoint#1/Bandit#1"},
      {"Bandit#5", nullptr, "none is #5 among its siblings"},
      // Two roots share a name: each has a path of its own.
      {"Canvas", nullptr,
       "the name Canvas is ambiguous: /Canvas#0 Points/startPoint#0/Bandit/Canvas Points/startPoint#1/Bandit#0/Canvas "
       "Points/startPoint#1/Bandit#1/Canvas /Canvas#1"},
      {"/Canvas", nullptr, "the path /Canvas is ambiguous: /Canvas#0 /Canvas#1"},
      {"/Canvas#1", &Camp::canvas1, "/Canvas#1"},
      {"Canvas/HUD", &Camp::hud, "Canvas#1/HUD"},
      {"Canvas#0/HUD", nullptr, "/Canvas#0 holds nothing named HUD"},
      {"Nowhere/HUD", nullptr, "no object at path Nowhere/HUD: the roots hold nothing named Nowhere"},
      // A name that ends like an index carries its own, so it reads back whole.
      {"Crate/Gun#2#0", &Camp::gun, "Crate/Gun#2#0"},
  };
  qm::Driver driver(*engine, std::cout);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    if (c.want) {
      // PathOf adds an index only where siblings share a name or the name itself ends like one. A
      // root's own path starts with a slash, as in /Canvas#1, because a name without any slash is
      // looked up in the whole tree. The last check shows that the own path leads back to the same
      // object.
      qm::Entity* want = camp.*c.want;
      EXPECT_EQ(driver.Resolve(c.path), want);
      EXPECT_EQ(qm::Driver::PathOf(want), c.own);
      EXPECT_EQ(driver.Resolve(c.own), want);
    } else {
      try {
        (void)driver.Resolve(c.path);
        // Reached only when Resolve returns instead of throwing; the loop then goes on to the next
        // case.
        ADD_FAILURE() << "resolved";
      } catch (const qm::DriverError& e) {
        EXPECT_NE(std::string(e.what()).find(c.own), std::string::npos) << e.what();
      }
    }
  }
  std::vector<nlohmann::json> out;
  std::string err;
  // Unlike get, find accepts any number of matches. It lists inactive objects as well, and a name
  // that fits nothing gives an empty array and exit code 0.
  ASSERT_EQ(Run("find Bandit\nfind Lid\nfind Nobody\n", out, err), 0) << err;
  ASSERT_EQ(out.size(), 3u);
  EXPECT_EQ(out[0]["find"], nlohmann::json::parse(R"([{"path": "Points/startPoint#0/Bandit", "active": true},
                                                       {"path": "Points/startPoint#1/Bandit#0", "active": true},
                                                       {"path": "Points/startPoint#1/Bandit#1", "active": true}])"));
  EXPECT_EQ(out[1]["find"],
            nlohmann::json::parse(R"([{"path": "Points/startPoint#1/Bandit#1/Lid", "active": false}])"));
  EXPECT_EQ(out[2]["find"], nlohmann::json::array());
}

TEST_F(DriverTest, TreeListsTheHierarchy) {
  std::vector<nlohmann::json> out;
  std::string err;
  ASSERT_EQ(Run("tree Canvas/UI\n", out, err), 0) << err;
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0]["name"], "UI");
  // The three are btn_Buy, text_Label and the dup under UI; the other dup belongs to Canvas. The
  // whole tree comes as one JSON line.
  EXPECT_EQ(out[0]["children"].size(), 3u);
  EXPECT_EQ(out[0]["children"][0]["path"], "Canvas/UI/btn_Buy");
}

TEST_F(DriverTest, RegisteredCommandsAnswerOnTheirOwnLineAndTheirErrorsNameThem) {
  // The string a command returns becomes its output line. The function throws only the usage text,
  // and the driver puts the line number and the command's name in front of it.
  qm::Automation::RegisterCommand("words", [](const std::vector<std::string>& args) -> std::string {
    if (args.empty()) throw qm::AutomationError("usage: words WORD...");
    // dump without an indent stays on one line, which Run needs because it parses line by line.
    return nlohmann::json(args).dump();
  });
  std::vector<nlohmann::json> out;
  std::string err;
  ASSERT_EQ(Run("words a \"b c\"\n", out, err), 0) << err;
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0], nlohmann::json::array({"a", "b c"}));
  EXPECT_EQ(Run("words\n", out, err), 1);
  EXPECT_NE(err.find("line 1: words: usage: words WORD..."), std::string::npos) << err;
}

TEST_F(DriverTest, LoadSwitchesScenesAndGetReportsTheWorldPlacement) {
  engine->RegisterScene("town", [] {
    auto* crate = qm::Entity::Create("Crate");
    crate->transform()->SetPosition({1, 2, 3});
    crate->layer = 11;
    crate->tag = "Target";
    auto* lid = qm::Entity::Create("Lid", crate->transform());
    // get reports world values: the crate at 1, 2, 3 plus this local 0, 1, 0 gives 1, 3, 3. The
    // crate is not turned, so the lid's 90 degrees are the same in the world.
    lid->transform()->SetLocalPosition({0, 1, 0});
    lid->transform()->SetLocalEulerAngles({0, 90, 0});
    lid->SetShown(false);
    // Paths go through every child of a shared name, not only the first.
    auto* points = qm::Entity::Create("Points");
    qm::Entity::Create("startPoint", points->transform());
    auto* second = qm::Entity::Create("startPoint", points->transform());
    qm::Entity::Create("Bandit", second->transform())->transform()->SetPosition({4, 0, 20});
  });
  std::vector<nlohmann::json> out;
  std::string err;
  // The scene is switched before the next line runs, so scene already answers town. load and
  // expect print nothing, which leaves four lines.
  ASSERT_EQ(Run("load town\nscene\nget Crate\nget Crate/Lid\nexpect Crate layer 11\nget Points/startPoint/Bandit\n",
                out, err), 0) << err;
  ASSERT_EQ(out.size(), 4u);
  EXPECT_EQ(out[3]["position"], nlohmann::json({4.0, 0.0, 20.0}));
  EXPECT_EQ(out[0]["scene"], "town");
  EXPECT_EQ(out[1]["position"], nlohmann::json({1.0, 2.0, 3.0}));
  EXPECT_EQ(out[1]["tag"], "Target");
  EXPECT_EQ(out[1]["active"], true);
  EXPECT_EQ(out[2]["position"], nlohmann::json({1.0, 3.0, 3.0}));
  EXPECT_NEAR(out[2]["rotation"][1].get<double>(), 90.0, 1e-3);
  EXPECT_EQ(out[2]["active"], false);
  // The layer belongs to the object alone: the lid keeps 0 although its parent is on 11.
  EXPECT_EQ(out[2]["layer"], 0);
  EXPECT_EQ(Run("load nowhere\n", out, err), 1);
  EXPECT_NE(err.find("no scene named nowhere"), std::string::npos) << err;
}

TEST_F(DriverTest, AimTurnsTheMainCameraOrTheHookOntoTheObject) {
  auto* eye = qm::Entity::Create("Eye");
  eye->tag = "MainCamera";
  eye->transform()->SetPosition({0, 1, 0});
  auto* crate = qm::Entity::Create("Crate");
  // Seen from the eye at height 1, the targets lie ahead and above, behind and below, and straight
  // behind at the same height, which takes an exact half turn.
  const qm::Vec3 targets[] = {{3, 4, 10}, {-6, -2, -5}, {0, 1, -8}};
  for (qm::Vec3 t : targets) {
    crate->transform()->SetPosition(t);
    std::vector<nlohmann::json> out;
    std::string err;
    ASSERT_EQ(Run("aim Crate\n", out, err), 0) << err;
    // Both are unit vectors, so their distance measures the error in direction. For the first
    // target the difference is 3, 3, 10 before it is normalized.
    qm::Vec3 want = (t - qm::Vec3{0, 1, 0}).normalized(), got = eye->transform()->forward();
    EXPECT_NEAR(qm::Vec3::Distance(got, want), 0.0f, 1e-4f) << t.x << " " << t.y << " " << t.z;
  }
  qm::Vec3 seen;
  qm::Automation::SetAimHook([&](qm::Vec3 p) {
    seen = p;
    return true;
  });
  std::vector<nlohmann::json> out;
  std::string err;
  EXPECT_EQ(Run("aim Crate\n", out, err), 0) << err;
  // The hook refers to the local variable seen, so it must be gone before the test returns.
  // Without it aim turns to the tagged camera again, which the last run needs for its error.
  qm::Automation::SetAimHook(nullptr);
  EXPECT_EQ(seen, (qm::Vec3{0, 1, -8}));
  eye->tag = "";
  EXPECT_EQ(Run("aim Crate\n", out, err), 1);
  EXPECT_NE(err.find("no main camera"), std::string::npos) << err;
}

TEST(DriverSplitTest, QuotedArgumentsKeepTheirSpaces) {
  // Spaces outside quotes only separate, however many there are. Inside quotes they are kept, and
  // a backslash lets a quote be part of the argument.
  EXPECT_EQ(qm::Driver::Split(R"(set  DeepLinkUri "a b \"c\"")"),
            (std::vector<std::string>{"set", "DeepLinkUri", "a b \"c\""}));
  // An empty pair of quotes still counts as an argument.
  EXPECT_EQ(qm::Driver::Split("tap \"\""), (std::vector<std::string>{"tap", ""}));
}

}  // namespace
