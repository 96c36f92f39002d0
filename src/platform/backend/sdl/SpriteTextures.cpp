/*
 * Keeps a cache of textures keyed by sprite name, kind of picture and size. Each request rounds
 * its size, forms a key and, on a miss, has the picture painted and passes it to Upload, which
 * creates the texture and stores the entry. Parsed drawings and art styles have maps of their own
 * that are not trimmed. Every lookup stamps the entry with the frame number, and EndFrame drops
 * the ones long unused; a returned entry pointer is good until then.
 */
#include "platform/backend/sdl/SpriteTextures.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "platform/core/Assets.h"
#include "platform/io/Trace.h"

namespace qm {

namespace {
// Sizes come in steps, so that an animated size makes only a few pictures.
float PixelStep(float px) {
  // Rounds up to the next half power of two: 70 gives about 90.5 and 100 gives 128.
  px = std::clamp(px, 8.0f, 1024.0f);
  return std::min(1024.0f, std::exp2(std::ceil(std::log2(px) * 2) / 2));
}
// Rounds up to eighths, so 1.3 becomes 1.375; the floor of 0.125 keeps the scale above zero.
float TextureScaleStep(float ppu) { return std::max(0.125f, std::ceil(ppu * 8) / 8); }
// Drawings are made at the size shown, in whole pixels, at most 2048 on a side.
int DrawingPixels(float px) { return static_cast<int>(std::clamp(std::ceil(px - 0.01f), 1.0f, 2048.0f)); }
}  // namespace

const SvgDrawing* SpriteTextures::Drawing(const std::string& name) {
  auto it = drawings_.find(name);
  if (it != drawings_.end()) return it->second.get();
  std::unique_ptr<SvgDrawing> d;
  if (auto file = Assets::SpriteDrawing(name)) {
    std::string error;
    d = SvgDrawing::Open(*file, &error);
    if (!d) Trace::LogWarning("picture " + name + " cannot be drawn: " + error);
  }
  // A null result is stored too, so a missing or unreadable drawing is looked up, and logged, only
  // once.
  return drawings_.emplace(name, std::move(d)).first->second.get();
}

const SpriteTextures::Entry* SpriteTextures::DrawingPicture(const std::string& name, float width, float height,
                                                           int64_t frame) {
  const SvgDrawing* d = Drawing(name);
  if (!d) return nullptr;
  const int w = DrawingPixels(width * d->resolution()), h = DrawingPixels(height * d->resolution());
  // The literal is split because "d" is a hex digit and would otherwise be read as part of the \x
  // escape. The letter keeps the kinds of picture apart in the shared cache.
  std::string key = name + "\x1f" "d" + std::to_string(w) + "x" + std::to_string(h);
  return Get(key, frame, [&] { return Upload(key, d->Render(w, h), 0, 0, frame); });
}

const SpriteTextures::Entry* SpriteTextures::DrawingFrame(const std::string& name, float pixelsPerUnit, int64_t frame) {
  const SvgDrawing* d = Drawing(name);
  if (!d || d->slice() <= 0) return nullptr;
  // Whole pixels at the edges, so the border and the middle meet without a seam.
  const int border = std::max(1, static_cast<int>(std::lround(d->slice() * TextureScaleStep(pixelsPerUnit))));
  // The scale is taken back from the rounded border. With a slice of 10 at 1.375, 13.75 rounds to
  // 14, k is 1.4 and a width of 40 becomes 56 pixels. The border alone can serve as the key, since
  // the size follows from it.
  const float k = static_cast<float>(border) / d->slice();
  std::string key = name + "\x1f" "s" + std::to_string(border);
  return Get(key, frame, [&] {
    // At least one pixel is left between the two borders to be stretched.
    const int w = std::max(2 * border + 1, DrawingPixels(d->size().x * k));
    const int h = std::max(2 * border + 1, DrawingPixels(d->size().y * k));
    return Upload(key, d->Render(w, h), border, d->slice(), frame);
  });
}

SpriteTextures::SpriteTextures(SDL_Renderer* renderer, FontLibrary* fonts) : renderer_(renderer), art_(fonts) {}

const ArtStyle& SpriteTextures::Style(const std::string& name) {
  auto it = styles_.find(name);
  if (it == styles_.end()) it = styles_.emplace(name, PlaceholderArt::Classify(name)).first;
  return it->second;
}

const SpriteTextures::Entry* SpriteTextures::Upload(const std::string& key, const Painter& p, int border, float units,
                                                   int64_t frame) {
  TexturePtr t(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, p.width(), p.height()));
  if (!t) return nullptr;
  SDL_UpdateTexture(t.get(), nullptr, p.pixels().data(), p.width() * 4);
  SDL_SetTextureBlendMode(t.get(), SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(t.get(), SDL_ScaleModeLinear);
  // The entry is made only once the texture exists, so a failed creation leaves nothing behind in
  // the cache.
  Entry& e = cache_[key];
  e.texture = std::move(t);
  e.width = p.width();
  e.height = p.height();
  e.border = border;
  e.borderUnits = units;
  // One pixel with alpha below 255 is enough to make the whole texture count as not opaque.
  e.opaque = std::all_of(p.pixels().begin(), p.pixels().end(), [](uint32_t px) { return (px >> 24) == 0xFF; });
  e.lastUsed = frame;
  return &e;
}

template <class Make>
const SpriteTextures::Entry* SpriteTextures::Get(const std::string& key, int64_t frame, Make make) {
  if (auto it = cache_.find(key); it != cache_.end()) {
    it->second.lastUsed = frame;
    return it->second.texture ? &it->second : nullptr;
  }
  const Entry* made = nullptr;
  try {
    made = make();
  } catch (const std::exception&) {
    made = nullptr;
  }
  // The marker is stored under the same key, so a picture that failed is not tried again while its
  // entry lives.
  if (!made) made = Upload(key, PlaceholderArt::MissingMarker(32), 0, 0, frame);
  return made;
}

const SpriteTextures::Entry* SpriteTextures::Frame(const std::string& name, float pixelsPerUnit, int64_t frame) {
  float step = TextureScaleStep(pixelsPerUnit);
  std::string key = name + "\x1f" "f" + std::to_string(step);
  return Get(key, frame, [&] {
    ArtFrame f = art_.MakeFrame(Style(name), step);
    return Upload(key, f.picture, f.border, f.borderUnits, frame);
  });
}

const SpriteTextures::Entry* SpriteTextures::Icon(const std::string& name, float pixels, int64_t frame) {
  int step = static_cast<int>(PixelStep(pixels));
  std::string key = name + "\x1f" "i" + std::to_string(step);
  return Get(key, frame, [&] { return Upload(key, art_.MakeIcon(Style(name), step), 0, 0, frame); });
}

// Does not go through Get, which would put the missing marker where a sprite simply has no
// overlay.
const SpriteTextures::Entry* SpriteTextures::Overlay(const std::string& name, float pixels, int64_t frame) {
  const ArtStyle& s = Style(name);
  if (!PlaceholderArt::HasOverlay(s)) return nullptr;
  int step = static_cast<int>(PixelStep(pixels));
  std::string key = name + "\x1f" "o" + std::to_string(step);
  if (auto it = cache_.find(key); it != cache_.end()) {
    it->second.lastUsed = frame;
    return it->second.texture ? &it->second : nullptr;
  }
  Painter p(1, 1);
  try {
    p = art_.MakeOverlay(s, step);
  } catch (const std::exception&) {
    return nullptr;
  }
  if (p.width() <= 1 && p.height() <= 1) {
    // This leaves an entry without a texture, which later lookups turn into null without painting
    // again.
    cache_[key].lastUsed = frame;  // remembered as "nothing to draw"
    return nullptr;
  }
  return Upload(key, p, 0, 0, frame);
}

void SpriteTextures::EndFrame(int64_t frame) {
  for (auto it = cache_.begin(); it != cache_.end();) {
    // An entry last used in frame 100 survives frame 700 and goes in frame 701.
    if (frame - it->second.lastUsed > 600)
      it = cache_.erase(it);
    else
      ++it;
  }
}

}  // namespace qm
