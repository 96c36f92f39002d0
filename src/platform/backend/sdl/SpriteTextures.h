// Textures of the sprites: their SVG drawings, or generated placeholder art for a name
// without one; each made when first drawn at a size and kept while it is in use. The
// drawings are parsed once per run.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/backend/sdl/PlaceholderArt.h"
#include "platform/backend/sdl/SdlHandles.h"
#include "platform/backend/sdl/SvgDrawing.h"

namespace qm {

class SpriteTextures {
 public:
  SpriteTextures(SDL_Renderer* renderer, FontLibrary* fonts);

  struct Entry {
    TexturePtr texture;
    int width = 0, height = 0;  // pixels
    int border = 0;             // nine-slice border, pixels (0: stretched whole)
    float borderUnits = 0;      // that border in canvas units
    bool opaque = false;        // no pixel lets anything through
    int64_t lastUsed = 0;
  };

  // The sprite's own drawing; null when it has none (or it cannot be read).
  const SvgDrawing* Drawing(const std::string& name);
  // A drawing without slices at about `width` x `height` pixels.
  const Entry* DrawingPicture(const std::string& name, float width, float height, int64_t frame);
  // A sliced drawing at about `pixelsPerUnit`.
  const Entry* DrawingFrame(const std::string& name, float pixelsPerUnit, int64_t frame);

  const ArtStyle& Style(const std::string& name);
  // A frame kind at about `pixelsPerUnit`.
  const Entry* Frame(const std::string& name, float pixelsPerUnit, int64_t frame);
  // An icon kind about `pixels` on a side.
  const Entry* Icon(const std::string& name, float pixels, int64_t frame);
  // A frame's pictogram or label, about `pixels` wide; null when it has none.
  const Entry* Overlay(const std::string& name, float pixels, int64_t frame);
  void EndFrame(int64_t frame);

  PlaceholderArt& art() { return art_; }
  size_t cachedCount() const { return cache_.size(); }

 private:
  template <class Make>
  const Entry* Get(const std::string& key, int64_t frame, Make make);
  const Entry* Upload(const std::string& key, const Painter& p, int border, float units, int64_t frame);

  SDL_Renderer* renderer_;
  PlaceholderArt art_;
  std::unordered_map<std::string, ArtStyle> styles_;
  std::unordered_map<std::string, std::unique_ptr<SvgDrawing>> drawings_;
  std::unordered_map<std::string, Entry> cache_;
};

}  // namespace qm
