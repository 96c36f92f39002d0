/*
 * Turns the touches of a frame into enter, exit, press, drag, drop and click calls on interface
 * objects. Process first releases pointers whose touch is gone, then finds the topmost target
 * under each touch and passes it to Press, Release, EnterExit and Drag. These share one
 * PointerInfo per finger, which keeps the press, hover and drag objects between frames. Handlers
 * receive it by reference and may change it, so the code reads its handles again after calls.
 * Screen points serve directly as canvas points.
 */
#include "platform/ui/PointerRouter.h"

#include <algorithm>

#include "platform/ui/InterfaceSystem.h"
#include "platform/core/Time.h"
#include "platform/ui/UI.h"

namespace qm {

namespace {
Entity* ParentOf(Entity* g) {
  Transform* p = g ? g->transform()->parent() : nullptr;
  return p ? p->entity() : nullptr;
}

// A rect drawn at zero size (a scale of 0 on it or above it) contains no point.
bool InsideRect(UiTransform* rt, Vec2 screen) {
  const Vec3 scale = rt->worldScale();
  if (scale.x == 0 || scale.y == 0) return false;
  Vec2 local;
  if (!ScreenRects::ScreenToLocalIn(rt, screen, nullptr, local)) return false;
  Rect r = rt->rect();
  return r.width > 0 && r.height > 0 && r.Contains(local);
}

// Masks above the graphic must contain the point; canvas groups above must let it through.
bool PassesParents(Entity* g, Vec2 screen) {
  for (Entity* p = g; p; p = ParentOf(p)) {
    if (p->Has(Entity::kCanvasGroup))
      if (auto* cg = p->Get<AlphaGroup>(); cg && cg->enabled() && !cg->blocksPointer) return false;
    if (p != g && p->Has(Entity::kMask)) {
      auto* m = p->Get<Mask>();
      auto* rt = p->uiTransform();
      if (m && m->enabled() && rt && !InsideRect(rt, screen)) return false;
    }
  }
  return true;
}
}  // namespace

// Drawing order runs back to front, so the list is reversed to put the topmost first. Alpha plays
// no part: a fully transparent graphic that takes pointers is still hit. World canvases are not
// visited by ForEachDrawn and give no hits.
std::vector<PointerHit> PointerRouter::HitsAt(Vec2 screen) const {
  std::vector<PointerHit> hits;
  ui_.ForEachDrawn([&](Entity* g) {
    if (!g->Has(Entity::kGraphic)) return;
    auto* gr = g->Get<Graphic>();
    if (!gr || !gr->enabled() || !gr->takesPointer) return;
    auto* rt = g->uiTransform();
    if (!rt || !InsideRect(rt, screen) || !PassesParents(g, screen)) return;
    hits.push_back({Handle<Entity>(g), screen});
  });
  std::reverse(hits.begin(), hits.end());
  return hits;
}

// Answers from the hit found in the latest Process, and only while the pointer is down; after a
// release it returns false.
bool PointerRouter::IsOverInterface(int pointerId) const {
  for (const Pointer& p : pointers_)
    if (p.active && p.data.pointerId == pointerId) return p.data.hitNow.isValid();
  return false;
}

PointerRouter::Pointer& PointerRouter::PointerFor(int id) {
  for (Pointer& p : pointers_)
    if (p.data.pointerId == id) return p;
  pointers_.push_back({});
  pointers_.back().data.pointerId = id;
  return pointers_.back();
}

void PointerRouter::Process(const std::vector<Touch>& touches) {
  // A pointer that vanished without ending is released where it was last seen.
  for (Pointer& p : pointers_) {
    if (!p.active) continue;
    bool seen = std::any_of(touches.begin(), touches.end(), [&](const Touch& t) { return t.fingerId == p.data.pointerId; });
    if (!seen) {
      // The hit test is repeated because the interface may have changed since the pointer was last
      // seen.
      auto hits = HitsAt(p.data.position);
      Entity* over = hits.empty() ? nullptr : hits.front().entity.get();
      Release(p.data, over);
      p.active = false;
    }
  }
  for (const Touch& t : touches) {
    // The reference holds for this round only: adding a pointer for another finger can move the
    // vector's contents.
    Pointer& p = PointerFor(t.fingerId);
    PointerInfo& e = p.data;
    e.delta = p.active ? t.position - e.position : Vec2();
    e.position = t.position;
    auto hits = HitsAt(t.position);
    e.hitNow = hits.empty() ? PointerHit{} : hits.front();
    Entity* over = e.hitNow.entity.get();
    bool pressed = t.phase == TouchPhase::Began;
    bool released = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    if (pressed) {
      // A second start without an end in between closes the old press first, so its handlers still
      // get their up and exit.
      if (p.active) Release(e, over);
      // With no movement, the Drag call further down returns at once, so a drag cannot begin in
      // the frame of the press.
      e.delta = Vec2();
      Press(e, over);
      p.active = true;
    }
    if (released) {
      if (p.active) Release(e, over);
      p.active = false;
    } else if (p.active) {
      EnterExit(e, over);
      Drag(e);
    }
  }
  // Only pressed pointers outlast the frame. A touch that moves or ends without a known start gets
  // an entry above, causes no events and is removed here.
  pointers_.erase(std::remove_if(pointers_.begin(), pointers_.end(), [](const Pointer& p) { return !p.active; }),
                  pointers_.end());
}

void PointerRouter::Press(PointerInfo& e, Entity* over) {
  e.mayClick = true;
  e.dragging = false;
  e.waitForThreshold = true;
  e.pressPosition = e.position;
  e.hitAtPress = e.hitNow;
  // Enter calls go out before the down call, so a handler is told of the hover before the press.
  EnterExit(e, over);
  Entity* pressed = DeliverUp<PointerDownTarget>(over, [&](PointerDownTarget& h) { h.OnPointerDown(e); });
  // An object that handles clicks but not downs still has to hold the press, or Release would find
  // nothing to click.
  if (!pressed) pressed = HandlerUp<PointerClickTarget>(over);
  double now = Time::RealElapsed();
  if (pressed && pressed == e.pressHandler.get() && now - e.clickTime < 0.3)
    ++e.clickCount;
  else
    e.clickCount = 1;
  e.clickTime = now;
  e.pressHandler = pressed;
  e.pressedObject = over;
  // Searched separately from the press, so a button and the scrolling list around it can hold the
  // press and the drag at once.
  e.dragTarget = HandlerUp<DragTarget>(over);
  if (Entity* d = e.dragTarget.get())
    Deliver<DragReadyTarget>(d, [&](DragReadyTarget& h) { h.OnDragReady(e); });
}

// The order is up, then click or drop, then end of drag, then exits. The press fields are cleared
// before OnEndDrag, while `dragging` is still true during it.
void PointerRouter::Release(PointerInfo& e, Entity* over) {
  if (Entity* p = e.pressHandler.get()) Deliver<PointerUpTarget>(p, [&](PointerUpTarget& h) { h.OnPointerUp(e); });
  Entity* upHandler = HandlerUp<PointerClickTarget>(over);
  Entity* p = e.pressHandler.get();
  // The click needs the nearest click handler under the release to be the object holding the
  // press. A child that took the down but handles no click therefore keeps its parent from being
  // clicked.
  if (p && p == upHandler && e.mayClick) {
    Deliver<PointerClickTarget>(p, [&](PointerClickTarget& h) { h.OnPointerClick(e); });
  } else if (e.dragTarget && e.dragging) {
    DeliverUp<DropTarget>(over, [&](DropTarget& h) { h.OnDrop(e); });
  }
  e.mayClick = false;
  e.pressHandler = nullptr;
  e.pressedObject = nullptr;
  if (Entity* d = e.dragTarget.get(); d && e.dragging)
    Deliver<EndDragTarget>(d, [&](EndDragTarget& h) { h.OnEndDrag(e); });
  e.dragging = false;
  e.dragTarget = nullptr;
  for (Entity* g = e.hovered.get(); g; g = ParentOf(g))
    Deliver<PointerExitTarget>(g, [&](PointerExitTarget& h) { h.OnPointerExit(e); });
  e.hovered = nullptr;
}

void PointerRouter::Drag(PointerInfo& e) {
  Entity* d = e.dragTarget.get();
  if (!d || (e.delta.x == 0 && e.delta.y == 0)) return;
  if (!e.dragging) {
    Vec2 moved = e.pressPosition - e.position;
    // Measured from the press point, so slow movement adds up over frames. Squares are compared:
    // with a threshold of 10, a move of (6, 8) gives 100 and starts the drag, (6, 7) gives 85 and
    // does not. An OnDragReady handler can clear waitForThreshold to start on the first movement.
    if (!e.waitForThreshold || moved.x * moved.x + moved.y * moved.y >= dragThreshold * dragThreshold) {
      Deliver<BeginDragTarget>(d, [&](BeginDragTarget& h) { h.OnBeginDrag(e); });
      e.dragging = true;
    }
  }
  if (!e.dragging) return;
  // When the dragged object is not the one holding the press, the press ends here: its holder gets
  // the up early and can no longer be clicked. When one object holds both, the press stays.
  if (e.pressHandler.get() != e.dragTarget.get()) {
    if (Entity* p = e.pressHandler.get()) Deliver<PointerUpTarget>(p, [&](PointerUpTarget& h) { h.OnPointerUp(e); });
    e.mayClick = false;
    e.pressHandler = nullptr;
    e.pressedObject = nullptr;
  }
  if (Entity* dd = e.dragTarget.get()) Deliver<DragTarget>(dd, [&](DragTarget& h) { h.OnDrag(e); });
}

void PointerRouter::EnterExit(PointerInfo& e, Entity* over) {
  Entity* old = e.hovered.get();
  if (old == over) return;
  // Finds the nearest object containing both the old and the new target; it and its parents get no
  // call, as the pointer never left them. Moving from C in B in A to D in A exits C, then B, and
  // enters D.
  Entity* common = nullptr;
  for (Entity* a = old; a && !common; a = ParentOf(a))
    for (Entity* b = over; b; b = ParentOf(b))
      if (a == b) {
        common = a;
        break;
      }
  for (Entity* g = old; g && g != common; g = ParentOf(g))
    Deliver<PointerExitTarget>(g, [&](PointerExitTarget& h) { h.OnPointerExit(e); });
  // Set between the two loops: exit handlers still see the old object in `hovered`, enter handlers
  // the new one.
  e.hovered = over;
  for (Entity* g = over; g && g != common; g = ParentOf(g))
    Deliver<PointerEnterTarget>(g, [&](PointerEnterTarget& h) { h.OnPointerEnter(e); });
}

bool ScreenRects::ScreenToWorldOn(UiTransform* rect, Vec2 screen, Camera*,
                                                              Vec3& world) {
  if (!rect) return false;
  // The rect's own depth is used, so that the point lies at the rect's position along z before it
  // is taken into local space.
  world = Vec3(screen.x, screen.y, rect->position().z);
  return true;
}

bool ScreenRects::ScreenToLocalIn(UiTransform* rect, Vec2 screen, Camera* cam,
                                                              Vec2& local) {
  Vec3 world;
  if (!ScreenToWorldOn(rect, screen, cam, world)) return false;
  Vec3 l = rect->ToLocalPoint(world);
  local = {l.x, l.y};
  return true;
}

bool ScreenRects::ContainsScreenPoint(UiTransform* rect, Vec2 screen, Camera*) {
  return rect && InsideRect(rect, screen);
}

Vec2 ScreenRects::WorldToScreen(Camera*, Vec3 world) { return {world.x, world.y}; }

}  // namespace qm
