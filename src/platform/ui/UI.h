// The interface toolkit: canvases, images, texts, buttons, sliders, toggles, masks,
// scroll views and layout groups. Their values are plain fields: the backends read them
// every frame when they draw.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/DrawList.h"
#include "platform/core/Entity.h"
#include "platform/ui/PointerRouter.h"
#include "platform/core/Script.h"
#include "platform/core/Assets.h"
#include "platform/core/Transform.h"
#include "platform/core/UiLook.h"

namespace qm {

// A list of callbacks (a button's click, a slider's change).
template <class... Args>
class Signal {
 public:
  void AddListener(std::function<void(Args...)> fn) { fns_.push_back(std::move(fn)); }
  void RemoveAllListeners() { fns_.clear(); }
  void Emit(Args... args) {
    auto copy = fns_;
    for (auto& f : copy) f(args...);
  }
  size_t listenerCount() const { return fns_.size(); }

 private:
  std::vector<std::function<void(Args...)>> fns_;
};

// A root of interface drawing. Its rect transform covers the whole screen; canvases draw
// in order of `drawOrder`, then of the hierarchy. A canvas inside another one draws with
// its parent, unless `ownDrawOrder` lets it take its own place in that order.
class Canvas : public Script {
 public:
  int drawOrder = 0;
  bool ownDrawOrder = false;
  void OnCreate() override;

 protected:
  unsigned kinds() const override { return Entity::kCanvas; }
};

// Multiplies the alpha of everything below it and can make it ignore the pointer.
class AlphaGroup : public Script {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksPointer = true;

 protected:
  unsigned kinds() const override { return Entity::kCanvasGroup; }
};

// Named shader parameters set by effects; the window backend draws what it knows.
struct Material {
  std::string shader;
  std::map<std::string, float> floats;
  std::map<std::string, Color> vectors;
};

class Graphic : public Script {
 public:
  Color color = Color::white();
  bool takesPointer = true;
  std::shared_ptr<Material> material;
  // The colour with the alpha of the canvas groups above it.
  float inheritedAlpha() const;
  // Fills in what the draw list needs to draw it; false for a graphic that draws nothing.
  virtual bool Describe(DrawItem2D& item) const {
    (void)item;
    return false;
  }

 protected:
  unsigned kinds() const override { return Entity::kGraphic; }
};

class Image : public Graphic, public ImageLook {
 public:
  // Sizes the rect to the sprite's own size.
  void SizeToSprite();
  bool Describe(DrawItem2D& item) const override;
};

class Text : public Graphic, public TextLook {
 public:
  Text() { takesPointer = false; }
  bool Describe(DrawItem2D& item) const override;
};

// Clips its children to its rect; hides its own graphic unless `showsMaskImage`.
class Mask : public Script {
 public:
  bool showsMaskImage = true;

 protected:
  unsigned kinds() const override { return Entity::kMask; }
};

class Interactive : public Script {
 public:
  bool interactable = true;
  Handle<Graphic> faceGraphic;
  // Interactable here and in every canvas group above.
  bool IsInteractable() const;
};

class Button : public Interactive, public PointerClickTarget, public PointerDownTarget, public PointerUpTarget {
 public:
  Signal<> onClick;
  bool pressed() const { return pressed_; }
  void OnPointerClick(PointerInfo& e) override;
  void OnPointerDown(PointerInfo& e) override;
  void OnPointerUp(PointerInfo& e) override;

 private:
  bool pressed_ = false;
};

class Toggle : public Interactive, public PointerClickTarget {
 public:
  Handle<Graphic> graphic;  // shown while on
  Signal<bool> onValueChanged;
  bool isOn() const { return isOn_; }
  void SetIsOn(bool on);
  void SetIsOnQuietly(bool on);
  void OnPointerClick(PointerInfo& e) override;
  void Start() override;

 private:
  bool isOn_ = false;
};

class Slider : public Interactive, public PointerDownTarget, public DragTarget, public DragReadyTarget {
 public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };
  float minValue = 0;
  float maxValue = 1;
  bool wholeSteps = false;
  Direction direction = Direction::LeftToRight;
  Handle<UiTransform> fillRect;
  Handle<UiTransform> handleRect;
  Signal<float> onValueChanged;

  float value() const { return value_; }
  void SetValue(float v);
  void SetValueQuietly(float v);
  float normalizedValue() const;
  void OnPointerDown(PointerInfo& e) override;
  void OnDrag(PointerInfo& e) override;
  void OnDragReady(PointerInfo& e) override;
  void Start() override { UpdateVisuals(); }

 private:
  float Clamp(float v) const;
  void UpdateVisuals();
  void SetFromPointer(const PointerInfo& e);
  float value_ = 0;
};

// Drag to scroll a content rect inside a viewport.
class ScrollView : public Script, public DragReadyTarget, public BeginDragTarget,
                   public DragTarget, public EndDragTarget {
 public:
  Handle<UiTransform> content;
  Handle<UiTransform> viewport;  // its own rect when unset
  bool horizontal = false;
  bool vertical = true;
  bool inertia = true;
  float slowdown = 0.135f;
  Signal<Vec2> onValueChanged;
  Signal<> onEndDrag;
  Vec2 velocity;

  // 0..1 per axis: 0 is the left / bottom end.
  Vec2 scrollFraction() const;
  void SetScrollFraction(Vec2 p);
  void StopGliding() { velocity = {}; }

  void OnDragReady(PointerInfo& e) override;
  void OnBeginDrag(PointerInfo& e) override;
  void OnDrag(PointerInfo& e) override;
  void OnEndDrag(PointerInfo& e) override;
  void AfterUpdate() override;

 private:
  UiTransform* view() const;
  Vec2 ClampOffset(Vec2 anchored) const;
  bool dragging_ = false;
  Vec2 pointerStart_;
  Vec2 contentStart_;
  Vec2 lastAnchored_;
};

// Layout of the children of a rect, done once per frame before drawing.
class Layout : public Script {
 public:
  struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
  };
  Padding padding;
  Align childAlign = Align::TopLeft;
  // Places the children; returns the size the content needs (padding included).
  virtual Vec2 Arrange(bool apply) = 0;
  // Arranges again at the next layout pass. The pass notices changes of sizes, children and
  // active flags by itself; changes of this group's own fields need this call.
  void Relayout();

 protected:
  unsigned kinds() const override { return Entity::kLayoutGroup; }

 protected:
  std::vector<UiTransform*> LayoutChildren() const;
};

class LinearLayout : public Layout {
 public:
  float spacing = 0;
  bool setsChildWidth = false;
  bool setsChildHeight = false;
  bool spreadsChildWidth = false;
  bool spreadsChildHeight = false;

 protected:
  Vec2 ArrangeAxis(bool apply, bool horizontalAxis);
};

class RowLayout : public LinearLayout {
 public:
  Vec2 Arrange(bool apply) override { return ArrangeAxis(apply, true); }
};

class ColumnLayout : public LinearLayout {
 public:
  Vec2 Arrange(bool apply) override { return ArrangeAxis(apply, false); }
};

class GridLayout : public Layout {
 public:
  enum class Limit { None, Columns, Rows };
  Vec2 cellSize{100, 100};
  Vec2 spacing;
  Limit limit = Limit::None;
  int limitCount = 2;
  Vec2 Arrange(bool apply) override;
};

// Keeps a child out of its parent's layout group.
class LayoutSize : public Script {
 public:
  bool outOfLayout = false;
};

// Sizes its rect to what its layout group needs.
class FitToContent : public Script {
 public:
  enum class FitBy { Nothing, Content };
  FitBy fitWidth = FitBy::Nothing;
  FitBy fitHeight = FitBy::Nothing;

 protected:
  unsigned kinds() const override { return Entity::kSizeFitter; }
};

// Marks the layout groups of `g` and of its parent stale.
void MarkLayoutStale(Entity* g);
// Marks the layout groups of `t`'s subtree and of its parent stale.
void MarkLayoutStaleTree(Transform* t);

}  // namespace qm
