// Puts what was drawn into the window's back buffer on the screen. Where the GL driver can
// copy a part of the back buffer to the screen (GLX_MESA_copy_sub_buffer), only the boxes
// drawn again are copied and the back buffer keeps the picture from frame to frame; else the
// buffers are swapped, which leaves the back buffer undefined, so that every frame is drawn
// whole. A swap comes only before a frame drawn whole: when the window's size changed, since
// the driver takes the new size of its buffers only at a swap.
#pragma once

#include <SDL.h>

#include <vector>

#include "platform/backend/sdl/OpenArea.h"

namespace qm {

class WindowPresenter {
 public:
  // Looks for the copy on the renderer's current OpenGL context; `keep` false swaps always.
  void Open(SDL_Renderer* renderer, bool keep);
  // Whether the back buffer keeps the picture shown (only boxes need drawing again).
  [[nodiscard]] bool keepsPicture() const { return display_ != nullptr; }
  // Before a frame is drawn whole into a window whose size changed (or its first frame).
  void Resized();
  // Shows the boxes (pixels of the output, rows from the top) of an output `height` pixels
  // high; the whole output when the buffers are swapped.
  void Show(const std::vector<PixelBox>& boxes, int height);

 private:
  SDL_Renderer* renderer_ = nullptr;
  void* display_ = nullptr;     // the X display, while parts are copied
  unsigned long drawable_ = 0;  // the window's GLX drawable
};

}  // namespace qm
