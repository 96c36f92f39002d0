/*
 * Turns a sprite name into an ArtStyle and paints that style with Painter. Classify looks for a
 * registered style first and otherwise reads the words of the name. Frame kinds then go to
 * MakeFrame for the stretchable body and to MakeOverlay for what sits in the middle, while the
 * other kinds go to MakeIcon. Registered styles live in one table shared by the whole process, so
 * SetStyle affects only names classified after it. The font pointer may be null, in which case
 * labels and badge digits are left out.
 */
#include "platform/backend/sdl/PlaceholderArt.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <vector>

#include "platform/backend/sdl/TextRenderer.h"

namespace qm {

namespace {
Color Hex(uint32_t rgb, float a = 1) {
  return Color::FromBytes(static_cast<int>((rgb >> 16) & 0xFF), static_cast<int>((rgb >> 8) & 0xFF),
                          static_cast<int>(rgb & 0xFF), static_cast<int>(std::lround(a * 255)));
}
Color Shade(Color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }
Color Lighten(Color c, float t) { return Color::Lerp(c, Color(1, 1, 1, c.a), t); }

// Joined neighbours let "red_point" match the rule word "redpoint" as well as "redpoint" itself.
struct Words {
  std::vector<std::string> list;  // lower case, in order
  std::set<std::string> set;      // the words and each pair of neighbours run together
  int number = 0;                 // the last number among them
  std::string lastPart;           // the name after its last '/'
  bool Has(std::initializer_list<const char*> any) const {
    for (const char* w : any)
      if (set.count(w)) return true;
    return false;
  }
};

// Splits at separators, at changes between letters, digits and non-ASCII bytes, and at camel case
// humps. "btnHTMLView2" gives btn, html, view and 2, with number 2.
Words SplitWords(std::string_view name) {
  Words w;
  size_t slash = name.find_last_of('/');
  w.lastPart = std::string(slash == std::string_view::npos ? name : name.substr(slash + 1));
  std::string cur;
  auto flush = [&] {
    if (!cur.empty()) w.list.push_back(cur);
    cur.clear();
  };
  // Bytes from 0x80 up form a kind of their own, so a multi-byte UTF-8 character is not cut apart.
  auto kind = [](unsigned char c) { return c >= 0x80 ? 3 : std::isdigit(c) ? 2 : std::isalpha(c) ? 1 : 0; };
  for (size_t i = 0; i < name.size(); ++i) {
    auto c = static_cast<unsigned char>(name[i]);
    int k = kind(c);
    if (k == 0) {
      flush();
      continue;
    }
    if (!cur.empty()) {
      // A non-empty cur means the previous byte was no separator, so i is at least 1 here.
      auto prev = static_cast<unsigned char>(name[i - 1]);
      int pk = kind(prev);
      // A capital starts a word after a small letter, or when a small letter follows it; the
      // second case separates the V of "HTMLView" from the capitals before it.
      bool camel = k == 1 && pk == 1 && std::isupper(c) &&
                   (std::islower(prev) || (i + 1 < name.size() && std::islower(static_cast<unsigned char>(name[i + 1]))));
      if (pk != k || camel) flush();
    }
    cur += static_cast<char>(k == 1 ? std::tolower(c) : c);
  }
  flush();
  for (size_t i = 0; i < w.list.size(); ++i) {
    w.set.insert(w.list[i]);
    if (i + 1 < w.list.size()) w.set.insert(w.list[i] + w.list[i + 1]);
    const std::string& s = w.list[i];
    // Six digits at most keep std::stoi within int; longer runs are passed over and leave an
    // earlier number standing.
    if (!s.empty() && std::isdigit(static_cast<unsigned char>(s[0])) && s.size() <= 6) w.number = std::stoi(s);
  }
  return w;
}

// The first colour word in the name wins, whatever its place in the table. Without a match out is
// left untouched, so callers must look at the result before using it.
bool ColorWord(const Words& w, Color& out) {
  static const std::pair<const char*, uint32_t> table[] = {
      {"green", 0x43B54C}, {"blue", 0x2F86DE},  {"red", 0xE2483C},    {"yellow", 0xF7C325}, {"gold", 0xF5B324},
      {"golden", 0xF5B324}, {"orange", 0xF28C28}, {"purple", 0x8E57D6}, {"violet", 0x8E57D6}, {"pink", 0xEE6FA8},
      {"grey", 0x8C939E},  {"gray", 0x8C939E},  {"white", 0xF2F2F2},  {"black", 0x2A2D33},  {"dark", 0x2A3446},
      {"brown", 0x9A6434}, {"cyan", 0x2EC4D6},  {"diamond", 0x7C5CE0}, {"ad", 0x43B54C},     {"video", 0x43B54C},
      {"lock", 0x8C939E},  {"locked", 0x8C939E}, {"disable", 0x8C939E}, {"disabled", 0x8C939E}};
  for (const std::string& word : w.list)
    for (const auto& [name, rgb] : table)
      if (word == name) {
        out = Hex(rgb);
        return true;
      }
  return false;
}

// Whole words are tried in name order first. The set comes second, since it adds the joined pairs
// but is sorted alphabetically and would lose that order.
Glyph FirstGlyph(const Words& w) {
  for (const std::string& word : w.list)
    if (Glyph g = GlyphForWord(word); g != Glyph::None) return g;
  for (const std::string& word : w.set)
    if (Glyph g = GlyphForWord(word); g != Glyph::None) return g;
  return Glyph::None;
}

// Built on first use, so a SetStyle call made during static initialisation elsewhere still finds a
// constructed map.
std::map<std::string, ArtStyle>& Styles() {
  static std::map<std::string, ArtStyle> s;
  return s;
}

// Darkened, slightly larger copies of what `draw` paints, then the paint itself: an outline.
void Outlined(Painter& p, float size, Color outline, const std::function<void(Painter&, float grow, Color)>& draw,
              Color fill) {
  // The outline must go first so that the fill covers its inside and leaves a rim of 3.5% of the
  // size. Drawing callbacks tell the two passes apart by grow being above zero.
  draw(p, size * 0.035f, outline);
  draw(p, 0, fill);
}
}  // namespace

void PlaceholderArt::SetStyle(const std::string& nameOrFolder, ArtStyle style) { Styles()[nameOrFolder] = std::move(style); }

// Levels 1 to 10 take the first band and 11 to 20 the second; everything from 51 up shares the
// last colour. Level 0 and below has a colour outside the bands.
Color PlaceholderArt::GunTierColor(int level) {
  if (level <= 0) return Hex(0x8A8F98);
  static const uint32_t bands[] = {0x4CAF50, 0x2E86DE, 0x8E44AD, 0xF39C12, 0xE74C3C};
  int band = (level - 1) / 10;
  return band < 5 ? Hex(bands[band]) : Hex(0xF1C40F);
}

// The order of the tests is the rule: an exact registered name, then registered folders, then word
// rules from top to bottom. "Gold/Bar" becomes a coin because the coin rule stands before the bar
// rule, so moving a block changes what existing names draw.
ArtStyle PlaceholderArt::Classify(std::string_view name) {
  auto& styles = Styles();
  if (auto it = styles.find(std::string(name)); it != styles.end()) return it->second;
  // The prefix keeps its slash, matching the "Folder/" keys: for "A/B/C" it looks up "A/B/" and
  // then "A/".
  for (size_t i = name.size(); i-- > 0;)  // the innermost folder first
    if (name[i] == '/')
      if (auto it = styles.find(std::string(name.substr(0, i + 1))); it != styles.end()) return it->second;
  Words w = SplitWords(name);
  ArtStyle s;
  // Set before the rules, so an icon name with a number keeps it and MakeIcon adds a badge.
  s.number = w.number;
  Color named;
  bool hasColor = ColorWord(w, named);
  if (w.Has({"btn", "button", "anniu"})) {
    s.kind = ArtKind::Button;
    s.glyph = FirstGlyph(w);
    s.color = hasColor ? named : Hex(0x43B54C);
    return s;
  }
  if (w.Has({"gun", "guns", "weapon", "bow", "bows", "qiang"})) {
    s.kind = ArtKind::Gun;
    return s;
  }
  if (w.Has({"box", "chest", "crate", "xiangzi"})) {
    s.kind = ArtKind::Box;
    // A name without a number has 0 here and becomes kind 1.
    s.number = std::clamp(w.number, 1, 5);
    return s;
  }
  // The comma expression sets the kind and then returns the whole style.
  if (w.Has({"coin", "coins", "gold", "money", "jinbi", "cash"})) return s.kind = ArtKind::Coin, s;
  if (w.Has({"diamond", "diamonds", "gem", "gems", "zuanshi"})) return s.kind = ArtKind::Diamond, s;
  if (w.Has({"space", "spaces", "slot", "grid", "cell", "seat", "pedestal", "gezi"})) {
    s.kind = ArtKind::Space;
    s.color = hasColor ? named : Color::white();
    return s;
  }
  if (w.Has({"bar", "slider", "progress", "track", "fill", "gauge", "jindu"})) {
    s.kind = ArtKind::Bar;
    // A filling word makes the bar bright, and so does a colour word unless a dark one is present:
    // "green_bar" is bright, "grey_bar" is a track.
    s.bright = w.Has({"fill", "progress", "front", "value", "fore", "foreground", "handle"}) ||
               (hasColor && !w.Has({"dark", "black", "grey", "gray"}));
    s.color = hasColor ? named : (s.bright ? Hex(0xF7B928) : Hex(0x1E2536));
    return s;
  }
  if (w.Has({"panel", "popup", "dialog", "frame", "window", "mianban", "board", "kuang"})) {
    s.kind = ArtKind::Panel;
    // A gun's level card is dark, so the white income pop over it reads.
    s.color = hasColor ? named : w.Has({"level"}) ? Hex(0x34405A) : Hex(0xF6EEDC);
    return s;
  }
  if (w.Has({"title", "banner", "ribbon", "head", "header"})) {
    s.kind = ArtKind::Ribbon;
    s.color = hasColor ? named : Hex(0xE8553A);
    return s;
  }
  if (w.Has({"dot", "redpoint", "reddot", "point", "notice", "hongdian"})) return s.kind = ArtKind::Dot, s;
  if (w.Has({"glow", "light", "flash", "shine", "halo", "guang", "flow"})) return s.kind = ArtKind::Glow, s;
  if (w.Has({"bg", "background", "backdrop", "beijing"})) {
    s.kind = ArtKind::Backdrop;
    s.color = hasColor ? named : Hex(0x2B3F5C);
    return s;
  }
  // Pictogram words come after all the shape words, so "Panel/Settings" stays a panel.
  if (Glyph g = FirstGlyph(w); g != Glyph::None) {
    s.kind = ArtKind::Icon;
    s.glyph = g;
    s.color = hasColor ? named : Hex(0x2F86DE);
    return s;
  }
  s.kind = ArtKind::Tile;
  // A name ending in a slash has an empty last part, so the whole name becomes the label.
  s.label = w.lastPart.empty() ? std::string(name) : w.lastPart;
  static const uint32_t palette[] = {0x3D7DCA, 0x43A35C, 0xC9563C, 0x8A5CC2, 0xD08A2C, 0x2E9AA6, 0xB8497A};
  // The hash gives a name the same tile colour throughout a run; std::hash does not promise the
  // same value in another run.
  s.color = hasColor ? named : Hex(palette[std::hash<std::string_view>{}(name) % 7]);
  return s;
}

// Paints the smallest picture that can be nine-sliced: two borders and a short middle to stretch.
// A button at 0.5 pixels per unit has a border of 15 and a middle of 6, so it is 36 pixels square.
ArtFrame PlaceholderArt::MakeFrame(const ArtStyle& s, float ppu) const {
  ArtFrame f;
  ppu = std::clamp(ppu, 0.05f, 4.0f);
  // Each border must be at least as wide as the corner radius painted below, such as 30 against 22
  // for buttons; a larger radius would reach into the stretched middle and distort the corners.
  float units = 20;  // the border, canvas units
  switch (s.kind) {
    case ArtKind::Button: units = 30; break;
    case ArtKind::Panel: units = 38; break;
    case ArtKind::Ribbon: units = 20; break;
    case ArtKind::Space: units = 22; break;
    case ArtKind::Bar: units = 50; break;
    case ArtKind::Backdrop: units = 0; break;
    default: units = 20; break;
  }
  // A backdrop is a plain vertical gradient with no corners to protect, so it has a fixed small
  // size, ignores ppu and keeps border 0.
  if (s.kind == ArtKind::Backdrop) {
    Painter p(8, 96);
    p.RoundRect(0, 0, 8, 96, 0, Paint(Lighten(s.color, 0.12f), Shade(s.color, 0.55f)));
    f.picture = std::move(p);
    return f;
  }
  int border = std::max(2, static_cast<int>(std::ceil(units * ppu)));
  // Taken from the rounded border rather than ppu, so the border pixels span exactly the stated
  // units. At 0.51 a button's border of 15.3 rounds up to 16 and k becomes about 0.533.
  float k = static_cast<float>(border) / units;  // picture pixels per canvas unit
  int size = 2 * border + std::max(4, static_cast<int>(std::ceil(12 * k)));
  auto fs = static_cast<float>(size);
  Painter p(size, size);
  Color c = s.color;
  switch (s.kind) {
    case ArtKind::Button: {
      // The darker body fills the whole square and the face stops short by the lip, so a strip of
      // shadow shows at the bottom edge. The translucent highlight comes last to lie over the
      // face.
      float r = 22 * k, lip = 7 * k;
      p.RoundRect(0, 0, fs, fs, r, Shade(c, 0.62f));
      p.RoundRect(0, 0, fs, fs - lip, r, Paint(Lighten(c, 0.28f), c));
      p.RoundRect(5 * k, 3 * k, fs - 5 * k, fs * 0.42f, r * 0.8f, Color(1, 1, 1, 0.22f));
      break;
    }
    case ArtKind::Panel: {
      float r = 30 * k, edge = 6 * k;
      // Light panels get a fixed rim colour, darker ones half their own. The default panel colour
      // sums to about 2.76 and takes the fixed rim; the level card sums to about 0.81 and does
      // not.
      Color rim = c.r + c.g + c.b > 2.2f ? Hex(0x7A5230) : Shade(c, 0.5f);
      p.RoundRect(0, 0, fs, fs, r, rim);
      // Taking the edge off the radius too keeps both corner curves around one centre, so the rim
      // has an even width.
      p.RoundRect(edge, edge, fs - edge, fs - edge, r - edge, Paint(Lighten(c, 0.3f), c));
      break;
    }
    case ArtKind::Ribbon: {
      float r = 12 * k, lip = 5 * k;
      p.RoundRect(0, 0, fs, fs, r, Shade(c, 0.6f));
      p.RoundRect(0, 0, fs, fs - lip, r, Paint(Lighten(c, 0.2f), c));
      break;
    }
    case ArtKind::Space: {
      float r = 18 * k, edge = 4 * k;
      // Both layers are translucent and add up: inside, alpha runs from about 0.73 at the top to
      // 0.82 at the bottom, while the rim alone stays at 0.4.
      p.RoundRect(0, 0, fs, fs, r, Color(c.r, c.g, c.b, 0.4f));
      p.RoundRect(edge, edge, fs - edge, fs - edge, r - edge, Paint(Hex(0x1B2740, 0.55f), Hex(0x101828, 0.7f)));
      break;
    }
    case ArtKind::Bar: {
      // The radius equals the full border, so a bar shown 100 units high has half-circle ends.
      float r = 50 * k;
      if (s.bright) {
        p.RoundRect(0, 0, fs, fs, r, Paint(Lighten(c, 0.3f), Shade(c, 0.85f)));
        p.RoundRect(8 * k, 6 * k, fs - 8 * k, fs * 0.45f, r * 0.6f, Color(1, 1, 1, 0.28f));
      } else {
        p.RoundRect(0, 0, fs, fs, r, Color(c.r, c.g, c.b, 0.85f));
        p.RoundRect(4 * k, 4 * k, fs - 4 * k, fs - 4 * k, r - 4 * k, Paint(Shade(c, 0.6f), Lighten(c, 0.08f)));
      }
      break;
    }
    default: {  // tile
      float r = 16 * k, edge = 3 * k;
      p.RoundRect(0, 0, fs, fs, r, Shade(c, 0.55f));
      p.RoundRect(edge, edge, fs - edge, fs - edge, r - edge, Paint(Lighten(c, 0.2f), c));
      break;
    }
  }
  f.picture = std::move(p);
  f.border = border;
  f.borderUnits = units;
  return f;
}

// A pictogram takes precedence over a label, so a tile style with a glyph shows no text. Without a
// glyph, a label and fonts the result is a 1 x 1 transparent picture.
Painter PlaceholderArt::MakeOverlay(const ArtStyle& s, int pixels) const {
  pixels = std::clamp(pixels, 8, 1024);
  auto fp = static_cast<float>(pixels);
  if (s.glyph != Glyph::None) {
    Painter p(pixels, pixels);
    // The shadow is the same glyph moved down by 5% of the size, painted first so the white one
    // covers it.
    DrawGlyph(p, s.glyph, 0, fp * 0.05f, fp, Color(0, 0, 0, 0.3f), fonts_);
    DrawGlyph(p, s.glyph, 0, 0, fp, Color::white(), fonts_);
    return p;
  }
  if (s.kind != ArtKind::Tile || s.label.empty() || !fonts_) return Painter(1, 1);
  TextPicture pic;
  TextStyle st;
  st.bold = true;
  st.size = std::max(6, pixels / 5);
  pic.runs.push_back({s.label, st});
  pic.maxWidth = fp;
  // The same runs are painted twice with only the base colour changed, once as shadow and once as
  // text.
  pic.baseColor = Color(0, 0, 0, 0.4f);
  Painter shadow = PaintText(*fonts_, pic);
  pic.baseColor = Color::white();
  Painter text = PaintText(*fonts_, pic);
  // The shadow shift is at least one pixel, and the picture grows by it so the shifted copy is not
  // cut off. At 120 pixels it is 2.
  int off = std::max(1, pixels / 60);
  Painter p(text.width() + off, text.height() + off);
  p.Draw(shadow.pixels().data(), shadow.width(), shadow.height(), shadow.width(), off, off);
  p.Draw(text.pixels().data(), text.width(), text.height(), text.width(), 0, 0);
  return p;
}

void PlaceholderArt::DrawNumberBadge(Painter& p, int number, float cx, float cy, float r, Color fill) const {
  p.Circle(cx, cy, r, Color::white());
  p.Circle(cx, cy, r * 0.84f, Paint(Lighten(fill, 0.15f), Shade(fill, 0.8f)));
  if (!fonts_) return;
  std::string digits = std::to_string(number);
  TextPicture pic;
  TextStyle st;
  st.bold = true;
  // Three or more digits use a smaller size to fit the disc: with r 17, "12" is set at 19 and
  // "123" at 14.
  st.size = std::max(5, static_cast<int>(r * (digits.size() > 2 ? 0.85f : 1.15f)));
  pic.runs.push_back({digits, st});
  Painter t = PaintText(*fonts_, pic);
  // Text no wider than one pixel is treated as nothing to draw, leaving the plain disc.
  if (t.width() <= 1) return;
  p.Draw(t.pixels().data(), t.width(), t.height(), t.width(), static_cast<int>(std::lround(cx - static_cast<float>(t.width()) / 2)),
         static_cast<int>(std::lround(cy - static_cast<float>(t.height()) / 2)));
}

// All positions are fractions of S, so the gun scales with the picture. The band sets the colour
// and the place within the band sets the shape, so levels 1 and 11 differ in colour alone.
void PlaceholderArt::DrawGun(Painter& p, int level, float S) const {
  Color tier = GunTierColor(level);
  // Within a band: pistols, then carbines, rifles with a scope, long rifles with a bipod.
  int v = level > 0 ? (level - 1) % 10 : 3;
  // Where the barrel ends, as a fraction of the width; it lengthens with each step of the band.
  const float barrels[10] = {0.7f, 0.74f, 0.78f, 0.8f, 0.82f, 0.84f, 0.86f, 0.88f, 0.93f, 0.95f};
  float barrelEnd = barrels[v];
  // Level 12 gives v 1: a long magazine, no stock or scope. Level 15 gives v 4, where the drum is
  // tested first and replaces the long magazine. Level 20 gives v 9 with stock, scope and bipod.
  bool stock = v >= 2, scope = v >= 5, longMag = v % 3 == 1, mag = v != 0, drum = v == 4, bipod = v >= 8;
  auto P = [&](float u, float w) { return Vec2(u * S, w * S); };
  // Runs once for the outline with g above zero and once for the fill. Any part added here must
  // widen by g on each side, or it gets no outline.
  auto parts = [&](Painter& q, float g, Color c) {
    Paint fill = g > 0 ? Paint(c) : Paint(Lighten(c, 0.35f), c);
    q.RoundRect(0.24f * S - g, 0.4f * S - g, 0.64f * S + g, 0.56f * S + g, 0.04f * S + g, fill);
    q.RoundRect(0.6f * S - g, 0.44f * S - g, barrelEnd * S + g, 0.5f * S + g, 0.02f * S + g, fill);
    q.RoundRect((barrelEnd - 0.05f) * S - g, 0.42f * S - g, barrelEnd * S + g, 0.52f * S + g, 0.01f * S + g, fill);
    auto poly = [&](std::vector<Vec2> pts) {
      q.Polygon(pts, fill);
      if (g > 0)
        for (size_t i = 0; i < pts.size(); ++i) q.Line(pts[i], pts[(i + 1) % pts.size()], 2 * g, fill);
    };
    poly({P(0.3f, 0.54f), P(0.41f, 0.54f), P(0.37f, 0.8f), P(0.25f, 0.8f)});
    float magEnd = longMag ? 0.8f : 0.72f;
    if (drum)
      q.Circle(0.53f * S, 0.64f * S, 0.09f * S + g, fill);
    else if (mag)
      poly({P(0.48f, 0.55f), P(0.57f, 0.55f), P(0.61f, magEnd), P(0.52f, magEnd + 0.02f)});
    if (bipod) {
      // A line's width counts both sides, so it grows by 2g to gain g on each.
      q.Line(P(barrelEnd - 0.12f, 0.5f), P(barrelEnd - 0.18f, 0.7f), 0.025f * S + 2 * g, fill);
      q.Line(P(barrelEnd - 0.12f, 0.5f), P(barrelEnd - 0.06f, 0.7f), 0.025f * S + 2 * g, fill);
    }
    if (stock) poly({P(0.05f, 0.43f), P(0.26f, 0.42f), P(0.26f, 0.55f), P(0.07f, 0.64f)});
    if (scope) {
      q.RoundRect(0.33f * S - g, 0.3f * S - g, 0.59f * S + g, 0.37f * S + g, 0.035f * S + g, fill);
      q.RoundRect(0.43f * S - g, 0.36f * S - g, 0.49f * S + g, 0.41f * S + g, 0.01f * S + g, fill);
    }
  };
  // No number on the picture: the screens show the level on a badge of their own.
  Outlined(p, S, Shade(tier, 0.35f), parts, tier);
}

void PlaceholderArt::DrawBox(Painter& p, int kind, float S) const {
  static const uint32_t colors[] = {0xB9793F, 0x3C8DE0, 0x8F5BD8, 0xF2B12F, 0xE04A3C};
  // The clamp keeps the table index between 0 and 4 for a style registered with some other number.
  Color c = Hex(colors[std::clamp(kind, 1, 5) - 1]);
  Color band = kind == 4 ? Hex(0xE04A3C) : Hex(0xF7D35C);
  auto parts = [&](Painter& q, float g, Color col) {
    // In the outline pass every part takes the one dark colour, so the parts merge into a single
    // silhouette; in the fill pass each has its own paint.
    bool outline = g > 0;
    // The wings are painted before the body, which then covers their inner ends.
    if (kind == 4) {  // winged
      Paint wing = outline ? Paint(col) : Paint(Color::white(), Hex(0xDDE6F0));
      q.Polygon({{0.2f * S - g, 0.5f * S}, {0.02f * S - g, 0.3f * S - g}, {0.08f * S - g, 0.6f * S}, {0.2f * S, 0.72f * S + g}}, wing);
      q.Polygon({{0.8f * S + g, 0.5f * S}, {0.98f * S + g, 0.3f * S - g}, {0.92f * S + g, 0.6f * S}, {0.8f * S, 0.72f * S + g}}, wing);
    }
    Paint body = outline ? Paint(col) : Paint(Lighten(col, 0.25f), col);
    q.RoundRect(0.18f * S - g, 0.42f * S - g, 0.82f * S + g, 0.86f * S + g, 0.05f * S + g, body);
    q.RoundRect(0.13f * S - g, 0.3f * S - g, 0.87f * S + g, 0.46f * S + g, 0.05f * S + g,
                outline ? Paint(col) : Paint(Lighten(col, 0.4f), Lighten(col, 0.1f)));
    Paint rib = outline ? Paint(col) : Paint(band);
    q.RoundRect(0.45f * S - g, 0.3f * S - g, 0.55f * S + g, 0.86f * S + g, 0.01f * S, rib);
    // Radius grows by g and thickness by 2g, so the ring widens inwards as well. At the outline's
    // g this closes the hole, which therefore shows dark after the fill pass.
    q.Ring(0.41f * S, 0.24f * S, 0.08f * S + g, 0.05f * S + 2 * g, rib);
    q.Ring(0.59f * S, 0.24f * S, 0.08f * S + g, 0.05f * S + 2 * g, rib);
  };
  Outlined(p, S, Shade(c, 0.35f), parts, c);
  // The kind shows in colour and shape, never as a number that reads like a gun level.
  if (kind == 5) DrawGlyph(p, Glyph::Star, 0.3f * S, 0.5f * S, 0.4f * S, Hex(0xFFE066), fonts_);
}

// Paints one square picture with positions as fractions of its side. Kinds without a case of their
// own are drawn as a pictogram.
Painter PlaceholderArt::MakeIcon(const ArtStyle& s, int pixels) const {
  pixels = std::clamp(pixels, 8, 1024);
  auto S = static_cast<float>(pixels);
  Painter p(pixels, pixels);
  switch (s.kind) {
    case ArtKind::Gun: DrawGun(p, s.number, S); break;
    case ArtKind::Box: DrawBox(p, s.number, S); break;
    case ArtKind::Coin:
      // The larger disc shows as a rim 5% of the size wide around the face painted over it.
      p.Circle(S / 2, S / 2, S * 0.46f, Hex(0xB9770E));
      p.Circle(S / 2, S / 2, S * 0.41f, Paint(Hex(0xFFE27A), Hex(0xF2A516)));
      p.Ring(S / 2, S / 2, S * 0.31f, S * 0.04f, Hex(0xD98E12));
      DrawGlyph(p, Glyph::Star, S * 0.3f, S * 0.3f, S * 0.4f, Hex(0xE49A17), fonts_);
      p.Line({S * 0.3f, S * 0.24f}, {S * 0.4f, S * 0.18f}, S * 0.05f, Color(1, 1, 1, 0.6f));
      break;
    case ArtKind::Diamond: {
      std::vector<Vec2> gem{{S * 0.12f, S * 0.38f}, {S * 0.3f, S * 0.14f}, {S * 0.7f, S * 0.14f},
                               {S * 0.88f, S * 0.38f}, {S * 0.5f, S * 0.9f}};
      // The strokes are centred on the edges, and the gem painted afterwards hides their inner
      // half, leaving an outline of 3.5% of the size.
      for (size_t i = 0; i < gem.size(); ++i) p.Line(gem[i], gem[(i + 1) % gem.size()], S * 0.07f, Hex(0x1C4E9A));
      p.Polygon(gem, Paint(Hex(0x9BEBFF), Hex(0x2F80ED)));
      Color facet(1, 1, 1, 0.55f);
      p.Line({S * 0.14f, S * 0.38f}, {S * 0.86f, S * 0.38f}, S * 0.025f, facet);
      p.Line({S * 0.36f, S * 0.16f}, {S * 0.42f, S * 0.38f}, S * 0.025f, facet);
      p.Line({S * 0.64f, S * 0.16f}, {S * 0.58f, S * 0.38f}, S * 0.025f, facet);
      p.Line({S * 0.42f, S * 0.38f}, {S * 0.5f, S * 0.86f}, S * 0.025f, facet);
      p.Line({S * 0.58f, S * 0.38f}, {S * 0.5f, S * 0.86f}, S * 0.025f, facet);
      break;
    }
    case ArtKind::Dot:
      p.Circle(S / 2, S / 2, S * 0.46f, Color::white());
      p.Circle(S / 2, S / 2, S * 0.36f, Paint(Hex(0xFF6B5E), Hex(0xD8261B)));
      break;
    case ArtKind::Glow:
      // Sixteen shrinking discs of 7% alpha pile up towards the middle: the outermost band keeps
      // 7%, while the centre reaches about 1 - 0.93^16, or 69%.
      for (int i = 0; i < 16; ++i) p.Circle(S / 2, S / 2, S * 0.5f * (1 - static_cast<float>(i) / 16), Color(1, 1, 1, 0.07f));
      break;
    default: {  // a pictogram
      // Glyphs listed here are drawn large in a colour of their own and ignore the style's colour;
      // the rest go in white on a disc of that colour.
      struct Natural {
        Glyph g;
        uint32_t rgb;
      };
      static const Natural natural[] = {{Glyph::Star, 0xFFC83D}, {Glyph::Heart, 0xF04A4A}, {Glyph::Lock, 0xA7AEB8},
                                        {Glyph::Hand, 0xFFE3C4}, {Glyph::Arrow, 0xFF9F1C}, {Glyph::Trophy, 0xFFC83D},
                                        {Glyph::Gift, 0xF0524A}, {Glyph::Bolt, 0xFFD23F}};
      const Natural* n = nullptr;
      for (const Natural& e : natural)
        if (e.g == s.glyph) n = &e;
      if (n) {
        Color c = Hex(n->rgb);
        // The dark copy is 8% larger and starts 4% further up and left, so it stays centred and
        // shows as an even border.
        DrawGlyph(p, s.glyph, -S * 0.04f, -S * 0.04f, S * 1.08f, Shade(c, 0.4f), fonts_);
        DrawGlyph(p, s.glyph, 0, 0, S, c, fonts_);
      } else {
        p.Circle(S / 2, S / 2, S * 0.48f, Shade(s.color, 0.6f));
        p.Circle(S / 2, S / 2, S * 0.43f, Paint(Lighten(s.color, 0.25f), s.color));
        DrawGlyph(p, s.glyph, S * 0.2f, S * 0.2f, S * 0.6f, Color::white(), fonts_);
      }
      // Centred at 0.8 with radius 0.17, the badge ends at 0.97 of the size and stays inside the
      // picture. Number 0 means no badge.
      if (s.number > 0) DrawNumberBadge(p, s.number, S * 0.8f, S * 0.8f, S * 0.17f, Hex(0x2F86DE));
      break;
    }
  }
  return p;
}

// Static, so it works without fonts or an instance. At 64 pixels the squares are 8 wide, eight to
// a side; small requests still get an 8 pixel picture with squares of 2.
Painter PlaceholderArt::MissingMarker(int pixels) {
  Painter p(std::max(pixels, 8), std::max(pixels, 8));
  p.Checker(std::max(2, pixels / 8), Color(1, 0, 1), Color(0.1f, 0, 0.1f));
  return p;
}

}  // namespace qm
