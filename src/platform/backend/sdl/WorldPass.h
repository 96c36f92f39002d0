// The 3D view inside the window renderer's frame: on the renderer's own OpenGL context, the
// view is drawn with depth straight into the renderer's current target texture (or into an
// off-screen frame copied there), under the interface that the renderer draws next, and only
// in the part of it that the interface leaves open. The GL state the renderer keeps is put
// back afterwards.
#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "platform/DrawList.h"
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
  // Draws the list's 3D view inside `area` of the current target of `width` x `height` pixels.
  void Draw(const DrawList& list, int width, int height, const PixelBox& area);
  // The target texture was made anew: what was kept of the old one goes.
  void Forget();

 private:
  SDL_Renderer* renderer_ = nullptr;
  GlDevice device_;
  std::unique_ptr<GlFrame> frame_;
  std::unique_ptr<WorldView> view_;
};

}  // namespace qm
