// Interface texts as textures: rich-text runs laid out in the text's rectangle with the
// system fonts, one texture per distinct text, kept while it is drawn.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/UiLook.h"
#include "platform/core/Math.h"
#include "platform/backend/sdl/FontLibrary.h"
#include "platform/backend/sdl/Painter.h"
#include "platform/backend/sdl/SdlHandles.h"
#include "platform/backend/sdl/TextLayout.h"

namespace qm {

// TextMeasure over the font library.
class FontMeasure : public TextMeasure {
 public:
  explicit FontMeasure(FontLibrary& fonts) : fonts_(fonts) {}
  float Width(const TextStyle& style, std::string_view text) override;
  VMetrics Metrics(const TextStyle& style) override;

 private:
  FontLibrary& fonts_;
};

// What to lay out: runs with pixel sizes, the wrap width (<= 0: none) and line spacing.
struct TextPicture {
  std::vector<TextRun> runs;
  float maxWidth = 0;
  float lineSpacing = 1;
  float alignX = 0.5f;  // 0 left, 0.5 centre, 1 right, for lines of the block
  Color baseColor = Color::white();  // for runs without a colour of their own
};

// Lays out and draws `pic` into a new picture just large enough; an empty picture when
// there is nothing to draw.
Painter PaintText(FontLibrary& fonts, const TextPicture& pic, TextBlock* layoutOut = nullptr);

// `text` made ready to paint in a rectangle of `box` local units at `pixelsPerUnit`: its
// runs at their pixel sizes (best fit applied) and the wrap width; none when there is
// nothing to draw.
std::optional<TextPicture> ComposeText(FontLibrary& fonts, const TextLook& text, Color color, Vec2 box,
                                       float pixelsPerUnit);

// Where a painted block of `size` local units stands in `r` by its alignment.
Rect PlaceTextBlock(const Rect& r, Vec2 size, Align alignment);

// The part of `r` (local units) that the letters of `text` cover as drawn at one pixel per
// unit; none when nothing shows.
std::optional<Rect> TextInk(FontLibrary& fonts, const TextLook& text, const Rect& r);

class TextRenderer {
 public:
  TextRenderer(SDL_Renderer* renderer, FontLibrary& fonts);

  struct Block {
    TexturePtr texture;
    int width = 0, height = 0;  // pixels
    float pixelsPerUnit = 1;    // texture pixels per local canvas unit
    bool tint = true;           // colour the texture with the text's colour (false: colours are baked in)
    int64_t lastUsed = 0;
  };

  // The texture of `text` laid out in its rectangle (`box`, local units) drawn at
  // `pixelsPerUnit`; null when there is nothing to draw.
  const Block* Get(const TextLook& text, Color color, Vec2 box, float pixelsPerUnit, int64_t frame);
  // Drops textures not drawn for a while.
  void EndFrame(int64_t frame);
  size_t cachedCount() const { return cache_.size(); }

 private:
  SDL_Renderer* renderer_;
  FontLibrary& fonts_;
  std::unordered_map<std::string, Block> cache_;
};

// Horizontal and vertical placement factors of an anchor: 0, 0.5 or 1 from the left and
// from the top.
Vec2 AnchorFactors(Align a);

}  // namespace qm
