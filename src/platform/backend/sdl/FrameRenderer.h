// Draws the interface items of a frame's draw list in order: images (SVG drawings,
// placeholder art or flat colour, tinted, filled, nine-sliced) and texts, each inside its
// clip rectangle.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/DrawList.h"
#include "platform/backend/sdl/CanvasViewport.h"
#include "platform/backend/sdl/FillGeometry.h"
#include "platform/backend/sdl/FontLibrary.h"
#include "platform/backend/sdl/OpenArea.h"
#include "platform/backend/sdl/SpriteTextures.h"
#include "platform/backend/sdl/TextRenderer.h"

namespace qm {

class FrameRenderer {
 public:
  FrameRenderer(SDL_Renderer* renderer, FontLibrary& fonts);

  // Draws into the current render target, which holds the canvas area of `view`; with `only`,
  // only the pixels in that box (the open area still counts every item).
  void Draw(const CanvasViewport& view, const DrawList& list, int64_t frame, const PixelBox* only = nullptr);
  // The pixels of the canvas area of `view` that an item may touch (a text with its laid-out
  // block).
  [[nodiscard]] PixelBox Bounds(const CanvasViewport& view, const DrawItem2D& item, int64_t frame);
  // Lets go of pictures that were not drawn for a while.
  void EndFrame(int64_t frame);
  // The part of the last drawn target that its opaque pictures left open.
  [[nodiscard]] const PixelBox& openArea() const { return open_; }

  SpriteTextures& sprites() { return sprites_; }
  TextRenderer& texts() { return texts_; }

 private:
  struct Clip {
    bool on = false;
    Rect rect;  // canvas units
  };
  // An object's rectangle on the target: local points to target pixels.
  struct Place {
    Mat4 m;
    Rect r;
    const CanvasViewport* view;
    Vec2 Pixel(float u, float v) const;  // u, v: 0..1 across the rectangle
    float pixelWidth() const;
    float pixelHeight() const;
  };

  void DrawImage(const DrawItem2D& item, const Place& at, const Clip& clip);
  // A sprite with an SVG drawing of its own.
  void DrawDrawing(const DrawItem2D& item, const Place& at, const Clip& clip, const SvgDrawing& d, SDL_Color c);
  // A picture over `area` of the rectangle, or the part of it that the image's fill shows.
  void Whole(const SpriteTextures::Entry& e, const DrawItem2D& item, const Place& at, Rect area, SDL_Color c);
  // A nine-sliced picture over `area`, filled as the image says.
  void Framed(const SpriteTextures::Entry& e, const DrawItem2D& item, const Place& at, const Clip& clip, Rect area,
              SDL_Color c);
  static FillShape FillOf(const ImageLook& img);
  void DrawText(const DrawItem2D& item, const Place& at);
  // The texture of a text and where it stands in the item's local units; null: nothing to draw.
  const TextRenderer::Block* TextBlock(const DrawItem2D& item, Rect* block);
  // Two triangles over the part (u0, v0)-(u1, v1) of the rectangle, the whole texture on it.
  // `opaque`: the texture lets nothing through (no texture is a flat colour).
  void Quad(SDL_Texture* tex, const Place& at, Rect uv, SDL_Color c, bool opaque = false);
  void NineSlice(const SpriteTextures::Entry& e, const Place& at, Rect uv, SDL_Color c);
  void Triangles(SDL_Texture* tex, const Place& at, Rect uv, const std::vector<Vec2>& points, SDL_Color c);
  bool Upright(const Place& at, Rect uv, SDL_FRect& out) const;
  void Copy(SDL_Texture* tex, const SDL_Rect* src, const SDL_FRect& dst, SDL_Color c, bool opaque = false);
  bool SetClip(const Clip& clip);
  void Flush(SDL_Texture* tex);
  // Whether pixels from x0, y0 to x1, y1 may land inside the box drawn in.
  [[nodiscard]] bool Reaches(float x0, float y0, float x1, float y1) const;

  SDL_Renderer* renderer_;
  const CanvasViewport* view_ = nullptr;
  int64_t frame_ = 0;
  SpriteTextures sprites_;
  TextRenderer texts_;
  std::vector<SDL_Vertex> verts_;
  bool clipped_ = false;
  SDL_Rect clip_{};  // while clipped_
  const PixelBox* only_ = nullptr;  // the box drawn in, while drawing a part
  bool shows_ = true;  // the current item's clip meets that box
  std::vector<PixelBox> covers_;  // the opaque pictures drawn
  PixelBox open_;
};

}  // namespace qm
