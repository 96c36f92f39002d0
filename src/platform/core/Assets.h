// Assets by resource path: text assets (tables) from the assets folder, templates from
// registered builder functions, sprites, fonts and audio clips by name.
#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "platform/core/Math.h"

namespace qm {

class Entity;
class Transform;

// A picture, by name. Its drawing is the SVG file of the same resource path
// ("UI/btn_pause_dark" is assets/UI/btn_pause_dark.svg); the headless backend keeps the
// name only, the window backend draws the file (or generated placeholder art for a name
// without one). `size` is its native size in canvas units: the size registered for the
// name, else the drawing's width and height, else 100 x 100.
struct Sprite {
  std::string name;
  Vec2 size{100, 100};
  bool valid() const { return !name.empty(); }
  bool operator==(const Sprite& o) const { return name == o.name; }
};

struct SoundClip {
  std::string name;  // the last part of the resource path
  std::string path;  // resource path, e.g. "ComResources/Audio/Click"
  float length = 0;  // seconds
  bool valid() const { return !path.empty(); }
};

struct Font {
  std::string name;  // "NotoSansHans-Bold", "NotoSansHans-Regular", ...
  bool valid() const { return !name.empty(); }
};

// A template: a builder that makes the object (with children and components) under a
// parent and returns it. Templates are registered by resource path, or made on the spot
// by a scene builder for scene-local templates.
using TemplateBuilder = std::function<Entity*(Transform* parent)>;
struct Template {
  std::string path;
  TemplateBuilder build;
  bool valid() const { return static_cast<bool>(build); }
};

struct Assets {
  static void SetRoot(const std::string& dir);
  static const std::string& root();
  // Disk path of a resource file; resource paths are relative and never leave the root.
  static std::optional<std::string> FilePath(std::string_view resourcePath);
  // Text of a text asset: the file `path` as given, or with ".csv", ".json" or ".txt".
  static std::optional<std::string> LoadText(std::string_view resourcePath);

  static void RegisterTemplate(const std::string& path, TemplateBuilder builder);
  static Template LoadTemplate(std::string_view path);  // invalid when none is registered

  static void RegisterSprite(const std::string& name, Vec2 size);
  static Sprite LoadSprite(std::string_view name);  // invalid when the name is empty
  // Disk path of a sprite's drawing; none when the name has no SVG file of its own.
  static std::optional<std::string> SpriteDrawing(std::string_view name);
  // Every sprite name loaded since the running engine started.
  static const std::set<std::string, std::less<>>& LoadedSpriteNames();
  static SoundClip LoadSoundClip(std::string_view path);  // invalid when no such file
  static Font LoadFont(std::string_view name);
};

}  // namespace qm
