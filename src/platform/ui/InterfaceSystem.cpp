/*
 * Runs the interface's part of a frame: it hands touches to the pointer router, lays out what was
 * marked stale and turns visible graphics into draw items. Layout goes through each canvas twice,
 * first upwards to fit sizes to content, then downwards to arrange. Drawing gathers the canvases
 * with their own place in the order, sorts them and visits each one's subtree parent first. The
 * pointer router finds its hits through that same visit, so what is drawn on top is also hit
 * first.
 */
#include "platform/ui/InterfaceSystem.h"

#include <algorithm>

#include "platform/world/Camera.h"
#include "platform/core/EngineCore.h"
#include "platform/ui/PointerRouter.h"
#include "platform/ui/UI.h"
#include "platform/world/WorldCanvas.h"

namespace qm {

// The layout pass's mark on an object.
struct LayoutAccess {
  static bool& stale(Entity* g) { return g->layoutStale_; }
};

namespace {
// Rectangles that do not meet give size 0, never a negative one: x from 0 to 100 against 60 to 160
// gives start 60 and width 40, against 150 to 200 it gives start 150 and width 0.
Rect Intersect(const Rect& a, const Rect& b) {
  float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.yMin(), b.yMin());
  float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// Screen canvases at the roots; a world canvas is drawn in the 3D view instead.
std::vector<Entity*> CanvasRoots(const Engine& e) {
  std::vector<Entity*> out;
  for (Scene* s : e.loadedScenes())
    for (Entity* g : s->roots())
      if (g->shownInTree() && g->Has(Entity::kCanvas) && !g->Get<WorldCanvas>()) out.push_back(g);
  return out;
}

// A root canvas always has its own place, a nested one only with ownDrawOrder. CollectLayers and
// VisitDrawn must both decide by this test: the first adds a layer exactly where the second stops,
// so a subtree is neither drawn twice nor lost.
bool OwnSorting(Entity* g, int* order) {
  if (!g->Has(Entity::kCanvas)) return false;
  auto* c = g->Get<Canvas>();
  if (!c || !c->enabled()) return false;
  if (order) *order = c->drawOrder;
  return !g->transform()->parent() || c->ownDrawOrder;
}

// Canvases that take their own place in the drawing order: roots and nested canvases with
// their own sorting, found in hierarchy order.
void CollectLayers(Entity* g, std::vector<std::pair<int, Entity*>>& out) {
  int order = 0;
  if (OwnSorting(g, &order)) out.push_back({order, g});
  for (Transform* c : g->transform()->children())
    if (c->entity()->shownInTree()) CollectLayers(c->entity(), out);
}

// Children come first, because a group's needed size depends on the sizes its children have just
// been given. The stale mark is only read here; ArrangeTree still needs it and clears it.
void FitSizes(Entity* g) {
  for (Transform* c : g->transform()->children())
    if (c->entity()->shownInTree()) FitSizes(c->entity());
  if (!LayoutAccess::stale(g) || !g->Has(Entity::kSizeFitter)) return;
  auto* fit = g->Get<FitToContent>();
  if (!fit || !fit->enabled()) return;
  auto* group = g->Get<Layout>();
  auto* rt = g->uiTransform();
  if (!group || !rt) return;
  Vec2 need = group->Arrange(false);
  if (fit->fitWidth == FitToContent::FitBy::Content)
    rt->SetSizeAlong(UiTransform::Axis::Horizontal, need.x);
  if (fit->fitHeight == FitToContent::FitBy::Content)
    rt->SetSizeAlong(UiTransform::Axis::Vertical, need.y);
}

// Parents come first, so a child group marked stale by its parent's arrangement is still reached
// in this same pass.
void ArrangeTree(Entity* g) {
  if (LayoutAccess::stale(g) && g->Has(Entity::kLayoutGroup)) {
    LayoutAccess::stale(g) = false;  // before arranging: what the arrangement changes marks it again
    if (auto* group = g->Get<Layout>(); group && group->enabled()) group->Arrange(true);
  }
  for (Transform* c : g->transform()->children())
    if (c->entity()->shownInTree()) ArrangeTree(c->entity());
}

void VisitDrawn(Entity* g, const std::function<void(Entity*)>& fn, bool top) {
  if (!top && OwnSorting(g, nullptr)) return;  // drawn in its own layer
  fn(g);
  for (Transform* c : g->transform()->children())
    if (c->entity()->shownInTree()) VisitDrawn(c->entity(), fn, false);
}
}  // namespace

// The parent is marked too, since its arrangement depends on this object's size. Objects without a
// layout group carry no mark, so for them only the parent's can be set.
void MarkLayoutStale(Entity* g) {
  auto mark = [](Entity* x) {
    if (!x->Has(Entity::kLayoutGroup)) return;
    LayoutAccess::stale(x) = true;
    x->engine().interface().MarkLayoutPending();
  };
  mark(g);
  if (Transform* p = g->transform()->parent()) mark(p->entity());
}

void MarkLayoutStaleTree(Transform* t) {
  MarkLayoutStale(t->entity());
  for (Transform* c : t->children()) MarkLayoutStaleTree(c);
}

InterfaceSystem::InterfaceSystem(Engine& engine) : engine_(engine), pointers_(std::make_unique<PointerRouter>(*this)) {}
// Defined here because the header only declares PointerRouter, and the unique_ptr needs the full
// type to delete it.
InterfaceSystem::~InterfaceSystem() = default;

void InterfaceSystem::AddSteps(FrameLoop& loop) {
  loop.Add(Phase::InterfaceEvents, "pointer events", [this] { pointers_->Process(engine_.input().touches); });
  loop.Add(Phase::Layout, "interface layout", [this] { RunLayout(); });
  loop.Add(Phase::DrawList, "interface items", [this] {
    if (engine_.backend().drawsFrames()) BuildItems(engine_.frameData().draw.items2d);
  });
}

void InterfaceSystem::RunLayout() {
  if (!layoutPending_) return;
  // Cleared before the work, so a mark made while arranging asks for another run in the next frame
  // instead of being wiped out.
  layoutPending_ = false;
  for (Entity* root : CanvasRoots(engine_)) {
    FitSizes(root);
    ArrangeTree(root);
  }
}

void InterfaceSystem::BuildItems(std::vector<DrawItem2D>& out) {
  // `out` keeps its items from the frame before, which are overwritten in place; `used` counts the
  // ones filled now, and the final resize cuts off the rest.
  size_t used = 0;
  clips_.clear();
  // World canvases first: they stand in the 3D view, under the screen's interface. Masks
  // do not cut them.
  if (const Camera* cam = Camera::main())
    for (const WorldCanvas* w : WorldCanvas::all()) {
      Mat4 toScreen;
      if (!w || !w->enabledAndShown() || !w->ScreenMatrix(*cam, toScreen)) continue;
      VisitDrawn(w->entity(), [&](Entity* g) { AddItem(g, &toScreen, {}, out, used); }, true);
    }
  ForEachDrawn([&](Entity* g) {
    Clip clip;
    // Looking at the direct parent is enough: its entry already combines the masks further up, and
    // within a layer a parent is visited before its children. No entry means no clipping.
    if (Transform* pt = g->transform()->parent())
      if (auto it = clips_.find(pt->entity()); it != clips_.end()) clip = it->second;
    UiTransform* rt = g->uiTransform();
    Mask* mask = g->Has(Entity::kMask) ? g->Get<Mask>() : nullptr;
    bool masking = mask && mask->enabled() && rt;
    Clip inner = clip;
    // The mask's own graphic is cut by `clip`, from the masks above it; only its children get
    // `inner`.
    if (masking) inner = {true, clip.on ? Intersect(clip.rect, rt->worldRect()) : rt->worldRect()};
    if (g->transform()->childCount() > 0 && (inner.on || clip.on)) clips_[g] = inner;
    // This must follow the storing of the clip: a mask that hides its image still cuts its
    // children.
    if (!rt || (masking && !mask->showsMaskImage)) return;
    AddItem(g, nullptr, clip, out, used);
  });
  out.resize(used);
}

void InterfaceSystem::AddItem(Entity* g, const Mat4* toScreen, const Clip& clip, std::vector<DrawItem2D>& out,
                              size_t& used) {
  UiTransform* rt = g->uiTransform();
  if (!rt) return;
  Graphic* graphic = g->Has(Entity::kGraphic) ? g->Get<Graphic>() : nullptr;
  if (!graphic || !graphic->enabled()) return;
  float alpha = std::min(graphic->inheritedAlpha(), 1.0f);
  if (alpha <= 0.002f) return;
  if (used == out.size()) out.emplace_back();
  DrawItem2D& item = out[used];
  // When nothing is described, `used` stays as it is and the next graphic takes this slot.
  if (!graphic->Describe(item)) return;
  ++used;
  item.matrix = rt->localToWorld();
  item.scale = rt->worldScale();
  if (toScreen) {
    item.matrix = *toScreen * item.matrix;
    // Texts pick their sharpness by the size they show at.
    item.scale = {item.matrix.ApplyToVector({1, 0, 0}).magnitude(), item.matrix.ApplyToVector({0, 1, 0}).magnitude(), 1};
  }
  item.rect = rt->rect();
  item.color = graphic->color;
  item.alpha = alpha;
  item.clipped = clip.on;
  item.clip = clip.rect;
  item.object = g->objectId();
}

void InterfaceSystem::ForEachDrawn(const std::function<void(Entity*)>& fn) const {
  std::vector<std::pair<int, Entity*>> layers;
  for (Entity* root : CanvasRoots(engine_)) CollectLayers(root, layers);
  // Stable, so canvases of equal order keep their hierarchy order: orders 0, 5, 0 are drawn as
  // first, third, second.
  std::stable_sort(layers.begin(), layers.end(), [](auto& a, auto& b) { return a.first < b.first; });
  for (auto& l : layers) VisitDrawn(l.second, fn, true);
}

}  // namespace qm
