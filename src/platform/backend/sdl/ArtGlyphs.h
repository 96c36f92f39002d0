// Small one-colour pictograms for generated buttons and icons (a gear for settings, a
// cross for close, ...), drawn into a square of the picture.
#pragma once

#include <string_view>

#include "platform/backend/sdl/Painter.h"

namespace qm {

class FontLibrary;

enum class Glyph {
  None, Gear, Cross, Speaker, Note, Bag, List, Star, Play, Target, Trash, Speed, Gift, Calendar, Wheel, Lock,
  Home, Back, Arrow, Question, Info, Plus, Minus, Bolt, Heart, Hand, Check, Coin, Diamond, Trophy, Card, Double
};

// The pictogram a word stands for ("settings" → Gear, "close" → Cross); None for others.
Glyph GlyphForWord(std::string_view lowerWord);

// Draws `g` in the square (x, y, size) in one colour. `fonts` draws the letter glyphs
// (?, i, x2); without it they are left out.
void DrawGlyph(Painter& p, Glyph g, float x, float y, float size, Color c, FontLibrary* fonts);

}  // namespace qm
