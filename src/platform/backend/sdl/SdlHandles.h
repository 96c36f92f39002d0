// Owning pointers for SDL objects.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <memory>

namespace qm {

// One stateless deleter serves all the pointer aliases below: the pointer's type picks the
// overload, and unique_ptr does not call it for null.
struct SdlDeleter {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
  void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
  // SDL frees the renderer's textures along with it, so a TexturePtr must let go before its
  // RendererPtr does.
  void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
  void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
  // Fonts must be closed before TTF_Quit.
  void operator()(TTF_Font* f) const { TTF_CloseFont(f); }
};

using SurfacePtr = std::unique_ptr<SDL_Surface, SdlDeleter>;
using TexturePtr = std::unique_ptr<SDL_Texture, SdlDeleter>;
using RendererPtr = std::unique_ptr<SDL_Renderer, SdlDeleter>;
using WindowPtr = std::unique_ptr<SDL_Window, SdlDeleter>;
using FontPtr = std::unique_ptr<TTF_Font, SdlDeleter>;

}  // namespace qm
