/*
 * Turns each frame's touches into pointer callbacks on interface objects. Process first releases
 * pointers missing from the touch list, then hit-tests each touch with RaycastAll and hands the
 * topmost object to Press, Release, EnterExit and Drag, which share one PointerInfo per finger.
 * Press chooses the targets that Drag and Release use later, and a pointer is kept only while it
 * is pressed. The rectangle helpers at the end treat screen and world x and y as the same, so the
 * camera argument has no effect.
 */
#include "platform/PointerRouter.h"

#include <algorithm>

#include "platform/InterfaceSystem.h"
#include "platform/Time.h"
#include "platform/UI.h"

namespace qm {

namespace {
// Null for a null entity and for a root, which is what ends the loops that climb with it.
Entity* ParentOf(Entity* g) {
  Transform* p = g ? g->transform()->parent() : nullptr;
  return p ? p->entity() : nullptr;
}

// A rect drawn at zero size (a scale of 0 on it or above it) contains no point.
bool InsideRect(UiTransform* rt, Vec2 screen) {
  // Tested before the conversion below, because that inverts the world matrix and a matrix with a
  // zero scale has no inverse.
  const Vec3 scale = rt->lossyScale();
  if (scale.x == 0 || scale.y == 0) return false;
  Vec2 local;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(rt, screen, nullptr, local)) return false;
  Rect r = rt->rect();
  return r.width > 0 && r.height > 0 && r.Contains(local);
}

// Masks above the graphic must contain the point; canvas groups above must let it through.
bool PassesParents(Entity* g, Vec2 screen) {
  // The climb starts at the graphic itself, so a canvas group on the same object counts, while a
  // mask there is skipped and only masks above it clip. Disabled groups and masks have no effect.
  for (Entity* p = g; p; p = ParentOf(p)) {
    if (p->Has(Entity::kCanvasGroup))
      if (auto* cg = p->GetComponent<AlphaGroup>(); cg && cg->enabled() && !cg->blocksRaycasts) return false;
    if (p != g && p->Has(Entity::kMask)) {
      auto* m = p->GetComponent<Mask>();
      auto* rt = p->uiTransform();
      if (m && m->enabled() && rt && !InsideRect(rt, screen)) return false;
    }
  }
  return true;
}
}  // namespace

std::vector<PointerHit> PointerRouter::RaycastAll(Vec2 screen) const {
  std::vector<PointerHit> hits;
  ui_.ForEachDrawn([&](Entity* g) {
    if (!g->Has(Entity::kGraphic)) return;
    auto* gr = g->GetComponent<Graphic>();
    if (!gr || !gr->enabled() || !gr->raycastTarget) return;
    auto* rt = g->uiTransform();
    if (!rt || !InsideRect(rt, screen) || !PassesParents(g, screen)) return;
    hits.push_back({Handle<Entity>(g), screen});
  });
  // Objects are visited in drawing order, so the last one drawn lies on top. Reversing puts it
  // first, and the callers take the front hit as the object under the pointer.
  std::reverse(hits.begin(), hits.end());
  return hits;
}

bool PointerRouter::IsPointerOverGameObject(int pointerId) const {
  // Answers from the raycast stored by the latest Process; an id that is not pressed gives false.
  for (const Pointer& p : pointers_)
    if (p.active && p.data.pointerId == pointerId) return p.data.pointerCurrentRaycast.isValid();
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
    // The hit test is repeated at the last known position, since the object under it may have
    // changed since the previous frame.
    if (!p.active) continue;
    bool seen = std::any_of(touches.begin(), touches.end(), [&](const Touch& t) { return t.fingerId == p.data.pointerId; });
    if (!seen) {
      auto hits = RaycastAll(p.data.position);
      Entity* over = hits.empty() ? nullptr : hits.front().entity.get();
      Release(p.data, over);
      p.active = false;
    }
  }
  for (const Touch& t : touches) {
    Pointer& p = PointerFor(t.fingerId);
    PointerInfo& e = p.data;
    // A pointer that is not pressed yet has no earlier position to measure from, so its first
    // delta is zero.
    e.delta = p.active ? t.position - e.position : Vec2();
    e.position = t.position;
    auto hits = RaycastAll(t.position);
    e.pointerCurrentRaycast = hits.empty() ? PointerHit{} : hits.front();
    Entity* over = e.pointerCurrentRaycast.entity.get();
    bool pressed = t.phase == TouchPhase::Began;
    bool released = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    if (pressed) {
      // A second Began for an id that is still pressed closes the earlier press first, so its up
      // and exit callbacks are not lost when Press overwrites the targets.
      if (p.active) Release(e, over);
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
  // Removal waits until both loops are done, so no element moves while a loop holds a reference to
  // it. This also drops entries created for a touch that was never seen to begin.
  pointers_.erase(std::remove_if(pointers_.begin(), pointers_.end(), [](const Pointer& p) { return !p.active; }),
                  pointers_.end());
}

void PointerRouter::Press(PointerInfo& e, Entity* over) {
  e.eligibleForClick = true;
  e.dragging = false;
  // Set before the potential-drag callback at the end, which receives `e` by reference and can
  // clear it to make the drag start on the first movement.
  e.useDragThreshold = true;
  e.pressPosition = e.position;
  e.pointerPressRaycast = e.pointerCurrentRaycast;
  // Enter callbacks go out before the down callback.
  EnterExit(e, over);
  Entity* pressed = ExecuteHierarchy<PointerDownTarget>(over, [&](PointerDownTarget& h) { h.OnPointerDown(e); });
  // With no down handler, the click handler becomes the press target, so an object that handles
  // only clicks can still match in Release.
  if (!pressed) pressed = GetEventHandler<PointerClickTarget>(over);
  double now = Time::RealElapsed();
  if (pressed && pressed == e.pointerPress.get() && now - e.clickTime < 0.3)
    ++e.clickCount;
  else
    e.clickCount = 1;
  e.clickTime = now;
  e.pointerPress = pressed;
  e.rawPointerPress = over;
  e.pointerDrag = GetEventHandler<DragTarget>(over);
  if (Entity* d = e.pointerDrag.get())
    Execute<InitializePotentialDragTarget>(d, [&](InitializePotentialDragTarget& h) { h.OnInitializePotentialDrag(e); });
}

// Callbacks go out in a fixed order: up, then click or drop, then end of drag, then exit. Drop
// comes before end of drag, so the drop target is called while `dragging` and `pointerDrag` are
// still set.
void PointerRouter::Release(PointerInfo& e, Entity* over) {
  if (Entity* p = e.pointerPress.get()) Execute<PointerUpTarget>(p, [&](PointerUpTarget& h) { h.OnPointerUp(e); });
  Entity* upHandler = GetEventHandler<PointerClickTarget>(over);
  // Read again because the up callback has run in between and had access to `e`.
  Entity* p = e.pointerPress.get();
  // A click needs the press target and the click handler under the release point to be the same
  // object. Click and drop exclude each other: a drag released over its own press target clicks if
  // it is still eligible.
  if (p && p == upHandler && e.eligibleForClick) {
    Execute<PointerClickTarget>(p, [&](PointerClickTarget& h) { h.OnPointerClick(e); });
  } else if (e.pointerDrag && e.dragging) {
    ExecuteHierarchy<DropTarget>(over, [&](DropTarget& h) { h.OnDrop(e); });
  }
  e.eligibleForClick = false;
  e.pointerPress = nullptr;
  e.rawPointerPress = nullptr;
  if (Entity* d = e.pointerDrag.get(); d && e.dragging)
    Execute<EndDragTarget>(d, [&](EndDragTarget& h) { h.OnEndDrag(e); });
  e.dragging = false;
  e.pointerDrag = nullptr;
  // The pointer ceases to exist on release, so the entered object and all its ancestors get an
  // exit.
  for (Entity* g = e.pointerEnter.get(); g; g = ParentOf(g))
    Execute<PointerExitTarget>(g, [&](PointerExitTarget& h) { h.OnPointerExit(e); });
  e.pointerEnter = nullptr;
}

void PointerRouter::Drag(PointerInfo& e) {
  Entity* d = e.pointerDrag.get();
  // A finger that rests sends no drag callbacks, even after the drag has begun.
  if (!d || (e.delta.x == 0 && e.delta.y == 0)) return;
  if (!e.dragging) {
    Vec2 moved = e.pressPosition - e.position;
    // Squared lengths are compared, which avoids a square root. With a threshold of 10, a move of
    // (6, 8) gives 36 + 64 = 100 and starts the drag, while (6, 7) gives 85 and does not.
    if (!e.useDragThreshold || moved.x * moved.x + moved.y * moved.y >= pixelDragThreshold * pixelDragThreshold) {
      Execute<BeginDragTarget>(d, [&](BeginDragTarget& h) { h.OnBeginDrag(e); });
      e.dragging = true;
    }
  }
  if (!e.dragging) return;
  // When another object takes the drag, the pressed one gets its up callback now and loses the
  // click. A scrolled list thus does not click the button the finger started on. If one object is
  // both, the press stays.
  if (e.pointerPress.get() != e.pointerDrag.get()) {
    if (Entity* p = e.pointerPress.get()) Execute<PointerUpTarget>(p, [&](PointerUpTarget& h) { h.OnPointerUp(e); });
    e.eligibleForClick = false;
    e.pointerPress = nullptr;
    e.rawPointerPress = nullptr;
  }
  if (Entity* dd = e.pointerDrag.get()) Execute<DragTarget>(dd, [&](DragTarget& h) { h.OnDrag(e); });
}

void PointerRouter::EnterExit(PointerInfo& e, Entity* over) {
  Entity* old = e.pointerEnter.get();
  if (old == over) return;
  // Objects that contain both the old and the new target are neither left nor entered. Moving from
  // A/B/C to A/D makes A the common ancestor: C and B get exit, then D gets enter. With no shared
  // ancestor, both chains run up to their roots.
  Entity* common = nullptr;
  for (Entity* a = old; a && !common; a = ParentOf(a))
    for (Entity* b = over; b; b = ParentOf(b))
      if (a == b) {
        common = a;
        break;
      }
  for (Entity* g = old; g && g != common; g = ParentOf(g))
    Execute<PointerExitTarget>(g, [&](PointerExitTarget& h) { h.OnPointerExit(e); });
  e.pointerEnter = over;
  for (Entity* g = over; g && g != common; g = ParentOf(g))
    Execute<PointerEnterTarget>(g, [&](PointerEnterTarget& h) { h.OnPointerEnter(e); });
}

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(UiTransform* rect, Vec2 screen, Camera*,
                                                              Vec3& world) {
  if (!rect) return false;
  // The point takes the rectangle's own depth.
  world = Vec3(screen.x, screen.y, rect->position().z);
  return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(UiTransform* rect, Vec2 screen, Camera* cam,
                                                              Vec2& local) {
  Vec3 world;
  if (!ScreenPointToWorldPointInRectangle(rect, screen, cam, world)) return false;
  Vec3 l = rect->InverseTransformPoint(world);
  local = {l.x, l.y};
  return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(UiTransform* rect, Vec2 screen, Camera*) {
  return rect && InsideRect(rect, screen);
}

Vec2 RectTransformUtility::WorldToScreenPoint(Camera*, Vec3 world) { return {world.x, world.y}; }

}  // namespace qm
