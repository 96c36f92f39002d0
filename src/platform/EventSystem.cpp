/*
 * Turns each frame's touches into pointer callbacks on interface objects. Process matches a touch
 * to its stored pointer by finger id, finds the topmost graphic under it with RaycastAll, and
 * passes that to Press, EnterExit or Release. These methods and Drag share one PointerEventData
 * per pointer, which remembers the pressed, dragged and entered objects between frames. Callbacks
 * may destroy those objects, so they are fetched again and checked for null. The rectangle helpers
 * at the end use world x and y directly as screen coordinates and ignore the camera.
 */
#include "platform/EventSystem.h"

#include <algorithm>

#include "platform/EngineCore.h"
#include "platform/Time.h"
#include "platform/UI.h"

namespace qm {

namespace {
// Gives null for null and for a root, which is what ends the walks up the tree.
GameObject* ParentOf(GameObject* g) {
  Transform* p = g ? g->transform()->parent() : nullptr;
  return p ? p->gameObject() : nullptr;
}

// The point is taken into the rectangle's own space, so a plain bounds test also works for moved,
// turned or scaled rectangles. Empty rectangles contain nothing.
bool InsideRect(RectTransform* rt, Vector2 screen) {
  Vector2 local;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(rt, screen, nullptr, local)) return false;
  Rect r = rt->rect();
  return r.width > 0 && r.height > 0 && r.Contains(local);
}

// Masks above the graphic must contain the point; canvas groups above must let it through.
bool PassesParents(GameObject* g, Vector2 screen) {
  // The walk starts at the graphic itself, so its own canvas group counts, while its own mask does
  // not. The kind bits are tested first to spare component lookups.
  for (GameObject* p = g; p; p = ParentOf(p)) {
    if (p->Has(GameObject::kCanvasGroup))
      if (auto* cg = p->GetComponent<CanvasGroup>(); cg && cg->enabled() && !cg->blocksRaycasts) return false;
    if (p != g && p->Has(GameObject::kMask)) {
      auto* m = p->GetComponent<Mask>();
      auto* rt = p->rectTransform();
      if (m && m->enabled() && rt && !InsideRect(rt, screen)) return false;
    }
  }
  return true;
}
}  // namespace

EventSystem* EventSystem::current() {
  Engine* e = Engine::TryGet();
  return e ? &e->eventSystem() : nullptr;
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screen) const {
  std::vector<RaycastResult> hits;
  ForEachDrawn([&](GameObject* g) {
    if (!g->Has(GameObject::kGraphic)) return;
    auto* gr = g->GetComponent<Graphic>();
    if (!gr || !gr->enabled() || !gr->raycastTarget) return;
    auto* rt = g->rectTransform();
    if (!rt || !InsideRect(rt, screen) || !PassesParents(g, screen)) return;
    hits.push_back({Handle<GameObject>(g), screen});
  });
  // Hits are gathered in drawing order; reversed, the one drawn last and so on top comes first,
  // which is why callers take front().
  std::reverse(hits.begin(), hits.end());
  return hits;
}

// Answers from the hit that Process stored for this pointer, without a new search; an unknown or
// inactive pointer gives false.
bool EventSystem::IsPointerOverGameObject(int pointerId) const {
  for (const Pointer& p : pointers_)
    if (p.active && p.data.pointerId == pointerId) return p.data.pointerCurrentRaycast.isValid();
  return false;
}

EventSystem::Pointer& EventSystem::PointerFor(int id) {
  for (Pointer& p : pointers_)
    if (p.data.pointerId == id) return p;
  pointers_.push_back({});
  pointers_.back().data.pointerId = id;
  return pointers_.back();
}

void EventSystem::Process(const std::vector<Touch>& touches) {
  // A pointer that vanished without ending is released where it was last seen.
  for (Pointer& p : pointers_) {
    if (!p.active) continue;
    bool seen = std::any_of(touches.begin(), touches.end(), [&](const Touch& t) { return t.fingerId == p.data.pointerId; });
    if (!seen) {
      auto hits = RaycastAll(p.data.position);
      GameObject* over = hits.empty() ? nullptr : hits.front().gameObject.get();
      Release(p.data, over);
      p.active = false;
    }
  }
  for (const Touch& t : touches) {
    Pointer& p = PointerFor(t.fingerId);
    PointerEventData& e = p.data;
    // A pointer that was not down has no earlier position to measure from. Otherwise a move from
    // (10, 10) to (14, 7) gives (4, -3).
    e.delta = p.active ? t.position - e.position : Vector2();
    e.position = t.position;
    auto hits = RaycastAll(t.position);
    e.pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();
    GameObject* over = e.pointerCurrentRaycast.gameObject.get();
    bool pressed = t.phase == TouchPhase::Began;
    bool released = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    if (pressed) {
      // A new press on a pointer still held first closes the old one, so its up and exit callbacks
      // are not lost.
      if (p.active) Release(e, over);
      e.delta = Vector2();
      Press(e, over);
      p.active = true;
    }
    if (released) {
      // An end without a press before it sends nothing.
      if (p.active) Release(e, over);
      p.active = false;
    } else if (p.active) {
      EnterExit(e, over);
      Drag(e);
    }
  }
  pointers_.erase(std::remove_if(pointers_.begin(), pointers_.end(), [](const Pointer& p) { return !p.active; }),
                  pointers_.end());
}

void EventSystem::Press(PointerEventData& e, GameObject* over) {
  e.eligibleForClick = true;
  e.dragging = false;
  e.useDragThreshold = true;
  e.pressPosition = e.position;
  e.pointerPressRaycast = e.pointerCurrentRaycast;
  // Enter callbacks are sent before the press itself.
  EnterExit(e, over);
  GameObject* pressed = ExecuteHierarchy<IPointerDownHandler>(over, [&](IPointerDownHandler& h) { h.OnPointerDown(e); });
  // With no taker for the press, the object that would get the click is remembered, so Release can
  // still match it.
  if (!pressed) pressed = GetEventHandler<IPointerClickHandler>(over);
  double now = Time::unscaledTime;
  if (pressed && pressed == e.pointerPress.get() && now - e.clickTime < 0.3)
    ++e.clickCount;
  else
    e.clickCount = 1;
  e.clickTime = now;
  e.pointerPress = pressed;
  e.rawPointerPress = over;
  // The drag target is fixed at the press and stays the same when the pointer moves off it.
  e.pointerDrag = GetEventHandler<IDragHandler>(over);
  if (GameObject* d = e.pointerDrag.get())
    Execute<IInitializePotentialDragHandler>(d, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(e); });
}

// The order is up, then click or drop, then end of drag, then exit.
void EventSystem::Release(PointerEventData& e, GameObject* over) {
  if (GameObject* p = e.pointerPress.get()) Execute<IPointerUpHandler>(p, [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
  GameObject* upHandler = GetEventHandler<IPointerClickHandler>(over);
  // Read again, because OnPointerUp may have destroyed the object.
  GameObject* p = e.pointerPress.get();
  // A click needs the object under the pointer to lead to the same handler that was pressed, so
  // sliding onto another button before letting go gives none.
  if (p && p == upHandler && e.eligibleForClick) {
    Execute<IPointerClickHandler>(p, [&](IPointerClickHandler& h) { h.OnPointerClick(e); });
  } else if (e.pointerDrag && e.dragging) {
    // The drop goes to what lies under the pointer, not to the dragged object, and comes before
    // OnEndDrag.
    ExecuteHierarchy<IDropHandler>(over, [&](IDropHandler& h) { h.OnDrop(e); });
  }
  e.eligibleForClick = false;
  e.pointerPress = nullptr;
  e.rawPointerPress = nullptr;
  if (GameObject* d = e.pointerDrag.get(); d && e.dragging)
    Execute<IEndDragHandler>(d, [&](IEndDragHandler& h) { h.OnEndDrag(e); });
  e.dragging = false;
  e.pointerDrag = nullptr;
  // The pointer is going away, so everything from the entered object up to its root gets an exit.
  for (GameObject* g = e.pointerEnter.get(); g; g = ParentOf(g))
    Execute<IPointerExitHandler>(g, [&](IPointerExitHandler& h) { h.OnPointerExit(e); });
  e.pointerEnter = nullptr;
}

void EventSystem::Drag(PointerEventData& e) {
  GameObject* d = e.pointerDrag.get();
  if (!d || (e.delta.x == 0 && e.delta.y == 0)) return;
  if (!e.dragging) {
    Vector2 moved = e.pressPosition - e.position;
    // Squares are compared to avoid a root: with a threshold of 10, a move of (6, 8) gives 36 + 64
    // = 100 and starts the drag. A handler can clear useDragThreshold so the drag starts with the
    // first movement.
    if (!e.useDragThreshold || moved.x * moved.x + moved.y * moved.y >= pixelDragThreshold * pixelDragThreshold) {
      Execute<IBeginDragHandler>(d, [&](IBeginDragHandler& h) { h.OnBeginDrag(e); });
      e.dragging = true;
    }
  }
  if (!e.dragging) return;
  // Dragging an object other than the pressed one cancels the press: it gets its up callback now
  // and no click later. If both are the same object, a click is still possible at release.
  if (e.pointerPress.get() != e.pointerDrag.get()) {
    if (GameObject* p = e.pointerPress.get()) Execute<IPointerUpHandler>(p, [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
    e.eligibleForClick = false;
    e.pointerPress = nullptr;
    e.rawPointerPress = nullptr;
  }
  if (GameObject* dd = e.pointerDrag.get()) Execute<IDragHandler>(dd, [&](IDragHandler& h) { h.OnDrag(e); });
}

// Only the branches that differ are told. Moving from one child of a panel to its sibling exits
// the first and enters the second, while the panel, their nearest common ancestor, gets neither.
// Exits come before enters, and both run from the innermost object upwards.
void EventSystem::EnterExit(PointerEventData& e, GameObject* over) {
  GameObject* old = e.pointerEnter.get();
  if (old == over) return;
  GameObject* common = nullptr;
  for (GameObject* a = old; a && !common; a = ParentOf(a))
    for (GameObject* b = over; b; b = ParentOf(b))
      if (a == b) {
        common = a;
        break;
      }
  for (GameObject* g = old; g && g != common; g = ParentOf(g))
    Execute<IPointerExitHandler>(g, [&](IPointerExitHandler& h) { h.OnPointerExit(e); });
  e.pointerEnter = over;
  for (GameObject* g = over; g && g != common; g = ParentOf(g))
    Execute<IPointerEnterHandler>(g, [&](IPointerEnterHandler& h) { h.OnPointerEnter(e); });
}

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(RectTransform* rect, Vector2 screen, Camera*,
                                                              Vector3& world) {
  if (!rect) return false;
  // The point keeps the screen's x and y and takes its depth from the rectangle's own position.
  world = Vector3(screen.x, screen.y, rect->position().z);
  return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(RectTransform* rect, Vector2 screen, Camera* cam,
                                                              Vector2& local) {
  Vector3 world;
  if (!ScreenPointToWorldPointInRectangle(rect, screen, cam, world)) return false;
  Vector3 l = rect->InverseTransformPoint(world);
  local = {l.x, l.y};
  return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(RectTransform* rect, Vector2 screen, Camera*) {
  return rect && InsideRect(rect, screen);
}

Vector2 RectTransformUtility::WorldToScreenPoint(Camera*, Vector3 world) { return {world.x, world.y}; }

}  // namespace qm
