#include "platform/backend/sdl/WindowPresenter.h"

#include <cstring>

// The GLX and X11 headers define macros such as None and Bool: this file is compiled on its own.
#include <SDL_syswm.h>
#if defined(SDL_VIDEO_DRIVER_X11) && __has_include(<epoxy/glx.h>)
#include <epoxy/glx.h>
#define QM_COPIES_SUB_BUFFER 1
#endif

namespace qm {

void WindowPresenter::Open(SDL_Renderer* renderer, bool keep) {
  renderer_ = renderer;
  display_ = nullptr;
  drawable_ = 0;
#ifdef QM_COPIES_SUB_BUFFER
  SDL_RendererInfo info{};
  if (!keep || !renderer || SDL_GetRendererInfo(renderer, &info) != 0 || std::strcmp(info.name, "opengl") != 0) return;
  SDL_SysWMinfo wm;
  SDL_VERSION(&wm.version);
  SDL_Window* window = SDL_RenderGetWindow(renderer);
  if (!window || !SDL_GetWindowWMInfo(window, &wm) || wm.subsystem != SDL_SYSWM_X11) return;
  Display* display = wm.info.x11.display;
  // An EGL context (or none) has no GLX drawable to copy from.
  if (!display || !epoxy_has_glx(display) || !glXGetCurrentContext()) return;
  if (!epoxy_has_glx_extension(display, DefaultScreen(display), "GLX_MESA_copy_sub_buffer")) return;
  const GLXDrawable drawable = glXGetCurrentDrawable();
  if (!drawable) return;
  display_ = display;
  drawable_ = drawable;
#else
  (void)keep;
#endif
}

void WindowPresenter::Resized() {
  // What the back buffer held is drawn anew after this, in full.
  if (display_) SDL_RenderPresent(renderer_);
}

void WindowPresenter::Show(const std::vector<PixelBox>& boxes, int height) {
  if (!display_) {
    SDL_RenderPresent(renderer_);
    return;
  }
#ifdef QM_COPIES_SUB_BUFFER
  // What SDL still holds back is drawn first; GL counts rows from the bottom.
  SDL_RenderFlush(renderer_);
  for (const PixelBox& b : boxes)
    if (!b.empty())
      glXCopySubBufferMESA(static_cast<Display*>(display_), drawable_, b.x0, height - b.y1, b.width(), b.height());
#else
  (void)boxes;
  (void)height;
#endif
}

}  // namespace qm
