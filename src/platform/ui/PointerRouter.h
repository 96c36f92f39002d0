// Pointer events for interface elements.
//
// Each touch is a pointer. A press goes to the topmost pointer target under it (bubbling
// up the parents to the first object that handles the event); the up and the drag go to
// the element that took the press; on release the drop goes to the element under the
// pointer, before the end of the drag; a click needs the release over the pressed element
// and no drag in between.
#pragma once

#include <vector>

#include "platform/core/Entity.h"
#include "platform/core/Input.h"
#include "platform/core/Math.h"

namespace qm {

class Camera;
class Graphic;
class InterfaceSystem;
class UiTransform;

struct PointerHit {
  Handle<Entity> entity;
  Vec2 screenPosition;
  bool isValid() const { return static_cast<bool>(entity); }
};

struct PointerInfo {
  int pointerId = 0;
  Vec2 position;
  Vec2 delta;
  Vec2 pressPosition;
  Handle<Entity> hovered;
  Handle<Entity> pressHandler;     // the handler that took the press
  Handle<Entity> pressedObject;  // the object hit by the press
  Handle<Entity> dragTarget;
  PointerHit hitNow;
  PointerHit hitAtPress;
  bool mayClick = false;
  bool dragging = false;
  bool waitForThreshold = true;
  int clickCount = 0;
  double clickTime = 0;
  // Interface drawing has no camera: the canvas is the screen.
  Camera* pressCamera = nullptr;
  Camera* enterCamera = nullptr;
};

struct PointerTarget {
  virtual ~PointerTarget() = default;
};
struct PointerEnterTarget : virtual PointerTarget {
  virtual void OnPointerEnter(PointerInfo& e) = 0;
};
struct PointerExitTarget : virtual PointerTarget {
  virtual void OnPointerExit(PointerInfo& e) = 0;
};
struct PointerDownTarget : virtual PointerTarget {
  virtual void OnPointerDown(PointerInfo& e) = 0;
};
struct PointerUpTarget : virtual PointerTarget {
  virtual void OnPointerUp(PointerInfo& e) = 0;
};
struct PointerClickTarget : virtual PointerTarget {
  virtual void OnPointerClick(PointerInfo& e) = 0;
};
struct DragReadyTarget : virtual PointerTarget {
  virtual void OnDragReady(PointerInfo& e) = 0;
};
struct BeginDragTarget : virtual PointerTarget {
  virtual void OnBeginDrag(PointerInfo& e) = 0;
};
struct DragTarget : virtual PointerTarget {
  virtual void OnDrag(PointerInfo& e) = 0;
};
struct EndDragTarget : virtual PointerTarget {
  virtual void OnEndDrag(PointerInfo& e) = 0;
};
struct DropTarget : virtual PointerTarget {
  virtual void OnDrop(PointerInfo& e) = 0;
};

class PointerRouter {
 public:
  // Finds what is under a pointer among what `ui` draws.
  explicit PointerRouter(const InterfaceSystem& ui) : ui_(ui) {}
  // Distance in canvas units the pointer must move before a drag begins.
  float dragThreshold = 10;

  // Runs once per frame with the frame's touches.
  void Process(const std::vector<Touch>& touches);
  // Pointer targets under a screen point, topmost first.
  std::vector<PointerHit> HitsAt(Vec2 screen) const;
  // Is a pointer over an interface element?
  bool IsOverInterface(int pointerId = 0) const;

  // First object from `go` up its parents with an active, enabled handler of type T.
  template <class T>
  static Entity* HandlerUp(Entity* go) {
    for (Entity* g = go; g; g = g->transform()->parent() ? g->transform()->parent()->entity() : nullptr)
      if (FindHandler<T>(g)) return g;
    return nullptr;
  }
  template <class T>
  static T* FindHandler(Entity* g) {
    if (!g || !g->shownInTree()) return nullptr;
    for (auto& c : g->components()) {
      auto* h = dynamic_cast<T*>(c.get());
      if (!h) continue;
      auto* b = dynamic_cast<Switchable*>(c.get());
      if (b && !b->enabled()) continue;
      return h;
    }
    return nullptr;
  }
  // Calls the handlers of type T on `go` (every such component); true if any ran.
  template <class T, class F>
  static bool Deliver(Entity* go, F&& call) {
    if (!go || !go->shownInTree()) return false;
    std::vector<Handle<Component>> hs;
    for (auto& c : go->components())
      if (dynamic_cast<T*>(c.get())) hs.emplace_back(c.get());
    bool any = false;
    for (auto& h : hs) {
      Component* c = h.get();
      if (!c) continue;
      auto* b = dynamic_cast<Switchable*>(c);
      if (b && !b->enabled()) continue;
      call(*dynamic_cast<T*>(c));
      any = true;
    }
    return any;
  }
  // Delivers to the first handler up the parents; returns the object that handled it.
  template <class T, class F>
  static Entity* DeliverUp(Entity* go, F&& call) {
    Entity* h = HandlerUp<T>(go);
    if (h) Deliver<T>(h, call);
    return h;
  }

 private:
  struct Pointer {
    PointerInfo data;
    bool active = false;
  };
  Pointer& PointerFor(int id);
  void Press(PointerInfo& e, Entity* over);
  void Release(PointerInfo& e, Entity* over);
  void Drag(PointerInfo& e);
  void EnterExit(PointerInfo& e, Entity* over);
  const InterfaceSystem& ui_;
  std::vector<Pointer> pointers_;
};

// Conversions between screen points and rectangles. The interface has no camera, so
// screen and canvas coincide; `cam` is accepted for the same calls made from the battle.
struct ScreenRects {
  static bool ScreenToWorldOn(UiTransform* rect, Vec2 screen, Camera* cam, Vec3& world);
  static bool ScreenToLocalIn(UiTransform* rect, Vec2 screen, Camera* cam, Vec2& local);
  static bool ContainsScreenPoint(UiTransform* rect, Vec2 screen, Camera* cam = nullptr);
  static Vec2 WorldToScreen(Camera* cam, Vec3 world);
};

}  // namespace qm
