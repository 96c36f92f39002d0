// The 3D view inside the window renderer's frame: on the renderer's own OpenGL context, the
// view is drawn with depth straight into the renderer's current target (the window, or a
// target texture; through an off-screen frame copied there when the window has no depth
// buffer fine enough), under the interface that the renderer draws next, and only in the
// part of it that the interface leaves open. The GL state the renderer keeps is put back
// afterwards.
#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "platform/core/DrawList.h"
#include "platform/backend/sdl/GlDevice.h"
#include "platform/backend/sdl/OpenArea.h"
#include "platform/backend/sdl/WorldView.h"

namespace qm {

class WorldPass {
 public:
  WorldPass() = default;
  ~WorldPass();
  WorldPass(const WorldPass&) = delete;
  WorldPass& operator=(const WorldPass&) = delete;

  // Needs an OpenGL renderer whose context is current; false with `error` set otherwise.
  bool Open(SDL_Renderer* renderer, std::string* error);
  [[nodiscard]] bool isOpen() const { return view_ != nullptr; }
  // Draws the list's 3D view over `place` of the current target (pixels, rows from the top),
  // only inside `area` (pixels of `place`).
  void Draw(const DrawList& list, const PixelBox& place, const PixelBox& area);
  // The target texture was made anew: what was kept of the old one goes.
  void Forget();

 private:
  SDL_Renderer* renderer_ = nullptr;
  GlDevice device_;
  std::unique_ptr<GlFrame> frame_;
  std::unique_ptr<WorldView> view_;
};

}  // namespace qm
