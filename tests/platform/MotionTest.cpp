/*
 * Tests the motion player, a state machine that plays clips, sends timed cues to scripts and poses
 * child nodes. Most tests build a graph, give it to a player and advance it by hand; the last two
 * let the engine's frames drive it. Setting a graph only prepares the player: the first advance
 * enters the first state and uses up no time. Cues end up in a log on the same object, which is
 * compared with the expected text.
 */
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "support/EngineFixture.h"

namespace {

using qm::Check;

// A gun-like machine: an idle loop, a fire clip with a cue per barrel, a reload clip that
// reports its start and end, and a death that any state reaches by trigger.
std::shared_ptr<qm::MotionGraph> GunGraph() {
  // A clip is given as length, looping, tracks and cues; a cue as time, method, int, float and
  // text. The receiver's handler picks which of the three arguments it takes.
  auto g = std::make_shared<qm::MotionGraph>();
  qm::MotionState idle{"Idle", {}};
  idle.clip = {1.0f, true, {}, {{0.0f, "Step", 0, 0, ""}}};
  qm::MotionState fire{"Fire", {}};
  fire.clip = {0.5f, false, {}, {{0.0f, "OpenFire", 0, 0, ""}, {0.25f, "OpenFire", 1, 0, ""}}};
  qm::MotionState reload{"Reload", {}};
  reload.clip = {1.0f, false, {}, {{0.1f, "SetIsReload", 1, 0, ""}, {0.9f, "SetIsReload", 0, 0, ""}}};
  qm::MotionState aim{"Aim", {}};
  aim.clip = {0.4f, false, {}, {{0.4f, "Sight", 0, 1.5f, ""}}};
  qm::MotionState die{"Die", {}};
  die.clip = {2.0f, false, {}, {{0.0f, "Say", 0, 0, "down"}}};
  g->states = {idle, fire, reload, aim, die};
  // Defaults to true, so Reload returns to Idle by itself unless a test clears the flag.
  g->params = {{"ReloadToIdel", qm::ParamKind::Bool, 1}};
  // Each entry is source, target, conditions and exit time. An empty source matches any state, and
  // -1 means there is no exit time to wait for. Die comes first and wins when its trigger and the
  // reload flag are both set. Parameter names must match the tests' spelling exactly.
  g->transitions = {
      {"", "Die", {{"ToDie", Check::Raised, 0}}, -1},
      {"Fire", "Idle", {}, 1.0f},
      {"Idle", "Reload", {{"IdelToReload", Check::IsTrue, 0}}, -1},
      {"Reload", "Idle", {{"ReloadToIdel", Check::IsTrue, 0}}, 1.0f},
      {"Idle", "Aim", {{"Zoom", Check::Greater, 0.5f}, {"Shots", Check::Less, 3}}, -1},
  };
  return g;
}

// Writes every cue it takes as "Method(arg)".
class CueLog : public qm::Script, public qm::CueReceiver {
 public:
  std::vector<std::string> lines;
  // Handlers are registered by cue name and argument type; a cue without a handler is dropped
  // without an error.
  CueLog() {
    OnCue("Step", [this] { lines.push_back("Step()"); });
    OnCueWithInt("OpenFire", [this](int i) { lines.push_back("OpenFire(" + std::to_string(i) + ")"); });
    OnCueWithInt("SetIsReload", [this](int i) { lines.push_back("SetIsReload(" + std::to_string(i) + ")"); });
    // A stream prints 1.5 as "1.5", where std::to_string would give "1.500000".
    OnCueWithFloat("Sight", [this](float v) {
      std::ostringstream s;
      s << "Sight(" << v << ")";
      lines.push_back(s.str());
    });
    OnCueWithText("Say", [this](const std::string& t) { lines.push_back("Say(" + t + ")"); });
  }
  // Joins the logged cues with spaces and empties the log, so a later call reports only what came
  // after this one.
  std::string Take() {
    std::string out;
    for (auto& l : lines) out += (out.empty() ? "" : " ") + l;
    lines.clear();
    return out;
  }
};

class MotionTest : public qmtest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    qm::Entity* go = qm::Entity::Create("gun");
    player = go->Add<qm::MotionPlayer>();
    // The log sits on the same entity as the player, which is where the player's cues are
    // received.
    log = go->Add<CueLog>();
    player->SetGraph(GunGraph());
  }
  qm::MotionPlayer* player = nullptr;
  CueLog* log = nullptr;
};

// A script of steps on the player, then its state, normalized time and the cues it sent.
// Steps: "+S" advances by S seconds, "play X", "restart X" (play from time 0),
// "flag N 0|1", "count N V", "number N V", "raise N".
struct MachineCase {
  const char* name;
  const char* steps;
  const char* state;
  // Counts clip lengths since the state was entered and is not wrapped: 1.8 s into a one-second
  // loop reads 1.8, and 2 s into the 0.4 s Aim clip reads 5.
  float normalized;
  const char* cues;
};

TEST_F(MotionTest, TransitionsExitTimesRestartsAndCuesFollowTheScript) {
  // Time left over when a state changes is not carried on. In the reload case 0.5 + 0.6 passes the
  // one-second exit, yet Idle is entered at 0, not at 0.1. A cue lying exactly on the starting
  // time is sent: restarting Fire at 0.5 means 0.25 s, where the second barrel fires.
  const MachineCase cases[] = {
      {"first advance enters the first state, its time-0 cue counts", "+0.3", "Idle", 0.0f, "Step()"},
      {"a loop repeats its time-0 cue each pass", "+0 +0.6 +0.6 +0.6", "Idle", 1.8f, "Step() Step()"},
      {"playing from its start sends the time-0 cue at once", "+0 play Fire +0", "Fire", 0.0f, "Step() OpenFire(0)"},
      {"the second barrel's cue at its time", "+0 play Fire +0 +0.3", "Fire", 0.6f, "Step() OpenFire(0) OpenFire(1)"},
      {"playing the state that plays keeps it", "+0 play Fire +0 +0.2 play Fire +0.1", "Fire", 0.6f,
       "Step() OpenFire(0) OpenFire(1)"},
      {"playing it from time 0 restarts it", "+0 play Fire +0 +0.2 restart Fire +0", "Fire", 0.0f,
       "Step() OpenFire(0) OpenFire(0)"},
      {"exit time returns to idle once the clip is through", "+0 play Fire +0 +0.3 +0.3", "Idle", 0.0f,
       "Step() OpenFire(0) OpenFire(1) Step()"},
      {"no exit before the exit time", "+0 play Fire +0 +0.49", "Fire", 0.98f, "Step() OpenFire(0) OpenFire(1)"},
      {"a bool condition leaves at once", "+0 flag IdelToReload 1 +0", "Reload", 0.0f, "Step()"},
      {"reload cues and the exit with a true default", "+0 flag IdelToReload 1 +0 flag IdelToReload 0 +0.5 +0.6",
       "Idle", 0.0f, "Step() SetIsReload(1) SetIsReload(0) Step()"},
      {"exit time waits for its condition too", "+0 flag IdelToReload 1 +0 flag IdelToReload 0 flag ReloadToIdel 0 +1.5",
       "Reload", 1.5f, "Step() SetIsReload(1) SetIsReload(0)"},
      {"every condition must hold", "+0 number Zoom 0.8 count Shots 3 +0.1", "Idle", 0.1f, "Step()"},
      {"greater and less hold", "+0 number Zoom 0.8 count Shots 2 +0.1 +0.4", "Aim", 1.0f, "Step() Sight(1.5)"},
      {"a trigger from any state, with a text cue", "+0 play Fire +0 raise ToDie +0.1", "Die", 0.0f,
       "Step() OpenFire(0) Say(down)"},
      {"a taken trigger is lowered", "+0 raise ToDie +0 +0.5 play Idle +0 +0.2", "Idle", 0.2f, "Step() Say(down) Step()"},
      {"a trigger stays up until taken", "+0 flag IdelToReload 1 raise ToDie +0", "Die", 0.0f, "Step() Say(down)"},
      {"a non-looping clip runs past 1 and sends its cues once", "+0 play Aim +0 +1 +1", "Aim", 5.0f, "Step() Sight(1.5)"},
      {"restarting part-way skips earlier cues", "+0 play Fire +0 restart Fire 0.5 +0", "Fire", 0.5f,
       "Step() OpenFire(0) OpenFire(1)"},
  };
  for (const MachineCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh graph returns the player to its start with default parameters, so no case inherits
    // flags or triggers from the one before.
    player->SetGraph(GunGraph());
    log->lines.clear();
    std::istringstream in(c.steps);
    std::string word;
    while (in >> word) {
      if (word[0] == '+') {
        player->Advance(std::stof(word.substr(1)));
        continue;
      }
      std::string a, b;
      in >> a;
      if (word == "play") {
        player->PlayState(a);
      } else if (word == "restart") {
        std::string at;
        // The start time is optional, so the place is remembered before looking ahead. In "restart
        // Fire +0" the next word is a step: it is put back and the time is 0. In "restart Fire 0.5
        // +0" the 0.5 is used up as the time.
        std::streampos back = in.tellg();
        if (!(in >> at) || at[0] == '+' || !std::isdigit(static_cast<unsigned char>(at[0]))) {
          // Must come before seekg, which does nothing while the stream is in a failed state.
          in.clear();
          in.seekg(back);
          at = "0";
        }
        player->PlayState(a, std::stof(at));
      } else if (word == "raise") {
        player->Raise(a);
      } else {
        in >> b;
        // The remaining steps take a name and a value; for a flag only "1" means true.
        if (word == "flag") player->SetFlag(a, b == "1");
        if (word == "count") player->SetCount(a, std::stoi(b));
        if (word == "number") player->SetNumber(a, std::stof(b));
      }
    }
    EXPECT_EQ(player->stateName(), c.state);
    EXPECT_NEAR(player->normalizedTime(), c.normalized, 1e-4f);
    EXPECT_EQ(log->Take(), c.cues);
  }
}

TEST_F(MotionTest, UnknownStatesAndMissingReceiversAreIgnored) {
  auto g = GunGraph();
  // Added behind "Step" at the same time 0, so both come due on the first advance.
  g->states[0].clip.cues.push_back({0.0f, "NobodyHasThis", 0, 0, ""});
  player->SetGraph(g);
  player->Advance(0);
  player->PlayState("NoSuchState");
  player->Advance(0);
  EXPECT_EQ(player->stateName(), "Idle");
  EXPECT_EQ(log->Take(), "Step()");  // the cue before and the unknown one change nothing
}

TEST_F(MotionTest, PosesMoveNamedChildNodesAndTheirChildren) {
  // A crouch: the hips go down and lean; the head below them follows in world space.
  qm::Entity* go = qm::Entity::Create("bandit");
  qm::Transform* hips = qm::Entity::Create("Hips", go->transform())->transform();
  qm::Transform* head = qm::Entity::Create("Head", hips)->transform();
  head->SetLocalPosition({0, 0.7f, 0});
  auto g = std::make_shared<qm::MotionGraph>();
  qm::MotionState stand{"Stand", {}};
  // A track holds a node name, position keys and angle keys. A single key fixes the hips at y = 1,
  // which puts the head at 1.7.
  stand.clip.tracks = {{"Hips", {{0, {0, 1, 0}}}, {}}};
  qm::MotionState crouch{"Crouch", {}};
  // Over one second the hips sink from 1 to 0.5 and pitch from 0 to 30 degrees, so halfway they
  // are at 0.75 and 15.
  crouch.clip = {1.0f, false, {{"Hips", {{0, {0, 1, 0}}, {1, {0, 0.5f, 0}}}, {{0, {0, 0, 0}}, {1, {30, 0, 0}}}}}, {}};
  g->states = {stand, crouch};
  auto* p = go->Add<qm::MotionPlayer>();
  p->SetGraph(g);
  p->Advance(0);
  EXPECT_NEAR(head->position().y, 1.7f, 1e-5f);
  p->PlayState("Crouch");
  // Enters the crouch at time 0, so that the next 0.5 s counts in full.
  p->Advance(0);
  p->Advance(0.5f);
  EXPECT_NEAR(hips->localPosition().y, 0.75f, 1e-5f);
  EXPECT_NEAR(hips->localEulerAngles().x, 15.0f, 1e-4f);
  p->Advance(2.0f);  // holds the last key
  EXPECT_NEAR(hips->localPosition().y, 0.5f, 1e-5f);
  qm::Vec3 expected = hips->ToWorldPoint({0, 0.7f, 0});
  EXPECT_NEAR(head->position().y, expected.y, 1e-5f);
  // The 0.7 offset pitched by 30 degrees gives about 0.61 up and 0.35 forward, so the head ends
  // near y = 1.11 and z = 0.35.
  EXPECT_LT(head->position().y, 1.2f);
  EXPECT_GT(head->position().z, 0.3f);  // pitched down: the head leans forward
}

TEST_F(MotionTest, SwappingTheGraphRestartsWithItsValues) {
  player->Advance(0);
  player->SetCount("Shots", 7);
  player->PlayState("Fire");
  player->Advance(0);
  auto other = std::make_shared<qm::MotionGraph>();
  other->states = {{"Move", {0.5f, true, {}, {}}}};
  other->params = {{"MoveType", qm::ParamKind::Float, 1}};
  // Registered under a name so that the text form of SetGraph and Load can find it; an
  // unregistered name loads as null.
  qm::MotionGraph::Register("Test/Animator/Other", other);
  player->SetGraph("Test/Animator/Other");
  // The old state is dropped at once, and no state is current until the next advance.
  EXPECT_EQ(player->stateName(), "");
  player->Advance(0.1f);
  EXPECT_EQ(player->stateName(), "Move");
  EXPECT_FLOAT_EQ(player->number("MoveType"), 1.0f);
  EXPECT_EQ(player->count("Shots"), 0);  // the old graph's values are gone
  EXPECT_EQ(qm::MotionGraph::Load("Test/Animator/None"), nullptr);
}

// Records the order of the frame's callbacks around the cues.
class FrameOrder : public qm::Script, public qm::CueReceiver {
 public:
  // Must be set before the first frame, because the callbacks write through it without a check.
  std::vector<std::string>* out = nullptr;
  FrameOrder() {
    OnCue("Step", [this] { out->push_back("cue"); });
  }
  void Update() override { out->push_back("update"); }
  void AfterUpdate() override { out->push_back("after"); }
  qm::Routine Each() {
    for (;;) {
      // Waits before writing, so starting the routine logs nothing and its first entry falls
      // within the next frame.
      co_await qm::NextFrame();
      out->push_back("routine");
    }
  }
};

TEST_F(MotionTest, TheEngineAdvancesPlayersAfterRoutinesAndBeforeLateCallbacks) {
  std::vector<std::string> order;
  qm::Entity* go = qm::Entity::Create("order");
  auto* f = go->Add<FrameOrder>();
  f->out = &order;
  auto* p = go->Add<qm::MotionPlayer>();
  auto g = std::make_shared<qm::MotionGraph>();
  g->states = {{"Idle", {0.1f, true, {}, {{0.0f, "Step", 0, 0, ""}}}}};
  p->SetGraph(g);
  f->StartRoutine(f->Each());
  Step();  // the first state's time-0 cue
  // Cues come after Update and routines, so either can still change the player in the same frame,
  // and AfterUpdate sees the result.
  EXPECT_EQ(order, (std::vector<std::string>{"update", "routine", "cue", "after"}));
}

TEST_F(MotionTest, GameTimeDrivesPlayersAndReactivationStartsOver) {
  Step();
  EXPECT_EQ(player->stateName(), "Idle");
  // With the scale at 0, thirty frames add no game time, but a state change is still carried out.
  qm::Time::SetScale(0);
  player->PlayState("Fire");
  Step(30);
  EXPECT_EQ(player->stateName(), "Fire");  // entered at once, no time passes
  EXPECT_FLOAT_EQ(player->normalizedTime(), 0.0f);
  qm::Time::SetScale(0.5f);
  Step(12);  // 0.1 game seconds
  // Twelve frames at 60 per second and half speed make 0.1 s, a fifth of the 0.5 s Fire clip.
  EXPECT_NEAR(player->normalizedTime(), 0.2f, 1e-3f);
  qm::Time::SetScale(1);
  // Set before hiding to show that parameters are reset along with the state when the object comes
  // back.
  player->SetFlag("IdelToReload", true);
  player->entity()->SetShown(false);
  Step(60);
  EXPECT_EQ(player->stateName(), "");  // stopped while inactive
  player->entity()->SetShown(true);
  Step();
  EXPECT_EQ(player->stateName(), "Idle");  // pooled objects come back at the first state
  EXPECT_FALSE(player->flag("IdelToReload"));
}

}  // namespace
