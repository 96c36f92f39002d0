/*
 * Draws a frame's interface items in list order through SDL. For each item the clip is set first,
 * then its picture or text is fetched from a cache at a fitting pixel density and sent out either
 * as a rectangle copy or as textured triangles. The current view, frame number, clip and optional
 * part to draw are kept as members that these steps read, so drawing helpers depend on the entry
 * points having set them. Rectangles that hide everything beneath are collected on the way, and
 * the area they leave open is worked out at the end.
 */
#include "platform/backend/sdl/FrameRenderer.h"

#include <algorithm>
#include <cmath>

#include "platform/backend/sdl/FrameDamage.h"

namespace qm {

namespace {
Uint8 Byte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

// The centred part of `area` whose pixel aspect (width / height) is `aspect`, given the
// pixel aspect `rectAspect` of the whole rectangle.
Rect Fit(Rect area, float aspect, float rectAspect) {
  if (aspect <= 0 || rectAspect <= 0) return area;
  // A rectangle twice as wide as high (rectAspect 2) given a square picture keeps its height and
  // half its width: {0.25, 0, 0.5, 1}.
  float areaAspect = rectAspect * area.width / area.height;
  float w = area.width, h = area.height;
  if (aspect > areaAspect)
    h = area.height * areaAspect / aspect;
  else
    w = area.width * aspect / areaAspect;
  return {area.x + (area.width - w) / 2, area.y + (area.height - h) / 2, w, h};
}

Rect Intersect(const Rect& a, const Rect& b) {
  // Rectangles that do not meet give a zero size, which SetClip turns into nothing to draw.
  float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.yMin(), b.yMin());
  float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// Quarter-octave steps of an object's scale, so that a scale animation makes few text textures.
float ScaleStep(float s) {
  if (s <= 0) return 0;
  if (std::fabs(s - 1) < 0.02f) return 1;
  // Rounds to powers of 2^(1/4): a scale of 1.1 has log2 0.1375, times 4 is 0.55, rounds to 1 and
  // gives about 1.19.
  return std::exp2(std::round(std::log2(s) * 4) / 4);
}
}  // namespace

// u and v are fractions of the item's rectangle, with v up; the result counts pixels from the
// canvas area's upper left corner with y down.
Vec2 FrameRenderer::Place::Pixel(float u, float v) const {
  Vec3 w = m.ApplyToPoint({r.x + u * r.width, r.y + v * r.height, 0});
  return view->ToAreaPixels({w.x, w.y});
}
// Measured as edge lengths after the matrix, so scale counts and rotation does not shorten them.
float FrameRenderer::Place::pixelWidth() const { return (Pixel(1, 0) - Pixel(0, 0)).magnitude(); }
float FrameRenderer::Place::pixelHeight() const { return (Pixel(0, 1) - Pixel(0, 0)).magnitude(); }

FrameRenderer::FrameRenderer(SDL_Renderer* renderer, FontLibrary& fonts)
    : renderer_(renderer), sprites_(renderer, &fonts), texts_(renderer, fonts) {}

// Compares with a pixel to spare on every side, so a shape touching the box's edge is still sent
// and the SDL clip does the exact cut.
bool FrameRenderer::Reaches(float x0, float y0, float x1, float y1) const {
  if (!shows_) return false;
  if (!only_) return true;
  // Written so that a value that is not a number draws, as in a whole frame.
  const PixelBox& b = *only_;
  return !(x0 >= static_cast<float>(b.x1 + 1) || x1 <= static_cast<float>(b.x0 - 1) ||
           y0 >= static_cast<float>(b.y1 + 1) || y1 <= static_cast<float>(b.y0 - 1));
}

void FrameRenderer::Flush(SDL_Texture* tex) {
  if (verts_.empty()) return;
  float x0 = verts_[0].position.x, y0 = verts_[0].position.y, x1 = x0, y1 = y0;
  bool odd = false;  // a coordinate that is not a number
  for (const SDL_Vertex& v : verts_) {
    // std::min and std::max can lose a NaN, so the bounds would not reveal it; such a shape skips
    // the bounds test.
    odd = odd || std::isnan(v.position.x) || std::isnan(v.position.y);
    x0 = std::min(x0, v.position.x);
    y0 = std::min(y0, v.position.y);
    x1 = std::max(x1, v.position.x);
    y1 = std::max(y1, v.position.y);
  }
  if (odd ? shows_ : Reaches(x0, y0, x1, y1))
    SDL_RenderGeometry(renderer_, tex, verts_.data(), static_cast<int>(verts_.size()), nullptr, 0);
  // Cleared even when nothing was sent, or these triangles would go out with the next shape's
  // texture.
  verts_.clear();
}

// Upright, unflipped rectangles are copied rather than rasterised as triangles: the same
// picture, much faster with the software renderer.
bool FrameRenderer::Upright(const Place& at, Rect uv, SDL_FRect& out) const {
  Vec2 a = at.Pixel(uv.x, uv.y), b = at.Pixel(uv.xMax(), uv.yMax());
  Vec2 c = at.Pixel(uv.xMax(), uv.y), d = at.Pixel(uv.x, uv.yMax());
  // The opposite corners must line up, which rules out rotation and skew, and b must lie right of
  // and above a, which rules out flips and empty rectangles. Pixel y runs down, so above means
  // smaller.
  if (std::fabs(a.y - c.y) > 0.01f || std::fabs(a.x - d.x) > 0.01f || b.x <= a.x || b.y >= a.y) return false;
  out = {a.x, b.y, b.x - a.x, a.y - b.y};
  return true;
}

void FrameRenderer::Copy(SDL_Texture* tex, const SDL_Rect* src, const SDL_FRect& dst, SDL_Color c, bool opaque) {
  // What lets nothing through replaces the pixels under it: the same picture as blending
  // it, without reading them.
  const bool covers = c.a == 255 && (opaque || !tex);
  // Rounded inwards: a rectangle from 10.4 to 15.6 counts pixels 11 to 14, leaving out the partly
  // covered 10 and 15.
  if (covers) {
    // The pixels whose centres it covers for sure.
    PixelBox b{static_cast<int>(std::ceil(dst.x)), static_cast<int>(std::ceil(dst.y)),
               static_cast<int>(std::floor(dst.x + dst.w)), static_cast<int>(std::floor(dst.y + dst.h))};
    // Pixels outside the item's clip are not drawn and so hide nothing.
    if (clipped_)
      b = {std::max(b.x0, clip_.x), std::max(b.y0, clip_.y), std::min(b.x1, clip_.x + clip_.w),
           std::min(b.y1, clip_.y + clip_.h)};
    if (!b.empty()) covers_.push_back(b);
  }
  // Tested only after the cover is recorded, so covers_ describes the full frame even when just a
  // part is drawn.
  if (!Reaches(dst.x, dst.y, dst.x + dst.w, dst.y + dst.h)) return;
  if (!tex) {
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    if (covers) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_RenderFillRectF(renderer_, &dst);
    if (covers) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    return;
  }
  // Both mods stay on a texture between draws, and cached textures are shared by items of
  // different colours, so they are set every time.
  SDL_SetTextureColorMod(tex, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(tex, c.a);
  if (covers) SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_NONE);
  SDL_RenderCopyF(renderer_, tex, src, &dst);
  // Blending is put back at once because the same texture may next be drawn half transparent.
  if (covers) SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
}

void FrameRenderer::Quad(SDL_Texture* tex, const Place& at, Rect uv, SDL_Color c, bool opaque) {
  if (SDL_FRect dst; Upright(at, uv, dst)) return Copy(tex, nullptr, dst, c, opaque);
  auto vtx = [&](float u, float v, float tu, float tv) {
    Vec2 p = at.Pixel(uv.x + u * uv.width, uv.y + v * uv.height);
    verts_.push_back({{p.x, p.y}, c, {tu, tv}});
  };
  // Texture rows run downwards while v runs up, so the lower left corner takes texture row 1.
  vtx(0, 0, 0, 1);
  vtx(1, 0, 1, 1);
  vtx(1, 1, 1, 0);
  vtx(0, 0, 0, 1);
  vtx(1, 1, 1, 0);
  vtx(0, 1, 0, 0);
  Flush(tex);
}

void FrameRenderer::Triangles(SDL_Texture* tex, const Place& at, Rect uv, const std::vector<Vec2>& points, SDL_Color c) {
  for (const Vec2& q : points) {
    Vec2 p = at.Pixel(uv.x + q.x * uv.width, uv.y + q.y * uv.height);
    // Each point is its own texture coordinate, so a partial fill shows a cut picture, not a
    // squeezed one.
    verts_.push_back({{p.x, p.y}, c, {q.x, 1 - q.y}});
  }
  Flush(tex);
}

void FrameRenderer::NineSlice(const SpriteTextures::Entry& e, const Place& at, Rect uv, SDL_Color c) {
  // Sizes in the item's own units, as borderUnits is; zero would divide by zero below.
  float aw = std::fabs(uv.width * at.r.width), ah = std::fabs(uv.height * at.r.height);
  if (aw <= 0 || ah <= 0) return;
  // Each border takes at most half the side: with 20 units of border on a side of 30 it shrinks to
  // 15, so opposite corners meet instead of overlapping.
  float fx = std::min(e.borderUnits, aw / 2) / aw * uv.width;
  float fy = std::min(e.borderUnits, ah / 2) / ah * uv.height;
  const float xs[4] = {uv.x, uv.x + fx, uv.xMax() - fx, uv.xMax()};
  const float ys[4] = {uv.y, uv.y + fy, uv.yMax() - fy, uv.yMax()};
  float bu = static_cast<float>(e.border) / static_cast<float>(e.width);
  float bv = static_cast<float>(e.border) / static_cast<float>(e.height);
  const float tus[4] = {0, bu, 1 - bu, 1};
  const float tvs[4] = {1, 1 - bv, bv, 0};  // texture rows run downwards
  Vec2 pts[4][4];
  for (int j = 0; j < 4; ++j)
    for (int i = 0; i < 4; ++i) pts[j][i] = at.Pixel(xs[i], ys[j]);
  if (SDL_FRect whole; Upright(at, uv, whole)) {
    const int tx[4] = {0, e.border, e.width - e.border, e.width};
    const int ty[4] = {e.height, e.height - e.border, e.border, 0};  // rows of ys, bottom first
    // Whole-pixel edges shared by neighbouring pieces, so no renderer leaves a seam between them.
    int px[4], py[4];
    // One row and one column of points are enough, since an upright rectangle has the same x down
    // each column and the same y along each row.
    for (int i = 0; i < 4; ++i) px[i] = static_cast<int>(std::lround(pts[0][i].x));
    for (int j = 0; j < 4; ++j) py[j] = static_cast<int>(std::lround(pts[j][0].y));
    for (int j = 0; j < 3; ++j)
      for (int i = 0; i < 3; ++i) {
        // Row j + 1 is the upper edge of the piece, so it gives the top of both source and target.
        SDL_Rect src{tx[i], ty[j + 1], tx[i + 1] - tx[i], ty[j] - ty[j + 1]};
        SDL_FRect dst{static_cast<float>(px[i]), static_cast<float>(py[j + 1]), static_cast<float>(px[i + 1] - px[i]),
                      static_cast<float>(py[j] - py[j + 1])};
        // Pieces without area are left out, as happens to the middle when the borders meet.
        if (src.w > 0 && src.h > 0 && dst.w > 0 && dst.h > 0) Copy(e.texture.get(), &src, dst, c);
      }
    return;
  }
  // Rotated or flipped frames go out as 18 triangles in a single call, with shared corner
  // positions.
  auto vtx = [&](int i, int j) { verts_.push_back({{pts[j][i].x, pts[j][i].y}, c, {tus[i], tvs[j]}}); };
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i) {
      vtx(i, j);
      vtx(i + 1, j);
      vtx(i + 1, j + 1);
      vtx(i, j);
      vtx(i + 1, j + 1);
      vtx(i, j + 1);
    }
  Flush(e.texture.get());
}

// Returns false only when the clip itself is empty. A clip that merely misses the part being drawn
// returns true with shows_ false: nothing reaches SDL, yet the item still runs so that its covers
// are recorded.
bool FrameRenderer::SetClip(const Clip& clip) {
  clipped_ = false;
  shows_ = true;
  // Drawing a part: the SDL clip is the item's clip cut to the box drawn in.
  auto cut = [&](const SDL_Rect* r) {
    if (!only_) {
      SDL_RenderSetClipRect(renderer_, r);
      return;
    }
    SDL_Rect box{only_->x0, only_->y0, only_->width(), only_->height()};
    if (r && !SDL_IntersectRect(r, &box, &box)) {
      // The SDL clip still holds its earlier value here, so shows_ must hold back every draw until
      // the next SetClip.
      shows_ = false;
      return;
    }
    SDL_RenderSetClipRect(renderer_, &box);
  };
  if (!clip.on) {
    cut(nullptr);
    return true;
  }
  // Canvas y runs up, so the clip's yMax is its upper pixel edge.
  Vec2 tl = view_->ToAreaPixels({clip.rect.xMin(), clip.rect.yMax()});
  Vec2 br = view_->ToAreaPixels({clip.rect.xMax(), clip.rect.yMin()});
  // Rounded outwards to whole pixels: 10.3 to 20.1 becomes 10 to 21. ItemPixels rounds the same
  // way, so the boxes to redraw agree with what is cut.
  int x0 = static_cast<int>(std::floor(tl.x)), y0 = static_cast<int>(std::floor(tl.y));
  int x1 = static_cast<int>(std::ceil(br.x)), y1 = static_cast<int>(std::ceil(br.y));
  if (x1 <= x0 || y1 <= y0 || clip.rect.width <= 0 || clip.rect.height <= 0) return false;
  SDL_Rect r{x0, y0, x1 - x0, y1 - y0};
  cut(&r);
  clipped_ = true;
  // Holds the item's own clip, not the cut with the part drawn, since Copy uses it for covers.
  clip_ = r;
  return true;
}

// Picks one of four ways by the sprite: no sprite is a flat colour, a vector drawing goes to
// DrawDrawing, a style that is not a frame is a square icon, and a frame is drawn with an overlay
// on top where its style has one.
void FrameRenderer::DrawImage(const DrawItem2D& item, const Place& at, const Clip& clip) {
  const ImageLook& img = item.image;
  const Rect& r = at.r;
  if (r.width <= 0 || r.height <= 0) return;
  SDL_Color c{Byte(item.color.r), Byte(item.color.g), Byte(item.color.b), Byte(item.alpha)};
  Rect area(0, 0, 1, 1);
  if (!img.sprite.valid()) {  // a flat colour
    if (img.type == ImageLook::Type::Filled)
      Triangles(nullptr, at, area, FillOf(img).points, c);
    else
      Quad(nullptr, at, area, c);
    return;
  }
  const std::string& name = img.sprite.name;
  float pw = at.pixelWidth(), ph = at.pixelHeight();
  // Too small to show; leaving here also keeps pw / ph from dividing by zero.
  if (pw < 0.5f || ph < 0.5f) return;
  if (const SvgDrawing* d = sprites_.Drawing(name)) return DrawDrawing(item, at, clip, *d, c);
  const ArtStyle& style = sprites_.Style(name);
  float rectAspect = pw / ph;
  if (!PlaceholderArt::IsFrame(style.kind)) {
    area = Fit(area, 1, rectAspect);
    // The fitted square's side equals the shorter side of the rectangle, so the icon is asked for
    // at that size.
    const SpriteTextures::Entry* e = sprites_.Icon(name, std::min(pw, ph), frame_);
    if (e) Whole(*e, item, at, area, c);
    return;
  }
  if (img.preserveAspect && img.sprite.size.x > 0 && img.sprite.size.y > 0)
    area = Fit(area, img.sprite.size.x / img.sprite.size.y, rectAspect);
  // The denser axis decides, so the frame's texture is not too coarse along either.
  float ppu = std::max(pw / r.width, ph / r.height);
  const SpriteTextures::Entry* e = sprites_.Frame(name, ppu, frame_);
  if (!e) return;
  Framed(*e, item, at, clip, area, c);
  if (img.type == ImageLook::Type::Filled || !PlaceholderArt::HasOverlay(style)) return;
  float boxW = pw * area.width, boxH = ph * area.height;
  bool label = style.glyph == Glyph::None;
  // Without a glyph the overlay may take 86% of the width and 80% of the height; a glyph gets a
  // square of 62% of the shorter side.
  float wantW = label ? boxW * 0.86f : std::min(boxW, boxH) * 0.62f;
  const SpriteTextures::Entry* o = sprites_.Overlay(name, wantW, frame_);
  if (!o) return;
  float limitW = label ? boxW * 0.86f : wantW, limitH = label ? boxH * 0.8f : wantW;
  // Fits the overlay by width first, then by height. In a 200 x 50 box without a glyph the limits
  // are 172 x 40; an overlay of aspect 3 would be 57 high, so it becomes 120 x 40.
  float oa = static_cast<float>(o->width) / static_cast<float>(o->height);
  float w = limitW, h = limitW / oa;
  if (h > limitH) {
    h = limitH;
    w = limitH * oa;
  }
  // Turns the pixel size back into fractions of the item's rectangle, centred in the area.
  Rect box(area.x + area.width * (1 - w / boxW) / 2, area.y + area.height * (1 - h / boxH) / 2, area.width * w / boxW,
           area.height * h / boxH);
  Quad(o->texture.get(), at, box, c);
}

FillShape FrameRenderer::FillOf(const ImageLook& img) {
  return MakeFillShape(img.fillMethod, img.fillOrigin, img.fillClockwise, img.fillAmount);
}

// Only the unfilled case passes on that the texture is opaque; a filled picture goes out as
// triangles and records no cover.
void FrameRenderer::Whole(const SpriteTextures::Entry& e, const DrawItem2D& item, const Place& at, Rect area, SDL_Color c) {
  if (item.image.type == ImageLook::Type::Filled)
    Triangles(e.texture.get(), at, area, FillOf(item.image).points, c);
  else
    Quad(e.texture.get(), at, area, c, e.opaque);
}

// An unfilled frame is sliced or stretched. A filled one with borders is sliced at full size under
// a narrower clip when the fill is straight and the item not rotated, because a clip is an upright
// rectangle; otherwise the fill's triangles cut the texture.
void FrameRenderer::Framed(const SpriteTextures::Entry& e, const DrawItem2D& item, const Place& at, const Clip& clip,
                           Rect area, SDL_Color c) {
  const ImageLook& img = item.image;
  const Rect& r = at.r;
  if (img.type != ImageLook::Type::Filled) {
    if (e.border > 0)
      NineSlice(e, at, area, c);
    else
      Quad(e.texture.get(), at, area, c);
    return;
  }
  FillShape s = FillOf(img);
  if (s.points.empty()) return;
  bool straight = img.fillMethod == ImageLook::FillMethod::Horizontal || img.fillMethod == ImageLook::FillMethod::Vertical;
  Vec2 p00 = at.Pixel(0, 0), p10 = at.Pixel(1, 0), p01 = at.Pixel(0, 1);
  bool axisAligned = std::fabs(p00.y - p10.y) < 0.01f && std::fabs(p00.x - p01.x) < 0.01f;
  if (!straight || !axisAligned || e.border <= 0) return Triangles(e.texture.get(), at, area, s.points, c);
  // The frame is cut, not squeezed: drawn whole inside a clip around the filled part.
  float u0 = 1, v0 = 1, u1 = 0, v1 = 0;
  for (const Vec2& q : s.points) {
    u0 = std::min(u0, q.x);
    v0 = std::min(v0, q.y);
    u1 = std::max(u1, q.x);
    v1 = std::max(v1, q.y);
  }
  // Clips are in canvas units, so the matrix is applied without going on to pixels. A bar 200 wide
  // at x 100, filled to 0.25 from the left, gives a part from 100 to 150.
  Vec3 a = at.m.ApplyToPoint({r.x + (area.x + u0 * area.width) * r.width, r.y + (area.y + v0 * area.height) * r.height, 0});
  Vec3 b = at.m.ApplyToPoint({r.x + (area.x + u1 * area.width) * r.width, r.y + (area.y + v1 * area.height) * r.height, 0});
  // Ordered by min and fabs because a mirrored item swaps the two corners.
  Rect part(std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y));
  Clip cut{true, clip.on ? Intersect(clip.rect, part) : part};
  if (SetClip(cut)) NineSlice(e, at, area, c);
  // Brings back the item's own clip, along with the clipped_ and shows_ state that the narrower
  // one replaced.
  SetClip(clip);
}

void FrameRenderer::DrawDrawing(const DrawItem2D& item, const Place& at, const Clip& clip, const SvgDrawing& d,
                                SDL_Color c) {
  const ImageLook& img = item.image;
  const std::string& name = img.sprite.name;
  float pw = at.pixelWidth(), ph = at.pixelHeight();
  Rect area(0, 0, 1, 1);
  if (img.preserveAspect) area = Fit(area, d.size().x / d.size().y, pw / ph);
  // Made at the size the object has at its own scale 1 (or larger while it is scaled up),
  // so that a scale animation draws one picture scaled instead of a picture per frame.
  float sx = std::fabs(item.scale.x), sy = std::fabs(item.scale.y);
  // Takes the current scale out of the pixel size and puts the stepped one in, never below 1. At
  // 0.5 the factor is 2, which asks for the full size; at 1.1 it is 1.19 / 1.1, about 1.08. A
  // scale of zero keeps factor 1 to avoid the division.
  float kx = sx > 0 ? std::max(1.0f, ScaleStep(sx)) / sx : 1, ky = sy > 0 ? std::max(1.0f, ScaleStep(sy)) / sy : 1;
  // A drawing with a slice is a stretchable frame and needs one density for both axes; others are
  // made at their exact width and height.
  if (d.slice() > 0) {
    float ppu = std::max(pw * kx / at.r.width, ph * ky / at.r.height);
    if (const SpriteTextures::Entry* e = sprites_.DrawingFrame(name, ppu, frame_)) Framed(*e, item, at, clip, area, c);
    return;
  }
  if (const SpriteTextures::Entry* e = sprites_.DrawingPicture(name, pw * area.width * kx, ph * area.height * ky, frame_))
    Whole(*e, item, at, area, c);
}

// Finds the text's texture and where it lies in the item's units. Bounds and DrawText both go
// through here, so the pixels reported for a text come from the same layout as the pixels drawn.
const TextRenderer::Block* FrameRenderer::TextBlock(const DrawItem2D& item, Rect* block) {
  const Rect& r = item.rect;
  Vec3 ls = item.scale;
  float scale = ScaleStep(std::max(std::fabs(ls.x), std::fabs(ls.y)));
  // Texture pixels per unit of the item, using the stepped scale; dividing the block's size by it
  // gives units again.
  float ppu = view_->scale * scale;
  if (ppu <= 0) return nullptr;
  const TextRenderer::Block* b = texts_.Get(item.text, item.color, {r.width, r.height}, ppu, frame_);
  // DrawText divides by the rectangle's size, so a rectangle without width or height yields no
  // block.
  if (!b || r.width == 0 || r.height == 0) return nullptr;
  *block = PlaceTextBlock(r, {static_cast<float>(b->width) / ppu, static_cast<float>(b->height) / ppu},
                          item.text.alignment);
  return b;
}

PixelBox FrameRenderer::Bounds(const CanvasViewport& view, const DrawItem2D& item, int64_t frame) {
  // Set here because TextBlock reads both and Bounds may run before any Draw.
  view_ = &view;
  frame_ = frame;
  Rect drawn = item.rect, block;
  if (item.kind == DrawItem2D::Kind::Text && TextBlock(item, &block)) {
    // Text can run past its rectangle, so the box must hold both, or overflowing letters would be
    // missed when the text changes.
    const float x0 = std::min(drawn.xMin(), block.xMin()), y0 = std::min(drawn.yMin(), block.yMin());
    drawn = {x0, y0, std::max(drawn.xMax(), block.xMax()) - x0, std::max(drawn.yMax(), block.yMax()) - y0};
  }
  return ItemPixels(item, drawn, view);
}

void FrameRenderer::DrawText(const DrawItem2D& item, const Place& at) {
  const Rect& r = at.r;
  Rect block;
  const TextRenderer::Block* b = TextBlock(item, &block);
  if (!b) return;
  // The block as fractions of the rectangle, which may leave 0..1: a block 120 wide starting 10
  // left of a rectangle 100 wide gives x -0.1 and width 1.2.
  Rect uv((block.x - r.x) / r.width, (block.y - r.y) / r.height, block.width / r.width, block.height / r.height);
  // A tinted block takes the item's colour now; any other keeps the colours in its texture, so
  // white leaves them alone and only alpha applies.
  SDL_Color c = b->tint ? SDL_Color{Byte(item.color.r), Byte(item.color.g), Byte(item.color.b), Byte(item.alpha)}
                        : SDL_Color{255, 255, 255, Byte(item.alpha)};
  Quad(b->texture.get(), at, uv, c);
}

// Draws the list, or with `only` just the part inside that box. Every item is still visited in
// that case, because the open area at the end depends on the covers of the whole frame.
void FrameRenderer::Draw(const CanvasViewport& view, const DrawList& list, int64_t frame, const PixelBox* only) {
  view_ = &view;
  frame_ = frame;
  only_ = only;
  covers_.clear();
  // Starts from no clip, as the renderer may still hold one set elsewhere.
  SDL_RenderSetClipRect(renderer_, nullptr);
  for (const DrawItem2D& item : list.items2d) {
    Clip clip{item.clipped, item.clip};
    if (!SetClip(clip)) continue;
    Place at{item.matrix, item.rect, &view};
    if (item.kind == DrawItem2D::Kind::Image)
      DrawImage(item, at, clip);
    else
      DrawText(item, at);
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
  clipped_ = false;
  // The box belongs to the caller, so the pointer must not outlast the call.
  only_ = nullptr;
  shows_ = true;
  open_ = OpenArea(view.width, view.height, covers_);
}

void FrameRenderer::EndFrame(int64_t frame) {
  sprites_.EndFrame(frame);
  texts_.EndFrame(frame);
}

}  // namespace qm
