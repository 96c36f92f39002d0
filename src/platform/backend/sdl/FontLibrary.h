// The two interface fonts, opened from the system's Noto Sans CJK collections (the
// Simplified Chinese face, which also has the Latin letters), by weight, style and pixel
// size.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <tuple>

#include "platform/backend/sdl/SdlHandles.h"

namespace qm {

class FontLibrary {
 public:
  // Needs TTF_Init. Finds the font files; `available()` tells whether any was found.
  FontLibrary();
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;

  bool available() const { return !regular_.path.empty() || !bold_.path.empty(); }
  // The font at `pixelSize` (clamped to 4..512); null when there is no font file.
  TTF_Font* Get(bool bold, bool italic, int pixelSize);
  // Closes the fonts when many sizes are open; pointers from `Get` end here.
  void Trim();
  // Resource names whose weight is bold ("NotoSansHans-Bold").
  static bool IsBoldName(std::string_view fontName);
  // Where the fonts came from, for the console.
  std::string Describe() const;

 private:
  struct File {
    std::string path;
    long face = 0;
  };
  static File Find(bool bold);
  File regular_, bold_;
  std::map<std::tuple<bool, bool, int>, FontPtr> open_;
};

}  // namespace qm
