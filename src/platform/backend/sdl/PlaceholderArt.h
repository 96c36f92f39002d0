// Our own placeholder pictures for sprite names without an SVG drawing of their own (the
// game's pictures all have one; new names and test screens use these), drawn at run time.
// The name's words pick what is drawn (case and separators do not matter: "btn_Settings",
// "Button/Settings" and "ButtonSettings" are the same words); the first rule that matches
// wins:
//   - btn, button: a rounded button, coloured by a colour word (green, blue, red, gold,
//     purple, orange, grey ...; grey also for lock and disabled), with the pictogram of a
//     purpose word when there is one ("Button/Settings" a gear, "btn_Close" a cross);
//     "Button/Green" is a plain button for a label of its own;
//   - a gun word (gun, weapon, bow): the gun of the level given by the name's number, the
//     coloured by its band of ten levels, without a number ("ComResources/Gun/12");
//   - box, chest, crate: the reward box of the kind given by the number (1 to 5);
//   - coin, gold, money: a coin; diamond, gem: a diamond;
//   - space, slot, grid, cell, seat: a board space ("BoardSpace");
//   - bar, slider, progress, track, fill: a rounded bar (fill and progress bright, the
//     rest dark: "Slider/Fill", "SliderBg");
//   - panel, popup, dialog, frame, window, board: a popup panel; title, banner, ribbon: a
//     title ribbon;
//   - dot, redpoint: a notice dot; glow, light, flash, shine, halo: a soft glow;
//   - bg, background, backdrop: a screen backdrop;
//   - a purpose word alone ("Icon/Settings", "Star", "Lock"): its pictogram;
//   - anything else: a tile with the name's last part written on it.
// Frames (buttons, panels, spaces, bars, tiles) are nine-sliced, so they keep their
// corners at any size; the others are icons, drawn with their aspect kept.
// SetStyle gives a name (or every name in a folder, "Folder/") a style of its own.
#pragma once

#include <string>
#include <string_view>

#include "platform/core/Math.h"
#include "platform/backend/sdl/ArtGlyphs.h"
#include "platform/backend/sdl/Painter.h"

namespace qm {

class FontLibrary;

enum class ArtKind { Gun, Box, Coin, Diamond, Icon, Dot, Glow, Button, Panel, Backdrop, Ribbon, Space, Bar, Tile };

struct ArtStyle {
  ArtKind kind = ArtKind::Tile;
  int number = 0;             // gun level, box kind, badge number (0: none)
  Glyph glyph = Glyph::None;  // pictogram of buttons and icons
  std::string label;          // text of tiles
  Color color = Color::white();
  bool bright = false;        // bars: the filling rather than the track
};

// A nine-sliced frame: `border` pixels of the picture at each edge stay unscaled and
// cover `borderUnits` canvas units.
struct ArtFrame {
  Painter picture{1, 1};
  int border = 0;
  float borderUnits = 0;
};

class PlaceholderArt {
 public:
  explicit PlaceholderArt(FontLibrary* fonts) : fonts_(fonts) {}

  // The style a sprite name is drawn in.
  static ArtStyle Classify(std::string_view name);
  static void SetStyle(const std::string& nameOrFolder, ArtStyle style);
  static bool IsFrame(ArtKind k) { return k >= ArtKind::Button; }

  // Frame kinds, at `pixelsPerUnit`.
  ArtFrame MakeFrame(const ArtStyle& s, float pixelsPerUnit) const;
  // What a frame carries in its middle (a pictogram or a label); empty (1 x 1) when nothing.
  Painter MakeOverlay(const ArtStyle& s, int pixels) const;
  static bool HasOverlay(const ArtStyle& s) { return s.glyph != Glyph::None || s.kind == ArtKind::Tile; }
  // Icon kinds, `pixels` square.
  Painter MakeIcon(const ArtStyle& s, int pixels) const;
  // The marker drawn for a name whose picture could not be made.
  static Painter MissingMarker(int pixels);

  // The band colour of a gun level (bands of ten levels).
  static Color GunTierColor(int level);

 private:
  void DrawGun(Painter& p, int level, float size) const;
  void DrawBox(Painter& p, int kind, float size) const;
  void DrawNumberBadge(Painter& p, int number, float cx, float cy, float r, Color fill) const;
  FontLibrary* fonts_;
};

}  // namespace qm
