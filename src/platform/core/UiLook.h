// How an image or a text looks: the fields the interface components carry and the draw
// list copies for the backends.
#pragma once

#include <string>

#include "platform/core/Assets.h"

namespace qm {

enum class Align {
  TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight
};
enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

struct ImageLook {
  enum class Type { Simple, Sliced, Tiled, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
  Sprite sprite;
  Type type = Type::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  int fillOrigin = 0;
  bool fillClockwise = true;
  float fillAmount = 1;  // 0..1; values outside are read clamped
  bool preserveAspect = false;
  float clampedFill() const { return fillAmount < 0 ? 0 : (fillAmount > 1 ? 1 : fillAmount); }
};

struct TextLook {
  std::string text;  // UTF-8; <color=#rrggbb>..</color>, <b>, <i>, <size=n> when rich text is on
  Font font{"NotoSansHans-Regular"};
  int fontSize = 40;
  FontStyle fontStyle = FontStyle::Normal;
  Align alignment = Align::Center;
  bool richText = true;
  bool wrap = true;          // wrap lines at the rect's width
  bool shrinkToFit = false;      // shrink the font until the text fits
  int shrinkToFitMin = 10;
  float lineSpacing = 1;
};

}  // namespace qm
