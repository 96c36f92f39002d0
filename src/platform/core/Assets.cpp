/*
 * Turns resource names into files below one root folder and into the values the game uses.
 * FilePath is the common gate: text, sprite drawings and sounds get their disk path from it and
 * then try their own extensions. Templates, sprite sizes and the names asked for are kept in the
 * running Engine and go with it, while the root folder and the sound cache are static and outlast
 * it. A name that leads nowhere gives an empty optional or a value with defaults, not an
 * exception.
 */
#include "platform/core/Assets.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "platform/core/EngineCore.h"
#include "platform/core/SvgRoot.h"

#ifndef QM_ASSET_DIR
#define QM_ASSET_DIR "assets"
#endif

namespace qm {

namespace {
std::string& Root() {
  // Worked out once, at the first use. A variable that is set but empty counts as unset; SetRoot
  // overwrites the result later.
  static std::string r = [] {
    const char* env = std::getenv("QUELLMARK_ASSETS");
    return std::string(env && *env ? env : QM_ASSET_DIR);
  }();
  return r;
}

std::optional<std::string> ReadFile(const std::string& path) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// Seconds of sound in a PCM WAV file; 0 when it cannot be told.
float WavLength(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  char hdr[12];
  if (!in.read(hdr, 12) || std::memcmp(hdr, "RIFF", 4) != 0 || std::memcmp(hdr + 8, "WAVE", 4) != 0) return 0;
  uint32_t byteRate = 0;
  // Walks the chunks until "data" turns up. The limit of 64 ends the walk on a malformed file.
  for (int guard = 0; guard < 64; ++guard) {
    char id[4];
    uint32_t size = 0;
    if (!in.read(id, 4) || !in.read(reinterpret_cast<char*>(&size), 4)) return 0;
    if (std::memcmp(id, "fmt ", 4) == 0 && size >= 16) {
      char fmt[16];
      in.read(fmt, 16);
      std::memcpy(&byteRate, fmt + 8, 4);
      // Skips what is left of a longer format chunk, plus the pad byte that follows an odd size: a
      // size of 18 skips 2 bytes, 17 skips 1 + 1.
      in.seekg(size - 16 + (size & 1), std::ios::cur);
    } else if (std::memcmp(id, "data", 4) == 0) {
      // 88200 bytes at 176400 bytes per second give 0.5 s. A data chunk met before the format
      // chunk has no rate yet and gives 0.
      return byteRate ? static_cast<float>(size) / static_cast<float>(byteRate) : 0.0f;
    } else {
      in.seekg(size + (size & 1), std::ios::cur);
    }
  }
  return 0;
}
}  // namespace

void Assets::SetRoot(const std::string& dir) { Root() = dir; }
const std::string& Assets::root() { return Root(); }

std::optional<std::string> Assets::FilePath(std::string_view resourcePath) {
  // A view may hold a zero character, at which a C file call would cut the path short.
  if (resourcePath.empty() || resourcePath.front() == '/' || resourcePath.find('\0') != std::string_view::npos)
    return std::nullopt;
  std::filesystem::path p(resourcePath);
  // Compares whole path parts, so "a..b" passes, but "a/../b" is refused although it would stay
  // inside the root.
  for (const auto& part : p)
    if (part == "..") return std::nullopt;
  return Root() + "/" + std::string(resourcePath);
}

std::optional<std::string> Assets::LoadText(std::string_view resourcePath) {
  auto base = FilePath(resourcePath);
  if (!base) return std::nullopt;
  // The first file that can be read wins, so a .csv hides a .json of the same name.
  for (const char* ext : {"", ".csv", ".json", ".txt"})
    if (auto text = ReadFile(*base + ext)) return text;
  return std::nullopt;
}

void Assets::RegisterTemplate(const std::string& path, TemplateBuilder builder) {
  Engine::Get().templates[path] = std::move(builder);
}

Template Assets::LoadTemplate(std::string_view path) {
  auto& m = Engine::Get().templates;
  auto it = m.find(path);
  // An unknown path keeps its name but has no builder, so valid() is false.
  if (it == m.end()) return Template{std::string(path), {}};
  return Template{it->first, it->second};
}

void Assets::RegisterSprite(const std::string& name, Vec2 size) { Engine::Get().spriteSizes[name] = size; }

Sprite Assets::LoadSprite(std::string_view name) {
  if (name.empty()) return {};
  Sprite s{std::string(name), {100, 100}};
  // Without a running engine a sprite can still be made; it keeps 100 x 100 and its name is not
  // recorded.
  if (Engine* e = Engine::TryGet()) {
    if (e->spritesAsked.find(name) == e->spritesAsked.end()) e->spritesAsked.emplace(name);
    auto it = e->spriteSizes.find(name);
    // A registered size wins, and the drawing is then not opened. A drawing without a readable
    // size stores nothing, so the next load reads it again.
    if (it != e->spriteSizes.end()) {
      s.size = it->second;
    } else if (auto file = SpriteDrawing(name)) {
      // The drawing's own width and height, kept as the name's size from then on.
      if (auto text = ReadFile(*file))
        if (auto size = SvgNativeSize(*text)) s.size = e->spriteSizes.emplace(std::string(name), *size).first->second;
    }
  }
  return s;
}

std::optional<std::string> Assets::SpriteDrawing(std::string_view name) {
  auto base = FilePath(name);
  if (!base) return std::nullopt;
  std::error_code ec;
  std::string file = *base + ".svg";
  if (!std::filesystem::is_regular_file(file, ec)) return std::nullopt;
  return file;
}

const std::set<std::string, std::less<>>& Assets::LoadedSpriteNames() { return Engine::Get().spritesAsked; }

SoundClip Assets::LoadSoundClip(std::string_view path) {
  static std::map<std::string, SoundClip, std::less<>> cache;
  if (auto it = cache.find(path); it != cache.end()) return it->second;
  auto base = FilePath(path);
  if (!base) return {};
  SoundClip clip;
  for (const char* ext : {".wav", ".ogg"}) {
    std::error_code ec;
    if (std::filesystem::is_regular_file(*base + ext, ec)) {
      clip.path = std::string(path);
      auto slash = clip.path.rfind('/');
      clip.name = slash == std::string::npos ? clip.path : clip.path.substr(slash + 1);
      // Only .wav files are measured; an .ogg reports a flat 1 second.
      clip.length = std::strcmp(ext, ".wav") == 0 ? WavLength(*base + ext) : 1.0f;
      break;
    }
  }
  // Misses are not cached, so the disk is searched again on the next request.
  if (clip.valid()) cache.emplace(std::string(path), clip);
  return clip;
}

Font Assets::LoadFont(std::string_view name) { return Font{std::string(name)}; }

}  // namespace qm
