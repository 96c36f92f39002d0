// The interface subsystem: pointer events, the layout of what changed, and the interface
// items of the draw list (in drawing order, with the clip rectangles of the masks above).
#pragma once

#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/core/DrawList.h"
#include "platform/core/Frame.h"
#include "platform/core/Subsystem.h"

namespace qm {

class Engine;
class Entity;
class PointerRouter;

class InterfaceSystem final : public Subsystem {
 public:
  explicit InterfaceSystem(Engine& engine);
  ~InterfaceSystem() override;
  void AddSteps(FrameLoop& loop) override;

  PointerRouter& pointers() { return *pointers_; }
  // Runs the stale layout groups and size fitters of the active canvases.
  void RunLayout();
  // Some layout group was marked stale.
  void MarkLayoutPending() { layoutPending_ = true; }
  // Fills `out` with the interface items of the frame, back to front.
  void BuildItems(std::vector<DrawItem2D>& out);
  // Active objects of the interface in drawing order: canvases by sorting order, then depth
  // first through the hierarchy.
  void ForEachDrawn(const std::function<void(Entity*)>& fn) const;

 private:
  struct Clip {
    bool on = false;
    Rect rect;  // canvas units
  };
  // Adds the item of one object's graphic, if it shows; `toScreen` maps a world canvas's
  // world space to canvas units.
  void AddItem(Entity* g, const Mat4* toScreen, const Clip& clip, std::vector<DrawItem2D>& out, size_t& used);
  Engine& engine_;
  std::unique_ptr<PointerRouter> pointers_;
  bool layoutPending_ = true;
  std::unordered_map<const Entity*, Clip> clips_;  // of the objects with children, while building
};

}  // namespace qm
