// The interface toolkit: canvases, images, texts, buttons, sliders, toggles, masks,
// scroll views and layout groups. Their values are plain fields: the backends read them
// every frame when they draw.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/EventSystem.h"
#include "platform/MonoBehaviour.h"
#include "platform/Resources.h"
#include "platform/Transform.h"

namespace qm {

// A list of callbacks (a button's click, a slider's change).
template <class... Args>
class UIEvent {
 public:
  void AddListener(std::function<void(Args...)> fn) { fns_.push_back(std::move(fn)); }
  void RemoveAllListeners() { fns_.clear(); }
  void Invoke(Args... args) {
    auto copy = fns_;
    for (auto& f : copy) f(args...);
  }
  size_t listenerCount() const { return fns_.size(); }

 private:
  std::vector<std::function<void(Args...)>> fns_;
};

// A root of interface drawing. Its rect transform covers the whole screen; canvases draw
// in order of `sortingOrder`, then of the hierarchy. A canvas inside another one draws with
// its parent, unless `overrideSorting` lets it take its own place in that order.
class Canvas : public MonoBehaviour {
 public:
  int sortingOrder = 0;
  bool overrideSorting = false;
  void Awake() override;
};

// Multiplies the alpha of everything below it and can make it ignore the pointer.
class CanvasGroup : public MonoBehaviour {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
};

// Named shader parameters set by effects; the window backend draws what it knows.
struct Material {
  std::string shader;
  std::map<std::string, float> floats;
  std::map<std::string, Color> vectors;
};

class Graphic : public MonoBehaviour {
 public:
  Color color = Color::white();
  bool raycastTarget = true;
  std::shared_ptr<Material> material;
  // The colour with the alpha of the canvas groups above it.
  float inheritedAlpha() const;
};

class Image : public Graphic {
 public:
  enum class Type { Simple, Sliced, Tiled, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
  Sprite sprite;
  Type type = Type::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  int fillOrigin = 0;
  bool fillClockwise = true;
  float fillAmount = 1;  // 0..1; values outside are read clamped
  bool preserveAspect = false;
  // Sizes the rect to the sprite's own size.
  void SetNativeSize();
  float clampedFill() const { return fillAmount < 0 ? 0 : (fillAmount > 1 ? 1 : fillAmount); }
};

enum class TextAnchor {
  UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight
};
enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

class Text : public Graphic {
 public:
  Text() { raycastTarget = false; }
  std::string text;  // UTF-8; <color=#rrggbb>..</color>, <b>, <i>, <size=n> when rich text is on
  Font font{"NotoSansHans-Regular"};
  int fontSize = 40;
  FontStyle fontStyle = FontStyle::Normal;
  TextAnchor alignment = TextAnchor::MiddleCenter;
  bool supportRichText = true;
  bool wrap = true;          // wrap lines at the rect's width
  bool bestFit = false;      // shrink the font until the text fits
  int bestFitMin = 10;
  float lineSpacing = 1;
};

// Clips its children to its rect; hides its own graphic unless `showMaskGraphic`.
class Mask : public MonoBehaviour {
 public:
  bool showMaskGraphic = true;
};

class Selectable : public MonoBehaviour {
 public:
  bool interactable = true;
  Handle<Graphic> targetGraphic;
  // Interactable here and in every canvas group above.
  bool IsInteractable() const;
};

class Button : public Selectable, public IPointerClickHandler, public IPointerDownHandler, public IPointerUpHandler {
 public:
  UIEvent<> onClick;
  bool pressed() const { return pressed_; }
  void OnPointerClick(PointerEventData& e) override;
  void OnPointerDown(PointerEventData& e) override;
  void OnPointerUp(PointerEventData& e) override;

 private:
  bool pressed_ = false;
};

class Toggle : public Selectable, public IPointerClickHandler {
 public:
  Handle<Graphic> graphic;  // shown while on
  UIEvent<bool> onValueChanged;
  bool isOn() const { return isOn_; }
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);
  void OnPointerClick(PointerEventData& e) override;
  void Start() override;

 private:
  bool isOn_ = false;
};

class Slider : public Selectable, public IPointerDownHandler, public IDragHandler, public IInitializePotentialDragHandler {
 public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };
  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  Direction direction = Direction::LeftToRight;
  Handle<RectTransform> fillRect;
  Handle<RectTransform> handleRect;
  UIEvent<float> onValueChanged;

  float value() const { return value_; }
  void SetValue(float v);
  void SetValueWithoutNotify(float v);
  float normalizedValue() const;
  void OnPointerDown(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnInitializePotentialDrag(PointerEventData& e) override;
  void Start() override { UpdateVisuals(); }

 private:
  float Clamp(float v) const;
  void UpdateVisuals();
  void SetFromPointer(const PointerEventData& e);
  float value_ = 0;
};

// Drag to scroll a content rect inside a viewport.
class ScrollRect : public MonoBehaviour, public IInitializePotentialDragHandler, public IBeginDragHandler,
                   public IDragHandler, public IEndDragHandler {
 public:
  Handle<RectTransform> content;
  Handle<RectTransform> viewport;  // its own rect when unset
  bool horizontal = false;
  bool vertical = true;
  bool inertia = true;
  float decelerationRate = 0.135f;
  UIEvent<Vector2> onValueChanged;
  UIEvent<> onEndDrag;
  Vector2 velocity;

  // 0..1 per axis: 0 is the left / bottom end.
  Vector2 normalizedPosition() const;
  void SetNormalizedPosition(Vector2 p);
  void StopMovement() { velocity = {}; }

  void OnInitializePotentialDrag(PointerEventData& e) override;
  void OnBeginDrag(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnEndDrag(PointerEventData& e) override;
  void LateUpdate() override;

 private:
  RectTransform* view() const;
  Vector2 ClampOffset(Vector2 anchored) const;
  bool dragging_ = false;
  Vector2 pointerStart_;
  Vector2 contentStart_;
  Vector2 lastAnchored_;
};

// Layout of the children of a rect, done once per frame before drawing.
class LayoutGroup : public MonoBehaviour {
 public:
  struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
  };
  Padding padding;
  TextAnchor childAlignment = TextAnchor::UpperLeft;
  // Places the children; returns the size the content needs (padding included).
  virtual Vector2 Arrange(bool apply) = 0;

 protected:
  std::vector<RectTransform*> LayoutChildren() const;
};

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0;
  bool childControlWidth = false;
  bool childControlHeight = false;
  bool childForceExpandWidth = false;
  bool childForceExpandHeight = false;

 protected:
  Vector2 ArrangeAxis(bool apply, bool horizontalAxis);
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  Vector2 Arrange(bool apply) override { return ArrangeAxis(apply, true); }
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  Vector2 Arrange(bool apply) override { return ArrangeAxis(apply, false); }
};

class GridLayoutGroup : public LayoutGroup {
 public:
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };
  Vector2 cellSize{100, 100};
  Vector2 spacing;
  Constraint constraint = Constraint::Flexible;
  int constraintCount = 2;
  Vector2 Arrange(bool apply) override;
};

// Keeps a child out of its parent's layout group.
class LayoutElement : public MonoBehaviour {
 public:
  bool ignoreLayout = false;
};

// Sizes its rect to what its layout group needs.
class ContentSizeFitter : public MonoBehaviour {
 public:
  enum class FitMode { Unconstrained, PreferredSize };
  FitMode horizontalFit = FitMode::Unconstrained;
  FitMode verticalFit = FitMode::Unconstrained;
};

// Runs the layout groups and size fitters of every active canvas (the engine calls it once
// per frame, before drawing).
void LayoutPass();

// Active objects of the interface in drawing order: canvases by sorting order, then depth
// first through the hierarchy.
void ForEachDrawn(const std::function<void(GameObject*)>& fn);

}  // namespace qm
