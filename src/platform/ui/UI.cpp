/*
 * Turns pointer events into widget state, writes that state into UI transforms, and places the
 * children of layout groups. Buttons, toggles and sliders first ask IsInteractable, which walks up
 * the hierarchy, then change their value and emit a signal. The loud setters go through the quiet
 * ones, so visuals are current before listeners run. ScrollView runs its offsets for dragging,
 * gliding and jumping through ClampOffset, and reports movement once per frame in AfterUpdate.
 * Layout groups measure first and place only when asked to apply.
 */
#include "platform/ui/UI.h"

#include <algorithm>
#include <cmath>

#include "platform/core/EngineCore.h"
#include "platform/core/Time.h"

namespace qm {

namespace {
Transform* Up(const Transform* t) { return t ? t->parent() : nullptr; }

// Relies on Align listing its values row by row, three to a row: value 5 gives x = 1 and y = 0.5,
// the right end of the middle row.
Vec2 AlignFactors(Align a) {
  int i = static_cast<int>(a);
  return {static_cast<float>(i % 3) * 0.5f, static_cast<float>(i / 3) * 0.5f};  // x: left..right, y: top..bottom
}

// Places a child with its top-left corner at (x, y) below the parent's top-left corner.
void PlaceTopLeft(UiTransform* child, float x, float y, Vec2 size) {
  child->SetAnchors({0, 1});
  child->SetSize(size);
  // UI y grows upward while the layout's y grows downward, hence the minus sign. The pivot share
  // turns a corner into a pivot position: x 10, y 20, size 100 by 40 and a central pivot give (60,
  // -40).
  child->SetAnchorOffset({x + size.x * child->pivot().x, -(y + size.y * (1 - child->pivot().y))});
}
}  // namespace

void Canvas::OnCreate() {
  // Only a root canvas is stretched; a nested one keeps the rect it was given.
  if (auto* rt = uiTransform(); rt && !transform()->parent()) rt->Stretch();
  MarkLayoutStaleTree(transform());
}

float Graphic::inheritedAlpha() const {
  float a = color.a;
  // The walk starts at the graphic's own entity, so a group beside it counts too. Factors
  // multiply: alpha 0.8 under two groups of 0.5 gives 0.2.
  for (const Transform* t = transform(); t; t = Up(t))
    if (t->entity()->Has(Entity::kCanvasGroup))
      if (auto* g = t->entity()->Get<AlphaGroup>(); g && g->enabled()) a *= g->alpha;
  return a;
}

void Image::SizeToSprite() {
  if (!sprite.valid()) return;
  if (auto* rt = uiTransform()) rt->SetSize(sprite.size);
}

bool Interactive::IsInteractable() const {
  if (!interactable) return false;
  for (const Transform* t = transform(); t; t = Up(t))
    if (auto* g = t->entity()->Get<AlphaGroup>(); g && g->enabled() && !g->interactable) return false;
  return true;
}

void Button::OnPointerClick(PointerInfo&) {
  if (enabledAndShown() && IsInteractable()) onClick.Emit();
}
void Button::OnPointerDown(PointerInfo&) { pressed_ = IsInteractable(); }
// Clears without asking IsInteractable, so a button disabled while held does not stay pressed.
void Button::OnPointerUp(PointerInfo&) { pressed_ = false; }

void Toggle::SetIsOn(bool on) {
  // Setting the current value again emits nothing, so two toggles that set each other from their
  // listeners settle.
  if (isOn_ == on) return;
  SetIsOnQuietly(on);
  onValueChanged.Emit(on);
}
void Toggle::SetIsOnQuietly(bool on) {
  isOn_ = on;
  if (Graphic* g = graphic.get()) g->SetEnabled(on);
}
void Toggle::OnPointerClick(PointerInfo&) {
  if (enabledAndShown() && IsInteractable()) SetIsOn(!isOn_);
}
void Toggle::Start() {
  if (Graphic* g = graphic.get()) g->SetEnabled(isOn_);
}

float Slider::Clamp(float v) const {
  // std::clamp needs its lower bound first; sorting the limits lets minValue be the larger one.
  v = std::clamp(v, std::min(minValue, maxValue), std::max(minValue, maxValue));
  return wholeSteps ? std::round(v) : v;
}
void Slider::SetValueQuietly(float v) {
  value_ = Clamp(v);
  UpdateVisuals();
}
void Slider::SetValue(float v) {
  float old = value_;
  SetValueQuietly(v);
  // Compares after clamping, so pushing a slider further past its end stays silent.
  if (value_ != old) onValueChanged.Emit(value_);
}
float Slider::normalizedValue() const {
  if (maxValue == minValue) return 0;
  return (value_ - minValue) / (maxValue - minValue);
}
// Anchors are fractions of the parent rect, so the visuals follow a resize by themselves. Only the
// slider's own axis is rewritten. At n = 0.25 the fill spans 0 to 0.25 and the handle sits at
// 0.25; reversed, they become 0.75 to 1 and 0.75.
void Slider::UpdateVisuals() {
  float n = normalizedValue();
  bool horizontal = direction == Direction::LeftToRight || direction == Direction::RightToLeft;
  bool reversed = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
  int axis = horizontal ? 0 : 1;
  auto set = [&](Vec2& v, float f) { (axis == 0 ? v.x : v.y) = f; };
  if (UiTransform* f = fillRect.get()) {
    Vec2 mn = f->anchorMin(), mx = f->anchorMax();
    set(mn, reversed ? 1 - n : 0);
    set(mx, reversed ? 1 : n);
    f->SetAnchorMin(mn);
    f->SetAnchorMax(mx);
  }
  if (UiTransform* h = handleRect.get()) {
    Vec2 mn = h->anchorMin(), mx = h->anchorMax();
    set(mn, reversed ? 1 - n : n);
    set(mx, reversed ? 1 - n : n);
    h->SetAnchorMin(mn);
    h->SetAnchorMax(mx);
  }
}
void Slider::SetFromPointer(const PointerInfo& e) {
  UiTransform* area = nullptr;
  // Measures against the fill's parent because the fill's anchors are fractions of that rect; this
  // keeps the fill's edge under the pointer.
  if (UiTransform* f = fillRect.get(); f && f->parent()) area = f->parent()->entity()->uiTransform();
  if (!area) area = uiTransform();
  Vec2 local;
  if (!area || !ScreenRects::ScreenToLocalIn(area, e.position, nullptr, local)) return;
  Rect r = area->rect();
  bool horizontal = direction == Direction::LeftToRight || direction == Direction::RightToLeft;
  // With xMin -100, width 200 and local x 50, n is 0.75. On a 0 to 10 range that sets 7.5, or 2.5
  // when the direction is right to left. A rect without size gives 0 instead of dividing by zero.
  float n = horizontal ? (r.width > 0 ? (local.x - r.xMin()) / r.width : 0)
                       : (r.height > 0 ? (local.y - r.yMin()) / r.height : 0);
  n = std::clamp(n, 0.0f, 1.0f);
  if (direction == Direction::RightToLeft || direction == Direction::TopToBottom) n = 1 - n;
  SetValue(minValue + n * (maxValue - minValue));
}
void Slider::OnPointerDown(PointerInfo& e) {
  if (IsInteractable()) SetFromPointer(e);
}
void Slider::OnDrag(PointerInfo& e) {
  if (IsInteractable()) SetFromPointer(e);
}
void Slider::OnDragReady(PointerInfo& e) { e.waitForThreshold = false; }

// --- scroll view ---

UiTransform* ScrollView::view() const {
  UiTransform* v = viewport.get();
  return v ? v : uiTransform();
}

Vec2 ScrollView::ClampOffset(Vec2 anchored) const {
  UiTransform* c = content.get();
  UiTransform* v = view();
  if (!c || !v) return anchored;
  Vec2 saved = c->anchorOffset();
  // Tries the offset on the real content to read its world rect, then puts the old one back; the
  // caller decides whether to apply the result.
  c->SetAnchorOffset(anchored);
  Rect cr = c->worldRect(), vr = v->worldRect();
  c->SetAnchorOffset(saved);
  // The shift is found in world units but offsets are in the parent's units, so it is divided by
  // the parent's scale; a scale near zero counts as 1.
  Vec3 scale = c->parent() ? c->parent()->worldScale() : Vec3::one();
  float sx = std::fabs(scale.x) > 1e-6f ? scale.x : 1, sy = std::fabs(scale.y) > 1e-6f ? scale.y : 1;
  Vec2 shift;
  // Content that fits is pinned to the left, and below to the top. Larger content may not leave a
  // gap: a view of 0 to 100 with content at 20 to 320 shifts it by -20.
  if (cr.width <= vr.width)
    shift.x = vr.xMin() - cr.xMin();
  else if (cr.xMin() > vr.xMin())
    shift.x = vr.xMin() - cr.xMin();
  else if (cr.xMax() < vr.xMax())
    shift.x = vr.xMax() - cr.xMax();
  if (cr.height <= vr.height)
    shift.y = vr.yMax() - cr.yMax();
  else if (cr.yMax() < vr.yMax())
    shift.y = vr.yMax() - cr.yMax();
  else if (cr.yMin() > vr.yMin())
    shift.y = vr.yMin() - cr.yMin();
  return anchored + Vec2(shift.x / sx, shift.y / sy);
}

Vec2 ScrollView::scrollFraction() const {
  UiTransform* c = content.get();
  UiTransform* v = view();
  if (!c || !v) return {};
  Rect cr = c->worldRect(), vr = v->worldRect();
  // Divides the hidden part on the left by the whole overflow: content 300 wide starting 50 left
  // of a 100 wide view gives 50 / 200 = 0.25. Content that fits reports 0 and 1, matching its left
  // and top pinning.
  float nx = cr.width > vr.width ? (vr.xMin() - cr.xMin()) / (cr.width - vr.width) : 0;
  float ny = cr.height > vr.height ? (vr.yMin() - cr.yMin()) / (cr.height - vr.height) : 1;
  return {std::clamp(nx, 0.0f, 1.0f), std::clamp(ny, 0.0f, 1.0f)};
}

void ScrollView::SetScrollFraction(Vec2 p) {
  UiTransform* c = content.get();
  UiTransform* v = view();
  if (!c || !v) return;
  Rect cr = c->worldRect(), vr = v->worldRect();
  Vec3 scale = c->parent() ? c->parent()->worldScale() : Vec3::one();
  float sx = std::fabs(scale.x) > 1e-6f ? scale.x : 1, sy = std::fabs(scale.y) > 1e-6f ? scale.y : 1;
  Vec2 a = c->anchorOffset();
  // The inverse of scrollFraction: finds where the content's edge should be and moves by the
  // difference. Fractions outside 0 to 1 are caught by the clamp below.
  if (horizontal && cr.width > vr.width) a.x += ((vr.xMin() - p.x * (cr.width - vr.width)) - cr.xMin()) / sx;
  if (vertical && cr.height > vr.height) a.y += ((vr.yMin() - p.y * (cr.height - vr.height)) - cr.yMin()) / sy;
  c->SetAnchorOffset(ClampOffset(a));
}

void ScrollView::OnDragReady(PointerInfo&) { velocity = {}; }

void ScrollView::OnBeginDrag(PointerInfo& e) {
  if (!content) return;
  dragging_ = true;
  pointerStart_ = e.position;
  contentStart_ = content->anchorOffset();
}

void ScrollView::OnDrag(PointerInfo& e) {
  UiTransform* c = content.get();
  if (!dragging_ || !c) return;
  Vec3 scale = c->parent() ? c->parent()->worldScale() : Vec3::one();
  Vec2 d = e.position - pointerStart_;
  // Works from the start of the drag, not the last event, so pointer travel beyond an edge has to
  // be undone before the content moves back.
  Vec2 a = contentStart_;
  if (horizontal && std::fabs(scale.x) > 1e-6f) a.x += d.x / scale.x;
  if (vertical && std::fabs(scale.y) > 1e-6f) a.y += d.y / scale.y;
  c->SetAnchorOffset(ClampOffset(a));
}

void ScrollView::OnEndDrag(PointerInfo&) {
  dragging_ = false;
  onEndDrag.Emit();
}

void ScrollView::AfterUpdate() {
  UiTransform* c = content.get();
  if (!c) return;
  float dt = Time::RealDelta();
  if (dragging_) {
    // Keeps measuring speed during the drag, so the last value is what the glide starts with after
    // release.
    if (dt > 0) velocity = (c->anchorOffset() - lastAnchored_) / dt;
  } else if (inertia && (velocity.x != 0 || velocity.y != 0)) {
    // `slowdown` is the share of speed left after one second, whatever the frame rate: 1000
    // becomes about 367 after half a second and 135 after a full one.
    velocity = velocity * std::pow(slowdown, dt);
    if (velocity.magnitude() < 1) velocity = {};
    Vec2 a = c->anchorOffset() + velocity * dt;
    Vec2 clamped = ClampOffset(a);
    // Meeting an edge on one axis ends the glide on both.
    if (!(clamped == a)) velocity = {};
    c->SetAnchorOffset(clamped);
  }
  if (!(c->anchorOffset() == lastAnchored_)) onValueChanged.Emit(scrollFraction());
  // Read after the emit, so a move made by a listener is not reported again next frame.
  lastAnchored_ = c->anchorOffset();
}

// --- layout ---

std::vector<UiTransform*> Layout::LayoutChildren() const {
  std::vector<UiTransform*> out;
  for (Transform* t : transform()->children()) {
    auto* rt = t->entity()->uiTransform();
    if (!rt || !t->entity()->shownInTree()) continue;
    if (auto* le = t->entity()->Get<LayoutSize>(); le && le->enabled() && le->outOfLayout) continue;
    out.push_back(rt);
  }
  return out;
}

Vec2 LinearLayout::ArrangeAxis(bool apply, bool horizontalAxis) {
  auto kids = LayoutChildren();
  UiTransform* self = uiTransform();
  if (!self) return {};
  Rect r = self->rect();
  float innerW = r.width - padding.left - padding.right;
  float innerH = r.height - padding.top - padding.bottom;
  std::vector<Vec2> sizes;
  float mainSum = 0, crossMax = 0;
  for (UiTransform* k : kids) {
    Vec2 s = k->rect().size();
    // Stretching applies across the main axis only and needs both flags; sizes along it stay the
    // child's own.
    if (horizontalAxis && setsChildHeight && spreadsChildHeight) s.y = innerH;
    if (!horizontalAxis && setsChildWidth && spreadsChildWidth) s.x = innerW;
    sizes.push_back(s);
    mainSum += horizontalAxis ? s.x : s.y;
    crossMax = std::max(crossMax, horizontalAxis ? s.y : s.x);
  }
  // The empty case is split off because size() - 1 would wrap around in unsigned arithmetic.
  float spacingSum = kids.empty() ? 0 : spacing * static_cast<float>(kids.size() - 1);
  Vec2 need = horizontalAxis
                     ? Vec2(mainSum + spacingSum + padding.left + padding.right, crossMax + padding.top + padding.bottom)
                     : Vec2(crossMax + padding.left + padding.right, mainSum + spacingSum + padding.top + padding.bottom);
  if (!apply) return need;
  Vec2 align = AlignFactors(childAlign);
  // Hands out the free space by alignment: 200 inside, 170 used and centred starts 15 after the
  // padding. Overflowing children make it negative and spill over the start unless aligned to it.
  float pos = horizontalAxis ? padding.left + (innerW - mainSum - spacingSum) * align.x
                             : padding.top + (innerH - mainSum - spacingSum) * align.y;
  for (size_t i = 0; i < kids.size(); ++i) {
    Vec2 s = sizes[i];
    if (horizontalAxis) {
      float y = padding.top + (innerH - s.y) * align.y;
      PlaceTopLeft(kids[i], pos, y, s);
      pos += s.x + spacing;
    } else {
      float x = padding.left + (innerW - s.x) * align.x;
      PlaceTopLeft(kids[i], x, pos, s);
      pos += s.y + spacing;
    }
  }
  return need;
}

Vec2 GridLayout::Arrange(bool apply) {
  auto kids = LayoutChildren();
  UiTransform* self = uiTransform();
  if (!self) return {};
  Rect r = self->rect();
  int n = static_cast<int>(kids.size());
  float innerW = r.width - padding.left - padding.right;
  float innerH = r.height - padding.top - padding.bottom;
  int cols = 1;
  if (limit == Limit::Columns) {
    cols = std::max(1, limitCount);
  } else if (limit == Limit::Rows) {
    // Division rounded up: 7 children in at most 3 rows need 3 columns.
    cols = std::max(1, (n + std::max(1, limitCount) - 1) / std::max(1, limitCount));
  } else {
    // Each column but the last carries a gap, so one gap is added to the width: (320 + 10) / (100
    // + 10) fits 3. The small extra absorbs rounding error.
    cols = std::max(1, static_cast<int>(std::floor((innerW + spacing.x + 0.001f) / (cellSize.x + spacing.x))));
  }
  int rows = std::max(1, (n + cols - 1) / cols);
  // Two children in a five column grid are aligned as a block of two, not of five.
  int usedCols = std::min(cols, std::max(1, n));
  float blockW = usedCols * cellSize.x + (usedCols - 1) * spacing.x;
  float blockH = rows * cellSize.y + (rows - 1) * spacing.y;
  Vec2 need(blockW + padding.left + padding.right, blockH + padding.top + padding.bottom);
  if (!apply) return need;
  Vec2 align = AlignFactors(childAlign);
  float x0 = padding.left + (innerW - blockW) * align.x;
  float y0 = padding.top + (innerH - blockH) * align.y;
  for (int i = 0; i < n; ++i) {
    int c = i % cols, row = i / cols;
    PlaceTopLeft(kids[static_cast<size_t>(i)], x0 + c * (cellSize.x + spacing.x), y0 + row * (cellSize.y + spacing.y),
                 cellSize);
  }
  return need;
}

void Layout::Relayout() { MarkLayoutStale(entity()); }

// Sets only the kind and the look, as Text does below; other fields of the item are left as the
// caller had them.
bool Image::Describe(DrawItem2D& item) const {
  item.kind = DrawItem2D::Kind::Image;
  item.image = *this;
  return true;
}

bool Text::Describe(DrawItem2D& item) const {
  item.kind = DrawItem2D::Kind::Text;
  item.text = *this;
  return true;
}

}  // namespace qm
