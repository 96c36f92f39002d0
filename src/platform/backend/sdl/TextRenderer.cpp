/*
 * Turns styled text into cached textures. TextRenderer::Get builds a key from what affects the
 * pixels; on a miss ComposeText parses the text into runs with pixel sizes, shrinking them to fit
 * if asked, and PaintText lays them out and draws them into a picture that is uploaded as the
 * texture. TextInk takes the same two steps at one pixel per unit and scans the result for visible
 * pixels. Get and EndFrame must be given the same frame counter, because entries age by the
 * difference.
 */
#include "platform/backend/sdl/TextRenderer.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace qm {

float FontMeasure::Width(const TextStyle& style, std::string_view text) {
  TTF_Font* f = fonts_.Get(style.bold, style.italic, style.size);
  // No font or no text measures zero, so it takes no width in the layout.
  if (!f || text.empty()) return 0;
  int w = 0, h = 0;
  if (TTF_SizeUTF8(f, std::string(text).c_str(), &w, &h) != 0) return 0;
  return static_cast<float>(w);
}

TextMeasure::VMetrics FontMeasure::Metrics(const TextStyle& style) {
  TTF_Font* f = fonts_.Get(style.bold, style.italic, style.size);
  // Without a font a line still advances by the style's size, all of it above the baseline.
  if (!f) return {static_cast<float>(style.size), 0, static_cast<float>(style.size)};
  // SDL_ttf gives the descent as a negative number, so the sign is turned.
  return {static_cast<float>(TTF_FontAscent(f)), static_cast<float>(-TTF_FontDescent(f)),
          static_cast<float>(TTF_FontLineSkip(f))};
}

Vec2 AnchorFactors(Align a) {
  // Anchors count in rows of three: 5 is column 2, row 1, which gives the factors 1 and 0.5.
  int i = static_cast<int>(a);
  return {static_cast<float>(i % 3) * 0.5f, static_cast<float>(i / 3) * 0.5f};
}

Painter PaintText(FontLibrary& fonts, const TextPicture& pic, TextBlock* layoutOut) {
  FontMeasure m(fonts);
  TextBlock block = LayoutText(pic.runs, pic.maxWidth, pic.lineSpacing, m);
  int w = static_cast<int>(std::ceil(block.width)), h = static_cast<int>(std::ceil(block.height));
  // Filled before the early return, so a caller can tell an empty layout from the 1x1 picture that
  // stands for it.
  if (layoutOut) *layoutOut = block;
  if (w <= 0 || h <= 0) return Painter(1, 1);
  Painter out(w, h);
  for (const LaidLine& line : block.lines) {
    // Shorter lines shift inside the block: 100 wide with a line of 40 and alignX 0.5 starts at
    // 30.
    float lx = (static_cast<float>(w) - line.width) * pic.alignX;
    for (const LaidSegment& seg : line.segments) {
      TTF_Font* f = fonts.Get(seg.style.bold, seg.style.italic, seg.style.size);
      if (!f) continue;
      SurfacePtr s(TTF_RenderUTF8_Blended(f, seg.text.c_str(), SDL_Color{255, 255, 255, 255}));
      if (!s) continue;
      // Draw reads whole 32-bit pixels and takes the row length in pixels, hence this format and
      // the pitch divided by 4.
      if (s->format->format != SDL_PIXELFORMAT_ARGB8888) {
        s.reset(SDL_ConvertSurfaceFormat(s.get(), SDL_PIXELFORMAT_ARGB8888, 0));
        if (!s) continue;
      }
      // Puts mixed sizes on one baseline: with a line ascent of 20 and a font ascent of 14, the
      // segment starts 6 pixels below the line's top.
      float y = line.top + line.ascent - static_cast<float>(TTF_FontAscent(f));
      Color c = seg.style.hasColor ? seg.style.color : pic.baseColor;
      SDL_LockSurface(s.get());
      out.Draw(static_cast<const uint32_t*>(s->pixels), s->w, s->h, s->pitch / 4, static_cast<int>(std::lround(lx + seg.x)),
               static_cast<int>(std::lround(y)), c);
      SDL_UnlockSurface(s.get());
    }
  }
  return out;
}

namespace {

TextStyle BaseStyle(const TextLook& text) {
  TextStyle base;
  base.bold = FontLibrary::IsBoldName(text.font.name) || text.fontStyle == FontStyle::Bold ||
              text.fontStyle == FontStyle::BoldAndItalic;
  base.italic = text.fontStyle == FontStyle::Italic || text.fontStyle == FontStyle::BoldAndItalic;
  return base;
}

bool HasColourTags(const std::vector<TextRun>& runs) {
  return std::any_of(runs.begin(), runs.end(), [](const TextRun& r) { return r.style.hasColor; });
}

}  // namespace

std::optional<TextPicture> ComposeText(FontLibrary& fonts, const TextLook& text, Color color, Vec2 box,
                                       float pixelsPerUnit) {
  if (text.text.empty() || text.fontSize <= 0 || pixelsPerUnit <= 0) return std::nullopt;
  if (static_cast<float>(text.fontSize) * pixelsPerUnit < 2) return std::nullopt;  // too small to read
  std::vector<TextRun> runs = ParseRichText(text.text, text.richText, BaseStyle(text));
  const bool baked = HasColourTags(runs);
  const bool wrap = text.wrap && box.x > 0;
  auto picture = [&](float unitSize) {
    TextPicture pic;
    pic.runs = runs;
    // Sizes set on single runs shrink along with the text: at font size 20 tried at 10, a run of
    // 30 becomes 15 units, or 30 pixels at 2 pixels per unit.
    float ratio = unitSize / static_cast<float>(text.fontSize);
    for (TextRun& r : pic.runs) {
      float units = r.style.size > 0 ? static_cast<float>(r.style.size) * ratio : unitSize;
      r.style.size = std::max(1, static_cast<int>(std::lround(units * pixelsPerUnit)));
    }
    pic.maxWidth = wrap ? box.x * pixelsPerUnit : 0;
    pic.lineSpacing = text.lineSpacing > 0 ? text.lineSpacing : 1;
    pic.alignX = AnchorFactors(text.alignment).x;
    // One coloured run means the texture cannot be tinted as a whole, so the text's colour is
    // painted into the other runs. Otherwise the letters stay white and one texture serves every
    // colour.
    pic.baseColor = baked ? Color(color.r, color.g, color.b, 1) : Color::white();
    return pic;
  };
  float size = static_cast<float>(text.fontSize);
  if (text.shrinkToFit) {
    FontMeasure m(fonts);
    auto fits = [&](float s) {
      TextPicture pic = picture(s);
      TextBlock b = LayoutText(pic.runs, pic.maxWidth, pic.lineSpacing, m);
      // Half a pixel of slack absorbs rounding. Wrapped text is judged by height alone, since its
      // lines already break at the box width.
      return b.height <= box.y * pixelsPerUnit + 0.5f && (wrap || b.width <= box.x * pixelsPerUnit + 0.5f);
    };
    int lo = std::max(1, std::min(text.shrinkToFitMin, text.fontSize)), hi = text.fontSize;
    if (!fits(static_cast<float>(hi))) {
      hi = std::max(lo, hi - 1);
      while (lo < hi) {  // the largest size that fits, or the smallest allowed
        // Rounds up so that the range shrinks each time: with lo 10 and hi 11, rounding down would
        // try 10, set lo to 10 again and never end.
        int mid = (lo + hi + 1) / 2;
        if (fits(static_cast<float>(mid)))
          lo = mid;
        else
          hi = mid - 1;
      }
      size = static_cast<float>(lo);
    }
  }
  return picture(size);
}

Rect PlaceTextBlock(const Rect& r, Vec2 size, Align alignment) {
  Vec2 f = AnchorFactors(alignment);
  float x0 = r.x + (r.width - size.x) * f.x;
  // Rect's y grows upwards while the factor counts from the top: in a rectangle from 0 to 100, a
  // centred block 40 high has its top at 70 and its y at 30.
  float top = r.yMax() - (r.height - size.y) * f.y;
  return Rect(x0, top - size.y, size.x, size.y);
}

std::optional<Rect> TextInk(FontLibrary& fonts, const TextLook& text, const Rect& r) {
  std::optional<TextPicture> pic = ComposeText(fonts, text, Color::white(), {r.width, r.height}, 1);
  if (!pic || r.width == 0 || r.height == 0) return std::nullopt;
  TextBlock layout;
  Painter p = PaintText(fonts, *pic, &layout);
  if (layout.width <= 0 || layout.height <= 0) return std::nullopt;
  // Starts inside out; x1 stays -1 when no pixel counts.
  int x0 = p.width(), y0 = p.height(), x1 = -1, y1 = -1;
  // Alpha sits in the top byte. Pixels below 96 of 255 are ignored, so faint edges do not widen
  // the result.
  for (int y = 0; y < p.height(); ++y)
    for (int x = 0; x < p.width(); ++x)
      if ((p.At(x, y) >> 24) >= 96) {
        x0 = std::min(x0, x);
        x1 = std::max(x1, x);
        y0 = std::min(y0, y);
        y1 = std::max(y1, y);
      }
  if (x1 < 0) return std::nullopt;
  Rect block = PlaceTextBlock(r, {static_cast<float>(p.width()), static_cast<float>(p.height())}, text.alignment);
  // Picture rows run down from the block's top.
  return Rect(block.x + static_cast<float>(x0), block.yMax() - static_cast<float>(y1 + 1), static_cast<float>(x1 + 1 - x0),
              static_cast<float>(y1 + 1 - y0));
}

TextRenderer::TextRenderer(SDL_Renderer* renderer, FontLibrary& fonts) : renderer_(renderer), fonts_(fonts) {}

const TextRenderer::Block* TextRenderer::Get(const TextLook& text, Color color, Vec2 box, float pixelsPerUnit, int64_t frame) {
  if (text.text.empty() || text.fontSize <= 0 || pixelsPerUnit <= 0) return nullptr;
  if (static_cast<float>(text.fontSize) * pixelsPerUnit < 2) return nullptr;  // too small to read
  const TextStyle base = BaseStyle(text);
  const bool baked = HasColourTags(ParseRichText(text.text, text.richText, base));
  const bool wrap = text.wrap && box.x > 0;

  std::ostringstream key;
  key << text.text << '\x1f' << base.bold << base.italic << text.richText << wrap << text.shrinkToFit << '|'
      << text.fontSize << '|' << text.shrinkToFitMin << '|' << std::lround(pixelsPerUnit * 1000) << '|'
      << text.lineSpacing << '|' << AnchorFactors(text.alignment).x;
  // The box counts only where it changes the layout, in half-pixel steps, so unwrapped text keeps
  // its texture while its box is resized.
  if (wrap || text.shrinkToFit) key << '|' << std::lround(box.x * pixelsPerUnit * 2);
  if (text.shrinkToFit) key << '|' << std::lround(box.y * pixelsPerUnit * 2);
  if (baked) key << '|' << color.r << ',' << color.g << ',' << color.b;
  std::string k = key.str();
  // An entry without a texture records that there was nothing to show, which saves laying the text
  // out again.
  if (auto it = cache_.find(k); it != cache_.end()) {
    it->second.lastUsed = frame;
    return it->second.texture ? &it->second : nullptr;
  }

  std::optional<TextPicture> pic = ComposeText(fonts_, text, color, box, pixelsPerUnit);
  TextBlock layout;
  Painter p = pic ? PaintText(fonts_, *pic, &layout) : Painter(1, 1);
  // References into the map survive its growth, so the returned pointer holds until EndFrame
  // erases the entry.
  Block& b = cache_[k];
  b.lastUsed = frame;
  b.pixelsPerUnit = pixelsPerUnit;
  b.tint = !baked;
  if (layout.width <= 0 || layout.height <= 0) return nullptr;
  b.texture.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, p.width(), p.height()));
  if (!b.texture) return nullptr;
  SDL_UpdateTexture(b.texture.get(), nullptr, p.pixels().data(), p.width() * 4);
  SDL_SetTextureBlendMode(b.texture.get(), SDL_BLENDMODE_BLEND);
  b.width = p.width();
  b.height = p.height();
  return &b;
}

void TextRenderer::EndFrame(int64_t frame) {
  for (auto it = cache_.begin(); it != cache_.end();) {
    // An entry last used at frame 100 is kept at 220 and dropped at 221.
    if (frame - it->second.lastUsed > 120)
      it = cache_.erase(it);
    else
      ++it;
  }
  fonts_.Trim();
}

}  // namespace qm
