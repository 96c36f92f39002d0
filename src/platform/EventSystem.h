// Pointer events for interface elements.
//
// Each touch is a pointer. A press goes to the topmost raycast target under it (bubbling
// up the parents to the first object that handles the event); the up and the drag go to
// the element that took the press; on release the drop goes to the element under the
// pointer, before the end of the drag; a click needs the release over the pressed element
// and no drag in between.
#pragma once

#include <vector>

#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Math.h"

namespace qm {

class Camera;
class Graphic;
class RectTransform;

struct RaycastResult {
  Handle<GameObject> gameObject;
  Vector2 screenPosition;
  bool isValid() const { return static_cast<bool>(gameObject); }
};

struct PointerEventData {
  int pointerId = 0;
  Vector2 position;
  Vector2 delta;
  Vector2 pressPosition;
  Handle<GameObject> pointerEnter;
  Handle<GameObject> pointerPress;     // the handler that took the press
  Handle<GameObject> rawPointerPress;  // the object hit by the press
  Handle<GameObject> pointerDrag;
  RaycastResult pointerCurrentRaycast;
  RaycastResult pointerPressRaycast;
  bool eligibleForClick = false;
  bool dragging = false;
  bool useDragThreshold = true;
  int clickCount = 0;
  double clickTime = 0;
  // Interface drawing has no camera: the canvas is the screen.
  Camera* pressEventCamera = nullptr;
  Camera* enterEventCamera = nullptr;
};

struct IEventSystemHandler {
  virtual ~IEventSystemHandler() = default;
};
struct IPointerEnterHandler : virtual IEventSystemHandler {
  virtual void OnPointerEnter(PointerEventData& e) = 0;
};
struct IPointerExitHandler : virtual IEventSystemHandler {
  virtual void OnPointerExit(PointerEventData& e) = 0;
};
struct IPointerDownHandler : virtual IEventSystemHandler {
  virtual void OnPointerDown(PointerEventData& e) = 0;
};
struct IPointerUpHandler : virtual IEventSystemHandler {
  virtual void OnPointerUp(PointerEventData& e) = 0;
};
struct IPointerClickHandler : virtual IEventSystemHandler {
  virtual void OnPointerClick(PointerEventData& e) = 0;
};
struct IInitializePotentialDragHandler : virtual IEventSystemHandler {
  virtual void OnInitializePotentialDrag(PointerEventData& e) = 0;
};
struct IBeginDragHandler : virtual IEventSystemHandler {
  virtual void OnBeginDrag(PointerEventData& e) = 0;
};
struct IDragHandler : virtual IEventSystemHandler {
  virtual void OnDrag(PointerEventData& e) = 0;
};
struct IEndDragHandler : virtual IEventSystemHandler {
  virtual void OnEndDrag(PointerEventData& e) = 0;
};
struct IDropHandler : virtual IEventSystemHandler {
  virtual void OnDrop(PointerEventData& e) = 0;
};

class EventSystem {
 public:
  static EventSystem* current();
  // Distance in canvas units the pointer must move before a drag begins.
  float pixelDragThreshold = 10;

  // Runs once per frame with the frame's touches.
  void Process(const std::vector<Touch>& touches);
  // Raycast targets under a screen point, topmost first.
  std::vector<RaycastResult> RaycastAll(Vector2 screen) const;
  // Is a pointer over an interface element?
  bool IsPointerOverGameObject(int pointerId = 0) const;

  // First object from `go` up its parents with an active, enabled handler of type T.
  template <class T>
  static GameObject* GetEventHandler(GameObject* go) {
    for (GameObject* g = go; g; g = g->transform()->parent() ? g->transform()->parent()->gameObject() : nullptr)
      if (FindHandler<T>(g)) return g;
    return nullptr;
  }
  template <class T>
  static T* FindHandler(GameObject* g) {
    if (!g || !g->activeInHierarchy()) return nullptr;
    for (auto& c : g->components()) {
      auto* h = dynamic_cast<T*>(c.get());
      if (!h) continue;
      auto* b = dynamic_cast<Behaviour*>(c.get());
      if (b && !b->enabled()) continue;
      return h;
    }
    return nullptr;
  }
  // Calls the handlers of type T on `go` (every such component); true if any ran.
  template <class T, class F>
  static bool Execute(GameObject* go, F&& call) {
    if (!go || !go->activeInHierarchy()) return false;
    std::vector<Handle<Component>> hs;
    for (auto& c : go->components())
      if (dynamic_cast<T*>(c.get())) hs.emplace_back(c.get());
    bool any = false;
    for (auto& h : hs) {
      Component* c = h.get();
      if (!c) continue;
      auto* b = dynamic_cast<Behaviour*>(c);
      if (b && !b->enabled()) continue;
      call(*dynamic_cast<T*>(c));
      any = true;
    }
    return any;
  }
  // Execute on the first handler up the parents; returns the object that handled it.
  template <class T, class F>
  static GameObject* ExecuteHierarchy(GameObject* go, F&& call) {
    GameObject* h = GetEventHandler<T>(go);
    if (h) Execute<T>(h, call);
    return h;
  }

 private:
  struct Pointer {
    PointerEventData data;
    bool active = false;
  };
  Pointer& PointerFor(int id);
  void Press(PointerEventData& e, GameObject* over);
  void Release(PointerEventData& e, GameObject* over);
  void Drag(PointerEventData& e);
  void EnterExit(PointerEventData& e, GameObject* over);
  std::vector<Pointer> pointers_;
};

// Conversions between screen points and rectangles. The interface has no camera, so
// screen and canvas coincide; `cam` is accepted for the same calls made from the battle.
struct RectTransformUtility {
  static bool ScreenPointToWorldPointInRectangle(RectTransform* rect, Vector2 screen, Camera* cam, Vector3& world);
  static bool ScreenPointToLocalPointInRectangle(RectTransform* rect, Vector2 screen, Camera* cam, Vector2& local);
  static bool RectangleContainsScreenPoint(RectTransform* rect, Vector2 screen, Camera* cam = nullptr);
  static Vector2 WorldToScreenPoint(Camera* cam, Vector3 world);
};

}  // namespace qm
