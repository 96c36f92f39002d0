// A picture the window wrote, read back: colours at canvas points (1080 x 1920, origin
// lower left).
#pragma once

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/core/Math.h"

namespace qmtest {

// A written picture, read back: colours at canvas points.
class Shot {
 public:
  explicit Shot(const std::string& path) {
    SDL_Surface* s = IMG_Load(path.c_str());
    if (s) {
      surface_ = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
      SDL_FreeSurface(s);
    }
  }
  ~Shot() { SDL_FreeSurface(surface_); }
  Shot(const Shot&) = delete;
  Shot& operator=(const Shot&) = delete;
  bool ok() const { return surface_ != nullptr; }
  int width() const { return surface_->w; }
  int height() const { return surface_->h; }
  uint32_t Pixel(int x, int y) const {
    x = std::clamp(x, 0, surface_->w - 1);
    y = std::clamp(y, 0, surface_->h - 1);
    return static_cast<const uint32_t*>(surface_->pixels)[y * surface_->pitch / 4 + x];
  }
  // The colour at a canvas point.
  uint32_t At(float cx, float cy) const {
    return Pixel(static_cast<int>(cx * static_cast<float>(width()) / 1080), static_cast<int>((1920 - cy) * static_cast<float>(height()) / 1920));
  }
  // Pixels in a canvas rectangle (centre, size) that differ from `c` by more than `tol` in some channel.
  int CountUnlike(qm::Vec2 centre, qm::Vec2 size, qm::Color c, int tol = 40) const {
    int n = 0;
    float sx = static_cast<float>(width()) / 1080, sy = static_cast<float>(height()) / 1920;
    int x0 = static_cast<int>((centre.x - size.x / 2) * sx), x1 = static_cast<int>((centre.x + size.x / 2) * sx);
    int y0 = static_cast<int>((1920 - centre.y - size.y / 2) * sy), y1 = static_cast<int>((1920 - centre.y + size.y / 2) * sy);
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x)
        if (!Like(Pixel(x, y), c, tol)) ++n;
    return n;
  }
  static bool Like(uint32_t px, qm::Color c, int tol = 40) {
    int r = static_cast<int>((px >> 16) & 0xFF), g = static_cast<int>((px >> 8) & 0xFF), b = static_cast<int>(px & 0xFF);
    return std::abs(r - static_cast<int>(c.r * 255)) <= tol && std::abs(g - static_cast<int>(c.g * 255)) <= tol &&
           std::abs(b - static_cast<int>(c.b * 255)) <= tol;
  }

 private:
  SDL_Surface* surface_ = nullptr;
};

}  // namespace qmtest
