/*
 * Draws simple icons from vector shapes, and picks an icon for a word. GlyphForWord maps a word to
 * a Glyph, and DrawGlyph paints that glyph into a square on the Painter. Shapes are written in 0
 * to 1 coordinates and pass through a Box, which turns them into painter coordinates, so one
 * description serves any size. The small helpers cover polygons, polylines, rounded blocks, arcs
 * and stars, while the few glyphs made of characters go through the text renderer and need a font
 * library.
 */
#include "platform/backend/sdl/ArtGlyphs.h"

#include <cmath>
#include <string>
#include <utility>

#include "platform/backend/sdl/TextRenderer.h"

namespace qm {

namespace {
constexpr float kPi = 3.14159265f;

// Unit-square coordinates of the glyph box, y down.
struct Box {
  // Left and top edge of the square, then its side length.
  float x, y, s;
  Vec2 P(float u, float v) const { return {x + u * s, y + v * s}; }
  // Lengths such as radii and line widths are scaled but not shifted, unlike the points from P.
  float L(float u) const { return u * s; }
};

void Poly(Painter& p, const Box& b, std::initializer_list<std::pair<float, float>> uv, const Paint& c) {
  std::vector<Vec2> pts;
  for (auto [u, v] : uv) pts.push_back(b.P(u, v));
  p.Polygon(pts, c);
}

// Joins consecutive points with separate lines and does not close the path; a single point draws
// nothing. The width w is a fraction of the box side, like the coordinates.
void Stroke(Painter& p, const Box& b, std::initializer_list<std::pair<float, float>> uv, float w, const Paint& c) {
  Vec2 prev{};
  bool first = true;
  for (auto [u, v] : uv) {
    Vec2 q = b.P(u, v);
    if (!first) p.Line(prev, q, b.L(w), c);
    prev = q;
    first = false;
  }
}

// Takes two opposite corners, top-left then bottom-right, not a corner and a size. The corner
// radius r is also a fraction of the box side.
void Block(Painter& p, const Box& b, float u0, float v0, float u1, float v1, float r, const Paint& c) {
  p.RoundRect(b.P(u0, v0).x, b.P(u0, v0).y, b.P(u1, v1).x, b.P(u1, v1).y, b.L(r), c);
}

// An arc as a chain of short lines; degrees counter-clockwise on screen from the right.
void Arc(Painter& p, const Box& b, float cu, float cv, float r, float from, float to, float w, const Paint& c) {
  // One segment per 10 degrees, but at least 4 so that short arcs still look curved: a half circle
  // gets 18, and -45 to 45 gets 9.
  int steps = std::max(4, static_cast<int>(std::fabs(to - from) / 10));
  Vec2 prev{};
  for (int i = 0; i <= steps; ++i) {
    float a = (from + (to - from) * static_cast<float>(i) / static_cast<float>(steps)) * kPi / 180;
    // The sine is subtracted because v grows downwards, which makes positive angles run
    // counter-clockwise on screen.
    Vec2 q = b.P(cu + std::cos(a) * r, cv - std::sin(a) * r);
    if (i > 0) p.Line(prev, q, b.L(w), c);
    prev = q;
  }
}

// Renders the text to its own picture and copies that into the middle of the box. Without a font
// library nothing is drawn, so the lettered glyphs are simply left blank.
void Letters(Painter& p, const Box& b, const char* text, Color c, FontLibrary* fonts) {
  if (!fonts) return;
  TextPicture pic;
  TextStyle st;
  st.bold = true;
  // The text is 80% of the box side, with a floor of 4 for tiny boxes: a side of 40 gives size 32.
  st.size = std::max(4, static_cast<int>(b.s * 0.8f));
  pic.runs.push_back({text, st});
  pic.baseColor = c;
  Painter t = PaintText(*fonts, pic);
  // A picture this narrow holds no visible text, so there is nothing to copy.
  if (t.width() <= 1) return;
  // Half the leftover space goes on each side: a picture 20 wide in a box of 40 starts 10 in. The
  // offset turns negative when the text is larger than the box.
  p.Draw(t.pixels().data(), t.width(), t.height(), t.width(), static_cast<int>(b.x + (b.s - static_cast<float>(t.width())) / 2),
         static_cast<int>(b.y + (b.s - static_cast<float>(t.height())) / 2));
}

// Places ten corners 36 degrees apart, alternating between the outer radius 0.46 and the inner
// 0.19. The first is at 90 degrees, straight up, at (0.5, 0.08). The centre sits at 0.54, a little
// below the middle, because a five-pointed star reaches less far down than up.
void StarShape(Painter& p, const Box& b, const Paint& c) {
  std::vector<Vec2> pts;
  for (int i = 0; i < 10; ++i) {
    float a = (90 + 36.0f * static_cast<float>(i)) * kPi / 180;
    float r = i % 2 ? 0.19f : 0.46f;
    pts.push_back(b.P(0.5f + std::cos(a) * r, 0.54f - std::sin(a) * r));
  }
  p.Polygon(pts, c);
}
}  // namespace

// Matches the whole word exactly and in lower case only, so the caller has to split names into
// words and lower their case first. An unlisted word gives Glyph::None, which DrawGlyph ignores.
// Coin and Diamond have no word here and must be chosen directly.
Glyph GlyphForWord(std::string_view w) {
  static const std::pair<const char*, Glyph> table[] = {
      {"setting", Glyph::Gear},   {"settings", Glyph::Gear},  {"set", Glyph::Gear},        {"gear", Glyph::Gear},
      {"option", Glyph::Gear},    {"options", Glyph::Gear},   {"close", Glyph::Cross},     {"exit", Glyph::Cross},
      {"cancel", Glyph::Cross},   {"guanbi", Glyph::Cross},   {"sound", Glyph::Speaker},   {"audio", Glyph::Speaker},
      {"volume", Glyph::Speaker}, {"music", Glyph::Note},     {"shop", Glyph::Bag},        {"store", Glyph::Bag},
      {"mall", Glyph::Bag},       {"task", Glyph::List},      {"mission", Glyph::List},    {"quest", Glyph::List},
      {"daily", Glyph::List},     {"rank", Glyph::Star},      {"star", Glyph::Star},       {"achievement", Glyph::Star},
      {"ad", Glyph::Play},        {"video", Glyph::Play},     {"play", Glyph::Play},       {"start", Glyph::Play},
      {"fight", Glyph::Target},   {"battle", Glyph::Target},  {"attack", Glyph::Target},   {"aim", Glyph::Target},
      {"sniper", Glyph::Target},  {"recycle", Glyph::Trash},  {"trash", Glyph::Trash},     {"sell", Glyph::Trash},
      {"huishou", Glyph::Trash},  {"speed", Glyph::Speed},    {"fast", Glyph::Speed},      {"accelerate", Glyph::Speed},
      {"gift", Glyph::Gift},      {"reward", Glyph::Gift},    {"bonus", Glyph::Gift},      {"sign", Glyph::Calendar},
      {"signin", Glyph::Calendar}, {"calendar", Glyph::Calendar}, {"wheel", Glyph::Wheel}, {"lucky", Glyph::Wheel},
      {"spin", Glyph::Wheel},     {"lock", Glyph::Lock},      {"locked", Glyph::Lock},     {"home", Glyph::Home},
      {"back", Glyph::Back},      {"return", Glyph::Back},    {"arrow", Glyph::Arrow},     {"jiantou", Glyph::Arrow},
      {"help", Glyph::Question},  {"question", Glyph::Question}, {"info", Glyph::Info},    {"tip", Glyph::Info},
      {"plus", Glyph::Plus},      {"add", Glyph::Plus},       {"minus", Glyph::Minus},     {"power", Glyph::Bolt},
      {"boost", Glyph::Bolt},     {"energy", Glyph::Bolt},    {"stamina", Glyph::Bolt},    {"heart", Glyph::Heart},
      {"hp", Glyph::Heart},       {"life", Glyph::Heart},     {"hand", Glyph::Hand},       {"finger", Glyph::Hand},
      {"shouzhi", Glyph::Hand},   {"check", Glyph::Check},    {"ok", Glyph::Check},        {"confirm", Glyph::Check},
      {"get", Glyph::Check},      {"claim", Glyph::Check},    {"collect", Glyph::Check},   {"trophy", Glyph::Trophy},
      {"cup", Glyph::Trophy},     {"card", Glyph::Card},      {"double", Glyph::Double},   {"x2", Glyph::Double},
  };
  // A linear scan, so if a word were listed twice the earlier entry would win.
  for (const auto& [word, g] : table)
    if (w == word) return g;
  return Glyph::None;
}

// The square's top-left corner is (x, y) and its side is size. Each case draws in order, so later
// shapes cover earlier ones. The fonts pointer matters only to Question, Info and Double and may
// be null for the others.
void DrawGlyph(Painter& p, Glyph g, float x, float y, float size, Color c, FontLibrary* fonts) {
  Box b{x, y, size};
  Paint k(c);
  switch (g) {
    case Glyph::None: return;
    case Glyph::Gear:
      p.Ring(b.P(.5f, .5f).x, b.P(.5f, .5f).y, b.L(.31f), b.L(.15f), k);
      // Eight teeth at 45 degree steps; each starts at radius .3, within the ring's band, so it
      // joins the ring without a gap.
      for (int i = 0; i < 8; ++i) {
        float a = static_cast<float>(i) * kPi / 4;
        p.Line(b.P(.5f + std::cos(a) * .3f, .5f + std::sin(a) * .3f), b.P(.5f + std::cos(a) * .4f, .5f + std::sin(a) * .4f),
               b.L(.13f), k);
      }
      return;
    case Glyph::Cross:
      Stroke(p, b, {{.24f, .24f}, {.76f, .76f}}, .15f, k);
      Stroke(p, b, {{.76f, .24f}, {.24f, .76f}}, .15f, k);
      return;
    case Glyph::Speaker:
      Poly(p, b, {{.12f, .38f}, {.3f, .38f}, {.5f, .2f}, {.5f, .8f}, {.3f, .62f}, {.12f, .62f}}, k);
      // Both sound waves share the centre (.5, .5) and open to the right, since their angles lie
      // around 0.
      Arc(p, b, .5f, .5f, .16f, -45, 45, .07f, k);
      Arc(p, b, .5f, .5f, .32f, -50, 50, .07f, k);
      return;
    case Glyph::Note:
      p.Circle(b.P(.36f, .72f).x, b.P(.36f, .72f).y, b.L(.14f), k);
      Stroke(p, b, {{.47f, .72f}, {.47f, .18f}}, .08f, k);
      Stroke(p, b, {{.47f, .2f}, {.74f, .34f}}, .1f, k);
      return;
    case Glyph::Bag:
      Block(p, b, .18f, .38f, .82f, .86f, .07f, k);
      // The upper half circle forms the handle; its ends at v = .4 lie just inside the bag's body,
      // which begins at .38.
      Arc(p, b, .5f, .4f, .17f, 0, 180, .07f, k);
      return;
    case Glyph::List:
      for (float v : {.28f, .5f, .72f}) {
        p.Circle(b.P(.22f, v).x, b.P(.22f, v).y, b.L(.06f), k);
        Stroke(p, b, {{.38f, v}, {.8f, v}}, .1f, k);
      }
      return;
    case Glyph::Star: StarShape(p, b, k); return;
    case Glyph::Play: Poly(p, b, {{.3f, .18f}, {.3f, .82f}, {.82f, .5f}}, k); return;
    case Glyph::Target:
      p.Ring(b.P(.5f, .5f).x, b.P(.5f, .5f).y, b.L(.34f), b.L(.08f), k);
      p.Circle(b.P(.5f, .5f).x, b.P(.5f, .5f).y, b.L(.07f), k);
      // The four ticks run from .45 to .2 away from the centre, so they cross the ring and stop
      // short of the dot, whose radius is .07.
      for (auto [u0, v0, u1, v1] : {std::tuple{.5f, .05f, .5f, .3f}, {.5f, .7f, .5f, .95f}, {.05f, .5f, .3f, .5f},
                                    {.7f, .5f, .95f, .5f}})
        p.Line(b.P(u0, v0), b.P(u1, v1), b.L(.07f), k);
      return;
    case Glyph::Trash:
      Stroke(p, b, {{.18f, .25f}, {.82f, .25f}}, .08f, k);
      Block(p, b, .4f, .12f, .6f, .24f, .03f, k);
      Poly(p, b, {{.25f, .32f}, {.75f, .32f}, {.69f, .88f}, {.31f, .88f}}, k);
      return;
    case Glyph::Speed:
      Stroke(p, b, {{.18f, .24f}, {.44f, .5f}, {.18f, .76f}}, .12f, k);
      Stroke(p, b, {{.5f, .24f}, {.76f, .5f}, {.5f, .76f}}, .12f, k);
      return;
    case Glyph::Gift:
      // The halves stop at u = .46 and resume at .54, and the uncovered strip between them reads
      // as the ribbon. The lid is wider than the body and split at the same place.
      Block(p, b, .16f, .47f, .46f, .88f, .03f, k);
      Block(p, b, .54f, .47f, .84f, .88f, .03f, k);
      Block(p, b, .12f, .32f, .46f, .44f, .03f, k);
      Block(p, b, .54f, .32f, .88f, .44f, .03f, k);
      p.Ring(b.P(.38f, .2f).x, b.P(.38f, .2f).y, b.L(.11f), b.L(.05f), k);
      p.Ring(b.P(.62f, .2f).x, b.P(.62f, .2f).y, b.L(.11f), b.L(.05f), k);
      return;
    case Glyph::Calendar:
      Block(p, b, .14f, .2f, .86f, .38f, .05f, k);
      // An open path: the header block above closes the frame's top side.
      Stroke(p, b, {{.16f, .36f}, {.16f, .86f}, {.84f, .86f}, {.84f, .36f}}, .07f, k);
      Stroke(p, b, {{.32f, .1f}, {.32f, .26f}}, .08f, k);
      Stroke(p, b, {{.68f, .1f}, {.68f, .26f}}, .08f, k);
      for (float u : {.33f, .5f, .67f})
        for (float v : {.52f, .7f}) p.Circle(b.P(u, v).x, b.P(u, v).y, b.L(.05f), k);
      return;
    case Glyph::Wheel:
      p.Ring(b.P(.5f, .5f).x, b.P(.5f, .5f).y, b.L(.42f), b.L(.08f), k);
      // Four full diameters, 45 degrees apart, are enough for eight sectors.
      for (int i = 0; i < 4; ++i) {
        float a = static_cast<float>(i) * kPi / 4;
        p.Line(b.P(.5f - std::cos(a) * .36f, .5f - std::sin(a) * .36f), b.P(.5f + std::cos(a) * .36f, .5f + std::sin(a) * .36f),
               b.L(.06f), k);
      }
      p.Circle(b.P(.5f, .5f).x, b.P(.5f, .5f).y, b.L(.1f), k);
      return;
    case Glyph::Lock:
      // The arc ends at u = .31 and .69, where the two strokes below carry the shackle down into
      // the body, which starts at v = .46.
      Arc(p, b, .5f, .44f, .19f, 0, 180, .09f, k);
      Stroke(p, b, {{.31f, .44f}, {.31f, .5f}}, .09f, k);
      Stroke(p, b, {{.69f, .44f}, {.69f, .5f}}, .09f, k);
      Block(p, b, .2f, .46f, .8f, .88f, .08f, k);
      return;
    case Glyph::Home:
      Poly(p, b, {{.5f, .12f}, {.9f, .5f}, {.1f, .5f}}, k);
      // Two side walls and a band across the top leave the door open as a gap from u = .42 to .58
      // below v = .6.
      Block(p, b, .22f, .45f, .42f, .86f, .02f, k);
      Block(p, b, .58f, .45f, .78f, .86f, .02f, k);
      Block(p, b, .22f, .45f, .78f, .6f, .02f, k);
      return;
    case Glyph::Back:
      Poly(p, b, {{.12f, .5f}, {.46f, .18f}, {.46f, .82f}}, k);
      // The shaft begins at u = .4, inside the head that ends at .46, so no seam shows between
      // them.
      Block(p, b, .4f, .39f, .86f, .61f, .04f, k);
      return;
    case Glyph::Arrow:
      // Points down: v grows downwards, so the tip at .9 is the lowest point.
      Poly(p, b, {{.5f, .9f}, {.14f, .5f}, {.86f, .5f}}, k);
      Block(p, b, .36f, .1f, .64f, .55f, .04f, k);
      return;
    case Glyph::Question: Letters(p, b, "?", c, fonts); return;
    case Glyph::Info: Letters(p, b, "i", c, fonts); return;
    case Glyph::Double: Letters(p, b, "x2", c, fonts); return;
    case Glyph::Plus:
      Stroke(p, b, {{.5f, .18f}, {.5f, .82f}}, .17f, k);
      Stroke(p, b, {{.18f, .5f}, {.82f, .5f}}, .17f, k);
      return;
    case Glyph::Minus: Stroke(p, b, {{.18f, .5f}, {.82f, .5f}}, .17f, k); return;
    case Glyph::Bolt:
      Poly(p, b, {{.58f, .06f}, {.2f, .56f}, {.46f, .56f}, {.38f, .94f}, {.8f, .42f}, {.54f, .42f}, {.64f, .06f}}, k);
      return;
    case Glyph::Heart:
      p.Circle(b.P(.33f, .38f).x, b.P(.33f, .38f).y, b.L(.19f), k);
      p.Circle(b.P(.67f, .38f).x, b.P(.67f, .38f).y, b.L(.19f), k);
      // The triangle's top edge at v = .46 runs through the lower part of both circles, merging
      // the two lobes with the point.
      Poly(p, b, {{.16f, .46f}, {.84f, .46f}, {.5f, .88f}}, k);
      return;
    case Glyph::Hand:
      Block(p, b, .4f, .06f, .58f, .55f, .09f, k);
      // The palm starts at v = .44, above the finger's end at .55, so the finger's rounded lower
      // end is hidden in it.
      Block(p, b, .3f, .44f, .8f, .92f, .13f, k);
      Stroke(p, b, {{.34f, .62f}, {.18f, .46f}}, .13f, k);
      return;
    case Glyph::Check: Stroke(p, b, {{.18f, .52f}, {.42f, .76f}, {.84f, .26f}}, .15f, k); return;
    case Glyph::Coin:
      p.Ring(b.P(.5f, .5f).x, b.P(.5f, .5f).y, b.L(.42f), b.L(.08f), k);
      p.Circle(b.P(.5f, .5f).x, b.P(.5f, .5f).y, b.L(.25f), k);
      return;
    case Glyph::Diamond:
      Poly(p, b, {{.18f, .38f}, {.34f, .16f}, {.66f, .16f}, {.82f, .38f}, {.5f, .86f}}, k);
      return;
    case Glyph::Trophy:
      Poly(p, b, {{.26f, .14f}, {.74f, .14f}, {.68f, .48f}, {.5f, .6f}, {.32f, .48f}}, k);
      // The handles are mirrored half circles: 90 to 270 bulges left and -90 to 90 bulges right,
      // each centred on an upper side of the cup.
      Arc(p, b, .26f, .3f, .12f, 90, 270, .06f, k);
      Arc(p, b, .74f, .3f, .12f, -90, 90, .06f, k);
      Block(p, b, .44f, .56f, .56f, .76f, .02f, k);
      Block(p, b, .28f, .76f, .72f, .88f, .03f, k);
      return;
    case Glyph::Card:
      Block(p, b, .12f, .24f, .88f, .76f, .07f, k);
      return;
  }
}

}  // namespace qm
