/*
 * Picks one font file per weight at construction, then opens it on demand for each style and size
 * and keeps the handles. Trimming closes all of them at once, so it belongs between uses, when no
 * caller still holds a pointer.
 */
#include "platform/backend/sdl/FontLibrary.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace qm {

namespace {
// The face of a collection whose family name ends in " SC" (Simplified Chinese); 0 when
// there is none or the file is a single font.
long SimplifiedChineseFace(const std::string& path) {
  // The size does not matter here, the font is opened only to read its face count and names; -1
  // tells Find to try the next file.
  FontPtr first(TTF_OpenFontIndex(path.c_str(), 12, 0));
  if (!first) return -1;
  long faces = TTF_FontFaces(first.get());
  for (long i = 0; i < faces; ++i) {
    FontPtr f(i == 0 ? nullptr : TTF_OpenFontIndex(path.c_str(), 12, i));
    TTF_Font* font = i == 0 ? first.get() : f.get();
    if (!font) continue;
    const char* family = TTF_FontFaceFamilyName(font);
    std::string name = family ? family : "";
    if (name.size() >= 3 && name.compare(name.size() - 3, 3, " SC") == 0) return i;
  }
  return 0;
}
}  // namespace

FontLibrary::FontLibrary() : regular_(Find(false)), bold_(Find(true)) {
  // Either weight stands in for the other; both stay empty only when neither was found.
  if (regular_.path.empty()) regular_ = bold_;
  if (bold_.path.empty()) bold_ = regular_;
}

FontLibrary::File FontLibrary::Find(bool bold) {
  const char* candidates[] = {
      bold ? "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc" : "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
      bold ? "/usr/share/fonts/truetype/noto/NotoSansCJK-Bold.ttc" : "/usr/share/fonts/truetype/noto/NotoSansCJK-Regular.ttc",
      bold ? "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf" : "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
  };
  for (const char* path : candidates) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) continue;
    long face = SimplifiedChineseFace(path);
    if (face >= 0) return {path, face};
  }
  return {};
}

bool FontLibrary::IsBoldName(std::string_view fontName) {
  std::string l(fontName);
  // Goes through unsigned char because tolower is undefined for negative values, which bytes of
  // UTF-8 names can be.
  std::transform(l.begin(), l.end(), l.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return l.find("bold") != std::string::npos || l.find("heavy") != std::string::npos ||
         l.find("black") != std::string::npos;
}

TTF_Font* FontLibrary::Get(bool bold, bool italic, int pixelSize) {
  const File& file = bold ? bold_ : regular_;
  if (file.path.empty()) return nullptr;
  // Clamped before the key is made, so requests for 600 and 512 share one handle.
  pixelSize = std::clamp(pixelSize, 4, 512);
  auto key = std::make_tuple(bold, italic, pixelSize);
  auto it = open_.find(key);
  if (it != open_.end()) return it->second.get();
  FontPtr f(TTF_OpenFontIndex(file.path.c_str(), pixelSize, file.face));
  // The style belongs to the handle, which is why italic is part of the key.
  if (f) TTF_SetFontStyle(f.get(), italic ? TTF_STYLE_ITALIC : TTF_STYLE_NORMAL);
  TTF_Font* raw = f.get();
  // A failed open is stored as null and not tried again until Trim clears the map.
  open_.emplace(key, std::move(f));
  return raw;
}

void FontLibrary::Trim() {
  if (open_.size() > 32) open_.clear();
}

std::string FontLibrary::Describe() const {
  if (!available()) return "no font found";
  return regular_.path + " (face " + std::to_string(regular_.face) + "), " + bold_.path + " (face " +
         std::to_string(bold_.face) + ")";
}

}  // namespace qm
