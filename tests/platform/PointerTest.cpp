/*
 * Injects touches and checks which interface elements get which pointer callbacks, and in what
 * order. The panels built at set-up overlap and carry a recorder that appends its entity's name
 * and the callback to one shared list. A test clears that list where earlier entries would disturb
 * it, sends a press, moves and a release as separate frames, then compares the recorded names.
 * Where an exact sequence would add nothing, the first entry alone is compared, as it names the
 * element that took the press.
 */
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "support/EngineFixture.h"

namespace {

// Shared by all recorders, so it keeps the order across elements. It outlives the fixture, which
// is why SetUp empties it.
std::vector<std::string> events;

class PointerRecorder : public qm::Script,
                 public qm::PointerDownTarget,
                 public qm::PointerUpTarget,
                 public qm::PointerClickTarget,
                 public qm::BeginDragTarget,
                 public qm::DragTarget,
                 public qm::EndDragTarget,
                 public qm::DropTarget {
 public:
  void OnPointerDown(qm::PointerInfo&) override { events.push_back(name() + ".down"); }
  void OnPointerUp(qm::PointerInfo&) override { events.push_back(name() + ".up"); }
  void OnPointerClick(qm::PointerInfo&) override { events.push_back(name() + ".click"); }
  void OnBeginDrag(qm::PointerInfo&) override { events.push_back(name() + ".begin"); }
  void OnDrag(qm::PointerInfo&) override {
    // Drags can be reported over many frames. A run of them from one element is recorded once, so
    // the ten moves of the drag case leave a single "a.drag".
    if (events.empty() || events.back() != name() + ".drag") events.push_back(name() + ".drag");
  }
  void OnEndDrag(qm::PointerInfo&) override { events.push_back(name() + ".end"); }
  void OnDrop(qm::PointerInfo&) override { events.push_back(name() + ".drop"); }
};

class PointerTest : public qmtest::EngineTest {
 protected:
  // In canvas units "a" spans 200..400 by 400..600, "b" 600..800 by 400..600 and "top" 250..350 by
  // 450..550, while "back" fills the canvas. The touch points in the tests are picked from these
  // ranges, so moving a panel means checking them again.
  void SetUp() override {
    EngineTest::SetUp();
    events.clear();
    auto* canvas = qm::Entity::CreateUI("Canvas");
    canvas->Add<qm::Canvas>();
    back = Panel("back", canvas, {540, 960}, {1080, 1920});
    a = Panel("a", canvas, {300, 500}, {200, 200});
    b = Panel("b", canvas, {700, 500}, {200, 200});
    // "top" overlaps "a" and is drawn after it, so it is hit first.
    top = Panel("top", canvas, {300, 500}, {100, 100});
    Step();
  }
  // Anchors at 0,0 pin the panel to its parent's lower left corner, so `centre` is measured from
  // there. For children of "back", which fills the canvas, this equals canvas coordinates.
  qm::Entity* Panel(const char* n, qm::Entity* parent, qm::Vec2 centre, qm::Vec2 size) {
    auto* go = qm::Entity::CreateUI(n, parent->transform());
    go->uiTransform()->SetAnchors({0, 0});
    go->uiTransform()->SetAnchorOffset(centre);
    go->uiTransform()->SetSize(size);
    go->Add<qm::Image>();
    go->Add<PointerRecorder>();
    return go;
  }
  // One call is one frame, so a press and its release take two calls, and the callbacks are
  // already in `events` when it returns.
  void Touch(qm::TouchPhase ph, qm::Vec2 p) {
    qm::FrameInput in;
    in.touches.push_back(qm::Touch{0, p, {}, ph});
    backend.Inject(in);
    Step();
  }
  qm::Entity *back, *a, *b, *top;
};

TEST_F(PointerTest, PressClickAndDragGoToTheRightElements) {
  using P = qm::TouchPhase;
  struct Contact {
    P phase;
    qm::Vec2 at;
  };
  std::vector<Contact> drag{{P::Began, {230, 430}}};
  // The moves run from x 277 to 230 + 47 * 10 = 700, ending inside "b". At y 430 the path passes
  // below "top", whose lower edge is at 450.
  for (int i = 1; i <= 10; ++i) drag.push_back({P::Moved, {230.0f + 47.0f * i, 430}});
  drag.push_back({P::Ended, {700, 430}});
  struct Case {
    const char* name;
    std::vector<Contact> touches;
    std::vector<std::string> events;
  };
  const Case cases[] = {
      {"the press goes to the topmost element", {{P::Began, {300, 500}}, {P::Ended, {300, 500}}},
       {"top.down", "top.up", "top.click"}},
      {"off the overlap the element below is hit", {{P::Began, {230, 430}}, {P::Ended, {232, 432}}},
       {"a.down", "a.up", "a.click"}},
      {"small moves stay a click", {{P::Began, {700, 500}}, {P::Moved, {704, 503}}, {P::Ended, {704, 503}}},
       {"b.down", "b.up", "b.click"}},
      {"a drag stays with the pressed element; the drop comes before its end", drag,
       {"a.down", "a.begin", "a.drag", "a.up", "b.drop", "a.end"}},
  };
  for (const Case& c : cases) {
    events.clear();
    for (const Contact& t : c.touches) Touch(t.phase, t.at);
    EXPECT_EQ(events, c.events) << c.name;
  }
}

// A press must pass through whatever cannot be seen. The button sits inside "back", so once it is
// scaled to zero the same point has to reach "back" instead.
TEST_F(PointerTest, ButtonsClickAndZeroScaleOrNonTargetsAreNotHit) {
  auto* btnGo = Panel("btn", back, {540, 1500}, {300, 120});
  auto* btn = btnGo->Add<qm::Button>();
  int clicks = 0;
  btn->onClick.AddListener([&] { ++clicks; });
  Step();
  Touch(qm::TouchPhase::Began, {540, 1500});
  Touch(qm::TouchPhase::Ended, {540, 1500});
  EXPECT_EQ(clicks, 1);
  btn->interactable = false;
  Touch(qm::TouchPhase::Began, {540, 1500});
  Touch(qm::TouchPhase::Ended, {540, 1500});
  EXPECT_EQ(clicks, 1);
  // A closed panel stays active at scale 0 and must not catch the pointer.
  btnGo->transform()->SetLocalScale({0, 0, 0});
  events.clear();
  Touch(qm::TouchPhase::Began, {540, 1500});
  Touch(qm::TouchPhase::Ended, {540, 1500});
  EXPECT_EQ(events.front(), "back.down");
  // Nor may a screen-wide backdrop inside it, wherever the press lands.
  Panel("shade", btnGo, {0, 0}, {1080, 1920});
  Step();
  events.clear();
  Touch(qm::TouchPhase::Began, {700, 500});
  Touch(qm::TouchPhase::Ended, {700, 500});
  EXPECT_EQ(events.front(), "b.down");
}

// The point 230,430 lies in both "a" and "b2" but left of "top", so just the order of those two
// decides. "b2" is created last and wins until "a" has a canvas with its own order.
TEST_F(PointerTest, ANestedCanvasWithItsOwnSortingIsHitAboveLaterSiblings) {
  // "a" is drawn below "b2", which covers it; its own canvas lifts it above.
  auto* b2 = Panel("b2", a->transform()->parent()->entity(), {300, 500}, {300, 300});
  Step();
  Touch(qm::TouchPhase::Began, {230, 430});
  Touch(qm::TouchPhase::Ended, {230, 430});
  EXPECT_EQ(events.front(), "b2.down");
  auto* c = a->Add<qm::Canvas>();
  c->ownDrawOrder = true;
  c->drawOrder = 2;
  // The new order needs no extra frame here: the touch that follows must already be hit-tested
  // with it.
  events.clear();
  Touch(qm::TouchPhase::Began, {230, 430});
  Touch(qm::TouchPhase::Ended, {230, 430});
  EXPECT_EQ(events.front(), "a.down");
  (void)b2;
}

}  // namespace
