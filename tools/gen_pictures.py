#!/usr/bin/env python3
"""Writes the interface pictures as SVG files into assets/, one per sprite name: the name
"UI/btn_pause_dark" is the file assets/UI/btn_pause_dark.svg.

The files are the art: an artist may redraw any of them by hand. This script drew the first
set in one style (candy buttons with a darker lip, white pictograms with a soft shadow,
outlined icons in the game's palette); it leaves existing files alone unless run with
--force, so a hand-drawn picture is never overwritten.

Two attributes of the root <svg> element tell the game how to lay a picture out:
  data-slice="B"   a frame (buttons with labels, panels, bars): nine-sliced, B units of the
                   drawing kept unscaled at each edge, one unit being one canvas unit;
  (none)           a picture drawn into its rectangle, fitted as preserveAspectRatio says;
  data-resolution="R"  a soft picture (glow, vignette, backdrop) made at R times the size
                   shown and stretched, since large soft gradients are slow to draw.
width and height give the picture's native size in canvas units.
"""

import math
import os
import sys

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets")

# ---------------------------------------------------------------------------------------
# Palette and colour helpers
# ---------------------------------------------------------------------------------------
GREEN = "#43B54C"
BLUE = "#2F86DE"
RED = "#E2483C"
GOLD = "#F5B324"
ORANGE = "#F28C28"
PURPLE = "#8E57D6"
GREY = "#8C939E"
DARK = "#2A3446"
NAVY = "#1E2536"
CREAM = "#F6EEDC"
BROWN = "#7A5230"
YELLOW = "#F7C325"
CYAN = "#2EC4D6"
SKIN = "#F2C9A0"
INK = "#151A22"
METAL = "#3D4350"
BANDS = ["#4CAF50", "#2E86DE", "#8E44AD", "#F39C12", "#E74C3C"]


def rgb(c):
    c = c.lstrip("#")
    return tuple(int(c[i:i + 2], 16) for i in (0, 2, 4))


def hexc(t):
    return "#%02X%02X%02X" % tuple(max(0, min(255, int(round(v)))) for v in t)


def shade(c, k):
    return hexc(v * k for v in rgb(c))


def light(c, t):
    return hexc(v + (255 - v) * t for v in rgb(c))


def f(v):
    """A number for an attribute: at most two decimals, no trailing zeros."""
    s = "%.2f" % v
    s = s.rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def pts(points):
    return " ".join(f(x) + "," + f(y) for x, y in points)


class Svg:
    """One drawing: a view box, its defs and its body."""

    def __init__(self, w, h, size=None, slice_=None, aspect=None, resolution=None):
        self.w, self.h = w, h
        self.size = size or (w, h)
        self.slice = slice_
        self.aspect = aspect
        self.resolution = resolution
        self.defs = []
        self.body = []
        self.ids = 0

    def id(self, kind):
        self.ids += 1
        return "%s%d" % (kind, self.ids)

    def vgrad(self, top, bottom, y1=0, y2=1, stops=None):
        gid = self.id("g")
        stops = stops or [(0, top, 1), (1, bottom, 1)]
        s = "".join('<stop offset="%s" stop-color="%s" stop-opacity="%s"/>' % (f(o), c, f(a)) for o, c, a in stops)
        self.defs.append('<linearGradient id="%s" x1="0" y1="%s" x2="0" y2="%s">%s</linearGradient>' % (gid, f(y1), f(y2), s))
        return "url(#%s)" % gid

    def hgrad(self, stops):
        gid = self.id("g")
        s = "".join('<stop offset="%s" stop-color="%s" stop-opacity="%s"/>' % (f(o), c, f(a)) for o, c, a in stops)
        self.defs.append('<linearGradient id="%s" x1="0" y1="0" x2="1" y2="0">%s</linearGradient>' % (gid, s))
        return "url(#%s)" % gid

    def rgrad(self, stops, cx=0.5, cy=0.5, r=0.5):
        gid = self.id("r")
        s = "".join('<stop offset="%s" stop-color="%s" stop-opacity="%s"/>' % (f(o), c, f(a)) for o, c, a in stops)
        self.defs.append('<radialGradient id="%s" cx="%s" cy="%s" r="%s">%s</radialGradient>' % (gid, f(cx), f(cy), f(r), s))
        return "url(#%s)" % gid

    def add(self, *parts):
        self.body.extend(parts)
        return self

    def text(self):
        attrs = 'xmlns="http://www.w3.org/2000/svg" width="%s" height="%s" viewBox="0 0 %s %s"' % (
            f(self.size[0]), f(self.size[1]), f(self.w), f(self.h))
        if self.slice:
            attrs += ' data-slice="%s"' % f(self.slice)
        if self.aspect:
            attrs += ' preserveAspectRatio="%s"' % self.aspect
        if self.resolution:
            attrs += ' data-resolution="%s"' % f(self.resolution)
        defs = "<defs>%s</defs>\n" % "".join(self.defs) if self.defs else ""
        return "<svg %s>\n%s%s\n</svg>\n" % (attrs, defs, "\n".join(self.body))


# Shapes, as SVG elements.
def rect(x, y, w, h, r, fill, extra=""):
    return '<rect x="%s" y="%s" width="%s" height="%s" rx="%s" fill="%s"%s/>' % (f(x), f(y), f(w), f(h), f(r), fill, extra)


def circle(cx, cy, r, fill, extra=""):
    return '<circle cx="%s" cy="%s" r="%s" fill="%s"%s/>' % (f(cx), f(cy), f(r), fill, extra)


def poly(points, fill, extra=""):
    return '<polygon points="%s" fill="%s"%s/>' % (pts(points), fill, extra)


def path(d, fill, extra=""):
    return '<path d="%s" fill="%s"%s/>' % (d, fill, extra)


def line(points, color, width, extra=""):
    return '<polyline points="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round" stroke-linejoin="round"%s/>' % (
        pts(points), color, f(width), extra)


def ring(cx, cy, r, width, color, extra=""):
    return '<circle cx="%s" cy="%s" r="%s" fill="none" stroke="%s" stroke-width="%s"%s/>' % (f(cx), f(cy), f(r), color, f(width), extra)


def outlined(width, color=INK):
    """Attributes that draw a shape's outline behind its fill."""
    return ' stroke="%s" stroke-width="%s" stroke-linejoin="round" paint-order="stroke"' % (color, f(width))


def group(inner, transform="", extra=""):
    t = ' transform="%s"' % transform if transform else ""
    return "<g%s%s>%s</g>" % (t, extra, "".join(inner) if isinstance(inner, list) else inner)


def arc_path(cx, cy, r, a0, a1):
    """An arc from angle a0 to a1 (degrees, clockwise on screen from the right)."""
    x0, y0 = cx + r * math.cos(math.radians(a0)), cy + r * math.sin(math.radians(a0))
    x1, y1 = cx + r * math.cos(math.radians(a1)), cy + r * math.sin(math.radians(a1))
    large = 1 if (a1 - a0) % 360 > 180 else 0
    return "M%s,%s A%s,%s 0 %d 1 %s,%s" % (f(x0), f(y0), f(r), f(r), large, f(x1), f(y1))


def star_points(cx, cy, r_out, r_in, n=5, rot=-90):
    out = []
    for i in range(2 * n):
        a = math.radians(rot + 180.0 / n * i)
        r = r_out if i % 2 == 0 else r_in
        out.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return out


# ---------------------------------------------------------------------------------------
# Pictograms: one colour, in a 100 x 100 box
# ---------------------------------------------------------------------------------------
def g_pause(c):
    return [rect(27, 22, 17, 56, 5, c), rect(56, 22, 17, 56, 5, c)]


def g_gear(c):
    teeth = []
    for i in range(8):
        teeth.append(rect(43, 10, 14, 18, 3, c, ' transform="rotate(%d 50 50)"' % (i * 45)))
    return teeth + [ring(50, 50, 22, 15, c)]


def g_cross(c):
    return [rect(42, 14, 16, 72, 7, c, ' transform="rotate(45 50 50)"'),
            rect(42, 14, 16, 72, 7, c, ' transform="rotate(-45 50 50)"')]


def g_plus(c):
    return [rect(41, 16, 18, 68, 7, c), rect(16, 41, 68, 18, 7, c)]


def g_phone(c, cut):
    body = path("M40,16 h20 a8,8 0 0 1 8,8 v52 a8,8 0 0 1 -8,8 h-20 a8,8 0 0 1 -8,-8 v-52 a8,8 0 0 1 8,-8 z "
                "M39,26 v40 h22 v-40 z", c, ' fill-rule="evenodd"')
    return [body, circle(50, 74, 3.5, c), rect(45, 19, 10, 3, 1.5, cut)]


def g_vibrate(c, cut):
    waves = [path(arc_path(50, 50, r, 150, 210), "none", ' stroke="%s" stroke-width="6" stroke-linecap="round"' % c) for r in (28, 40)]
    waves += [path(arc_path(50, 50, r, -30, 30), "none", ' stroke="%s" stroke-width="6" stroke-linecap="round"' % c) for r in (28, 40)]
    return waves + g_phone(c, cut)


def g_vibrate_off(c, cut):
    return g_phone(c, cut) + [line([(20, 80), (80, 20)], cut, 16), line([(20, 80), (80, 20)], c, 8)]


def g_reload(c, cut):
    arc = path(arc_path(50, 52, 30, -60, 230), "none", ' stroke="%s" stroke-width="10" stroke-linecap="round"' % c)
    head = poly([(66, 14), (86, 30), (62, 38)], c, ' stroke="%s" stroke-width="3" stroke-linejoin="round"' % c)
    bullet = path("M44,66 v-18 q0,-12 6,-16 q6,4 6,16 v18 z", c) + rect(42, 66, 16, 6, 1.5, c)
    return [arc, head, bullet]


def g_gatling(c, cut):
    barrels = [rect(38, y, 50, 7, 3, c) for y in (33, 43, 53)]
    return barrels + [rect(14, 28, 32, 38, 7, c), rect(80, 30, 8, 34, 3, c),
                      path("M22,64 l-4,20 h12 l4,-20 z", c), rect(18, 36, 20, 6, 3, cut),
                      rect(18, 48, 20, 6, 3, cut)]


def g_drone(c, cut):
    out = []
    for (x, y) in ((24, 24), (76, 24), (24, 76), (76, 76)):
        out.append(line([(50, 50), (x, y)], c, 8))
        out.append(ring(x, y, 13, 5, c))
        out.append(circle(x, y, 4, c))
    out.append(rect(36, 38, 28, 24, 8, c))
    out.append(circle(50, 50, 5, cut))
    return out


def g_trophy(c, cut):
    cup = path("M28,16 h44 v14 q0,24 -22,30 q-22,-6 -22,-30 z", c)
    handles = [path(arc_path(28, 32, 11, 90, 270), "none", ' stroke="%s" stroke-width="6"' % c),
               path(arc_path(72, 32, 11, -90, 90), "none", ' stroke="%s" stroke-width="6"' % c)]
    return [cup] + handles + [rect(44, 58, 12, 14, 2, c), rect(30, 72, 40, 12, 4, c),
                              poly(star_points(50, 34, 10, 4.5), cut)]


def g_podium(c, cut):
    return [rect(36, 46, 28, 40, 3, c), rect(12, 60, 24, 26, 3, c), rect(64, 66, 24, 20, 3, c),
            poly(star_points(50, 26, 16, 7), c), rect(46, 54, 8, 20, 2, cut)]


def g_clipboard(c, cut):
    out = [rect(20, 18, 60, 70, 9, c), rect(36, 10, 28, 16, 5, c), rect(28, 28, 44, 52, 4, cut)]
    for y in (40, 54, 68):
        out.append(line([(33, y), (37, y + 4), (44, y - 4)], c, 4.5))
        out.append(rect(49, y - 2.5, 18, 5, 2.5, c))
    return out


def g_medal(c, cut):
    return [poly([(30, 8), (46, 8), (56, 40), (40, 40)], c), poly([(70, 8), (54, 8), (44, 40), (60, 40)], c),
            circle(50, 62, 28, c), poly(star_points(50, 63, 19, 8.5), cut)]


def g_trash(c, cut):
    return [rect(16, 22, 68, 10, 4, c), rect(40, 12, 20, 12, 4, c),
            path("M24,36 h52 l-5,48 q-1,6 -7,6 h-28 q-6,0 -7,-6 z", c),
            rect(36, 44, 7, 36, 3.5, cut), rect(57, 44, 7, 36, 3.5, cut), rect(46.5, 44, 7, 36, 3.5, cut)]


def g_bag(c, cut):
    return [path(arc_path(50, 38, 15, 180, 360), "none", ' stroke="%s" stroke-width="7" stroke-linecap="round"' % c),
            path("M20,36 h60 l6,46 q1,8 -7,8 h-58 q-8,0 -7,-8 z", c),
            circle(50, 62, 13, cut), circle(50, 62, 8, c)]


def g_calendar(c, cut):
    out = [rect(14, 20, 72, 68, 9, c), rect(22, 38, 56, 42, 4, cut), rect(28, 10, 10, 20, 5, c), rect(62, 10, 10, 20, 5, c)]
    out.append(line([(34, 58), (45, 69), (66, 47)], c, 8))
    return out


def g_chevrons(c):
    return [line([(22, 24), (46, 50), (22, 76)], c, 13), line([(52, 24), (76, 50), (52, 76)], c, 13)]


def g_bolt(c):
    return [poly([(58, 6), (20, 56), (46, 56), (38, 94), (80, 40), (54, 40), (64, 6)], c)]


def g_target(c, cut):
    return [circle(50, 50, 38, c), circle(50, 50, 28, cut), circle(50, 50, 19, c), circle(50, 50, 9, cut),
            circle(50, 50, 4, c)]


def g_play(c):
    return [path("M34,20 q0,-6 6,-3 l40,27 q5,4 0,8 l-40,27 q-6,3 -6,-3 z", c)]


def g_screen_play(c, cut):
    return [rect(12, 18, 76, 56, 10, c), path("M41,32 l22,14 l-22,14 z", cut, ' stroke="%s" stroke-width="3" stroke-linejoin="round"' % cut),
            rect(34, 80, 32, 7, 3.5, c), rect(46, 72, 8, 10, 2, c)]


def wedge(cx, cy, r, a0, a1, fill):
    """A pie slice from angle a0 to a1 (degrees, clockwise on screen from the right)."""
    p0 = (cx + r * math.cos(math.radians(a0)), cy + r * math.sin(math.radians(a0)))
    p1 = (cx + r * math.cos(math.radians(a1)), cy + r * math.sin(math.radians(a1)))
    return path("M%s,%s L%s,%s A%s,%s 0 0 1 %s,%s z" % (f(cx), f(cy), f(p0[0]), f(p0[1]), f(r), f(r), f(p1[0]), f(p1[1])), fill)


def g_wheel(c, cut):
    out = [ring(50, 54, 33, 9, c)]
    for i in range(8):
        a = math.radians(i * 45)
        out.append(line([(50 + 8 * math.cos(a), 54 + 8 * math.sin(a)), (50 + 30 * math.cos(a), 54 + 30 * math.sin(a))], c, 6))
    for i in range(8):
        a = math.radians(i * 45 + 22.5)
        out.append(circle(50 + 33 * math.cos(a), 54 + 33 * math.sin(a), 3, cut))
    return out + [circle(50, 54, 10, c), circle(50, 54, 4, cut), poly([(38, 4), (62, 4), (50, 24)], c)]


def g_swords(c, cut):
    def sword(rot):
        return group([path("M43,66 v-52 l7,-12 l7,12 v52 z", c), rect(32, 62, 36, 9, 4, c),
                      rect(45.5, 70, 9, 16, 3, c), circle(50, 90, 6, c), line([(50, 16), (50, 60)], cut, 2.5)],
                     "rotate(%d 50 50)" % rot)
    return [sword(40), sword(-40)]


def g_infinity(c):
    return [path("M50,50 c-8,-10 -14,-14 -20,-14 a14,14 0 0 0 0,28 c6,0 12,-4 20,-14 c8,-10 14,-14 20,-14 a14,14 0 0 1 0,28 "
                 "c-6,0 -12,-4 -20,-14 z", "none", ' stroke="%s" stroke-width="7"' % c)]


DRAGON_HEAD = ("M10,66 q2,-22 22,-30 l-8,-22 l22,16 l6,-20 l10,22 q22,2 32,20 l-2,8 q-10,6 -26,6 l20,4 "
               "q-4,12 -22,12 l4,12 q-20,4 -34,-6 q-10,4 -20,0 q4,-8 -4,-14 z")


def g_dragon(c, cut):
    return [path(DRAGON_HEAD, c), circle(60, 42, 5, cut), circle(82, 50, 2.5, cut),
            path("M40,34 q10,-6 20,-2", "none", ' stroke="%s" stroke-width="3.5" stroke-linecap="round"' % cut),
            poly([(64, 64), (68, 71), (60, 69)], cut), poly([(74, 64), (77, 70), (70, 68)], cut)]


def g_lines(c):
    return [rect(22, 26, 56, 10, 5, c), rect(22, 45, 56, 10, 5, c), rect(22, 64, 56, 10, 5, c)]


def g_swap(c):
    return [path("M14,30 h48 v-14 l24,22 l-24,22 v-14 h-48 z", c), path("M86,70 h-48 v-14 l-24,22 l24,22 v-14 h48 z", c)]


def g_lock(c, cut):
    return [path(arc_path(50, 42, 17, 180, 360), "none", ' stroke="%s" stroke-width="9"' % c),
            rect(33, 40, 9, 8, 0, c), rect(58, 40, 9, 8, 0, c),
            rect(22, 44, 56, 44, 9, c), circle(50, 62, 6, cut), rect(47, 64, 6, 12, 3, cut)]


def g_stamina_plus(c):
    return [poly([(44, 10), (18, 52), (38, 52), (30, 90), (62, 44), (42, 44), (52, 10)], c),
            rect(62, 56, 10, 30, 4, c), rect(52, 66, 30, 10, 4, c)]


def g_question(c, cut):
    return [circle(50, 50, 44, c),
            path("M36,38 q0,-16 14,-16 q15,0 15,14 q0,9 -9,13 q-4,2 -4,8 v3", "none",
                 ' stroke="%s" stroke-width="10" stroke-linecap="round" stroke-linejoin="round"' % cut),
            circle(52, 76, 6, cut)]


def g_info(c, cut):
    return [circle(50, 50, 44, c), circle(50, 28, 7, cut), rect(44, 40, 12, 38, 6, cut)]


# ---------------------------------------------------------------------------------------
# Buttons
# ---------------------------------------------------------------------------------------
def pictogram(glyph, colour, shadow=0.28, box=(20, 16, 60)):
    """A pictogram in `colour` with a soft shadow below, placed in the box (x, y, size)."""
    x, y, s = box
    k = s / 100.0
    return [group(glyph("#000000"), "translate(%s %s) scale(%s)" % (f(x), f(y + s * 0.04), f(k)), ' opacity="%s"' % f(shadow)),
            group(glyph(colour), "translate(%s %s) scale(%s)" % (f(x), f(y), f(k)))]


def with_cut(glyph_fn, cut):
    """A two-colour pictogram as a one-colour one: its holes in `cut` (in the shadow, dark too)."""
    return lambda c: glyph_fn(c, cut if c != "#000000" else c)


def button_face(s, x, y, w, h, r, colour, lip):
    """A candy button: the darker lip below, the face with a gloss on top."""
    face = s.vgrad(light(colour, 0.3), colour)
    return [rect(x, y + lip, w, h - lip, r, shade(colour, 0.62)),
            rect(x, y, w, h - lip, r, face),
            rect(x + w * 0.06, y + h * 0.05, w * 0.88, h * 0.36, r * 0.75, "#FFFFFF", ' opacity="0.22"')]


def round_button(colour, glyph=None, size=100):
    """A square button drawn whole, with its white pictogram (its holes in the button's colour)."""
    s = Svg(100, 100, (size, size))
    s.add(*button_face(s, 3, 3, 94, 94, 24, colour, 7))
    if glyph:
        s.add(*pictogram(with_cut(glyph, colour), "#FFFFFF", box=(20, 14, 60)))
    return s


def sliced_button(colour, tab=False):
    """A button for a label of its own: nine-sliced, so it keeps its corners at any size."""
    s = Svg(120, 120, slice_=40)
    if tab:
        face = s.vgrad(light(colour, 0.3), colour)
        s.add(path("M4,116 v-84 a28,28 0 0 1 28,-28 h56 a28,28 0 0 1 28,28 v84 z", shade(colour, 0.62)),
              path("M4,110 v-78 a28,28 0 0 1 28,-28 h56 a28,28 0 0 1 28,28 v78 z", face),
              rect(12, 10, 96, 36, 18, "#FFFFFF", ' opacity="0.22"'))
    else:
        s.add(*button_face(s, 2, 2, 116, 116, 30, colour, 9))
    return s


# ---------------------------------------------------------------------------------------
# Frames: panels, bars, ribbons
# ---------------------------------------------------------------------------------------
def panel(colour, rim, slice_=44, radius=34, gloss=True, rim_width=7):
    s = Svg(140, 140, slice_=slice_)
    s.add(rect(0, 0, 140, 140, radius, rim),
          rect(rim_width, rim_width, 140 - 2 * rim_width, 140 - 2 * rim_width, radius - rim_width,
               s.vgrad(light(colour, 0.22), colour)))
    if gloss:
        s.add(rect(rim_width + 4, rim_width + 3, 140 - 2 * rim_width - 8, 4, 2, "#FFFFFF", ' opacity="0.35"'))
    return s


def inset(colour, alpha, rim, rim_alpha, slice_=30, radius=24):
    s = Svg(100, 100, slice_=slice_)
    s.add(rect(1, 1, 98, 98, radius, colour, ' opacity="%s" stroke="%s" stroke-opacity="%s" stroke-width="3"' % (
        f(alpha), rim, f(rim_alpha))))
    return s


def capsule(colour, bright, slice_=18, h=40):
    """A bar: a bright filling with a gloss, or a dark track with an inner shadow."""
    s = Svg(60, h, slice_=slice_)
    r = h / 2
    if bright:
        s.add(rect(0, 0, 60, h, r, shade(colour, 0.7)),
              rect(2, 2, 56, h - 4, r - 2, s.vgrad(light(colour, 0.35), shade(colour, 0.9))),
              rect(6, 4, 48, h * 0.3, h * 0.15, "#FFFFFF", ' opacity="0.35"'))
    else:
        s.add(rect(0, 0, 60, h, r, "#0B0F18", ' opacity="0.9"'),
              rect(2.5, 2.5, 55, h - 5, r - 2.5, s.vgrad(shade(colour, 0.55), light(colour, 0.08))))
    return s


def ribbon(colour, w=300, h=100, tails=True, face=None):
    """A title ribbon with folded tails, nine-sliced at its ends; `face` darkens the middle
    under a light title."""
    s = Svg(w, h, slice_=min(70, h / 2 - 1))
    dark = shade(colour, 0.6)
    t = h * 0.22
    if tails:
        s.add(poly([(0, t + 8), (44, t + 8), (44, h - 4), (0, h - 4), (16, (t + h) / 2 + 2)], dark),
              poly([(w, t + 8), (w - 44, t + 8), (w - 44, h - 4), (w, h - 4), (w - 16, (t + h) / 2 + 2)], dark))
    s.add(rect(24, 0, w - 48, h - t + 6, 10, shade(colour, 0.75)),
          rect(24, 0, w - 48, h - t, 10, s.vgrad(light(colour, 0.3), colour)))
    if face:
        s.add(rect(30, 6, w - 60, h - t - 12, 7, s.vgrad(face, shade(face, 0.75))))
    s.add(rect(34, 6, w - 68, (h - t) * 0.3, 6, "#FFFFFF", ' opacity="0.2"'))
    return s


# ---------------------------------------------------------------------------------------
# Icons
# ---------------------------------------------------------------------------------------
def coin_shape(s, cx, cy, r):
    face = s.rgrad([(0, "#FFF1A8", 1), (0.7, "#F7B928", 1), (1, "#E79A12", 1)], 0.4, 0.35, 0.7)
    return [circle(cx, cy + r * 0.08, r, "#A86A0C"), circle(cx, cy, r, "#C9860F"), circle(cx, cy, r * 0.88, face),
            ring(cx, cy, r * 0.68, r * 0.07, "#D88E10"),
            poly(star_points(cx, cy + r * 0.03, r * 0.42, r * 0.18), "#E6980F"),
            path(arc_path(cx, cy, r * 0.76, 200, 250), "none", ' stroke="#FFFFFF" stroke-width="%s" stroke-linecap="round" opacity="0.7"' % f(r * 0.1))]


def diamond_shape(s, cx, cy, w):
    k = w / 80.0
    P = lambda x, y: (cx + (x - 40) * k, cy + (y - 36) * k)
    outline = [P(4, 26), P(20, 6), P(60, 6), P(76, 26), P(40, 70)]
    return [poly(outline, "#1C4E9A", outlined(5 * k, "#1C4E9A")),
            poly([P(4, 26), P(20, 6), P(60, 6), P(76, 26)], "#8FE3FF"),
            poly([P(4, 26), P(76, 26), P(40, 70)], s.vgrad("#49A8F5", "#1F63C9")),
            poly([P(20, 6), P(30, 26), P(40, 6)], "#C9F3FF"), poly([P(40, 6), P(50, 26), P(60, 6)], "#B4EBFF"),
            poly([P(30, 26), P(40, 70), P(50, 26)], "#6FC3FF"),
            line([P(14, 20), P(22, 10)], "#FFFFFF", 3 * k, ' opacity="0.8"')]


def icon_coin():
    s = Svg(100, 100)
    return s.add(*coin_shape(s, 50, 48, 42))


def icon_diamond():
    s = Svg(100, 100)
    return s.add(*diamond_shape(s, 50, 54, 86))


def icon_coin_pile():
    s = Svg(100, 100)
    for (x, y, r) in ((30, 66, 22), (70, 66, 22), (50, 70, 24), (40, 44, 22), (62, 42, 22), (51, 26, 20)):
        s.add(*coin_shape(s, x, y, r))
    return s


def icon_diamond_pile():
    s = Svg(100, 100)
    for (x, y, w) in ((30, 62, 46), (70, 62, 46), (50, 40, 56)):
        s.add(*diamond_shape(s, x, y, w))
    return s


def crate(s, x, y, w, h, colour, band=None, star=False):
    band = band or "#F7D35C"
    out = [rect(x, y + h * 0.22, w, h * 0.78, w * 0.07, s.vgrad(light(colour, 0.2), shade(colour, 0.85)), outlined(4)),
           rect(x - w * 0.05, y, w * 1.1, h * 0.3, w * 0.07, s.vgrad(light(colour, 0.35), colour), outlined(4)),
           rect(x + w * 0.42, y, w * 0.16, h, 2, band, outlined(2.5)),
           rect(x + w * 0.36, y + h * 0.22, w * 0.28, h * 0.2, 3, band, outlined(2.5))]
    if star:
        out.append(poly(star_points(x + w / 2, y + h * 0.64, w * 0.2, w * 0.09), "#FFE066", outlined(2.5)))
    return out


BOX_LOOKS = {1: ("#B9793F", None, False), 2: ("#3C8DE0", None, False), 3: ("#8F5BD8", None, False),
             4: ("#F2B12F", "#E04A3C", False), 5: ("#E04A3C", "#F7D35C", True)}


def icon_box(kind):
    colour, band, star = BOX_LOOKS[kind]
    s = Svg(100, 100)
    return s.add(*crate(s, 18, 22, 64, 66, colour, band, star))


def icon_wings():
    """A pair of wings spread out from the sides of the box between them."""
    s = Svg(360, 160)
    feather = s.vgrad("#FFFFFF", "#D6E4F2")

    def wing(sign):
        out = []
        sx, sy = 180 + sign * 58, 100  # the shoulder, at the box's side
        for a, length in ((58, 84), (40, 102), (22, 112), (4, 114)):
            ang = math.radians(a)
            cx, cy = sx + sign * math.cos(ang) * length / 2, sy - math.sin(ang) * length / 2
            turn = -a if sign > 0 else a
            out.append('<ellipse cx="%s" cy="%s" rx="%s" ry="15" fill="%s" transform="rotate(%s %s %s)"%s/>' % (
                f(cx), f(cy), f(length / 2), feather, f(turn), f(cx), f(cy), outlined(5, "#6F8AA8")))
        return out

    return s.add(*wing(-1)).add(*wing(1))


def icon_star(colour=YELLOW, pips=0):
    s = Svg(100, 100)
    s.add(poly(star_points(50, 48 if pips else 52, 44, 20), s.vgrad(light(colour, 0.45), shade(colour, 0.9)),
               outlined(6, shade(colour, 0.5))),
          poly(star_points(50, 48 if pips else 52, 28, 12), "#FFFFFF", ' opacity="0.25"'))
    if pips:
        x0 = 50 - (pips - 1) * 9
        for i in range(pips):
            s.add(poly(star_points(x0 + i * 18, 90, 8, 3.6), "#FFE066", outlined(2.5, "#8A5A00")))
    return s


def icon_bolt(colour=YELLOW, size=100):
    s = Svg(100, 100, (size, size))
    s.add(poly([(58, 4), (16, 58), (44, 58), (34, 96), (84, 38), (56, 38), (66, 4)],
               s.vgrad("#FFF3A0", colour), outlined(6, shade(colour, 0.45))))
    return s


def icon_stamina():
    s = Svg(100, 100)
    s.add(circle(50, 50, 46, s.vgrad("#3FD0A0", "#1E8E6E"), outlined(4, "#0E5A45")),
          circle(50, 50, 38, "none", ' stroke="#FFFFFF" stroke-opacity="0.35" stroke-width="3"'))
    s.add(poly([(56, 12), (24, 56), (46, 56), (38, 88), (76, 40), (54, 40), (62, 12)],
               s.vgrad("#FFF3A0", YELLOW), outlined(5, "#8A5A00")))
    return s


def icon_speedometer():
    s = Svg(100, 100)
    s.add(circle(50, 54, 44, s.vgrad("#3A4866", "#1B2236"), outlined(4, "#0B0F18")))
    colours = ["#43B54C", "#9BD13A", YELLOW, ORANGE, RED]
    for i, c in enumerate(colours):
        a0 = 160 + i * 44
        s.add(path(arc_path(50, 56, 33, a0, a0 + 42), "none", ' stroke="%s" stroke-width="9"' % c))
    for i in range(11):
        a = math.radians(160 + i * 22)
        s.add(line([(50 + 22 * math.cos(a), 56 + 22 * math.sin(a)), (50 + 26 * math.cos(a), 56 + 26 * math.sin(a))],
                   "#FFFFFF", 2.5))
    a = math.radians(-40)
    s.add(line([(50, 56), (50 + 30 * math.cos(a), 56 + 30 * math.sin(a))], "#FFFFFF", 6),
          circle(50, 56, 7, RED, outlined(2, "#FFFFFF")))
    s.add(*[group(g_chevrons("#FFFFFF"), "translate(36 70) scale(0.28)")])
    return s


def icon_lock():
    s = Svg(100, 100)
    s.add(path(arc_path(50, 40, 19, 180, 360), "none", ' stroke="#5A6272" stroke-width="14"'),
          path(arc_path(50, 40, 19, 180, 360), "none", ' stroke="#C7CED8" stroke-width="8"'),
          rect(31, 40, 4, 6, 0, "#C7CED8"), rect(65, 40, 4, 6, 0, "#C7CED8"),
          rect(20, 42, 60, 48, 10, s.vgrad("#FFD766", "#E0A21C"), outlined(5, "#7A5200")),
          circle(50, 62, 7, "#6A4500"), rect(47, 64, 6, 14, 3, "#6A4500"))
    return s


def icon_play(colour=GREEN, size=100):
    s = Svg(100, 100, (size, size))
    s.add(circle(50, 50, 45, s.vgrad(light(colour, 0.3), shade(colour, 0.85)), outlined(5, shade(colour, 0.5))),
          path("M40,30 q0,-5 5,-2 l27,19 q4,3 0,6 l-27,19 q-5,3 -5,-2 z", "#FFFFFF"))
    return s


def icon_video_mark():
    s = Svg(100, 100)
    s.add(rect(6, 22, 62, 56, 12, s.vgrad("#5ED068", "#2E9A3A"), outlined(5, "#1B5E23")),
          poly([(66, 42), (94, 26), (94, 74), (66, 58)], s.vgrad("#5ED068", "#2E9A3A"), outlined(5, "#1B5E23")),
          path("M28,38 l20,12 l-20,12 z", "#FFFFFF", ' stroke="#FFFFFF" stroke-width="4" stroke-linejoin="round"'))
    return s


def icon_skull(colour):
    s = Svg(100, 100)
    dark = shade(colour, 0.35) if colour != "#FFFFFF" else "#2A3446"
    s.add(path("M50,8 c-24,0 -38,16 -38,36 c0,12 6,20 12,24 v12 q0,6 6,6 h40 q6,0 6,-6 v-12 c6,-4 12,-12 12,-24 "
               "c0,-20 -14,-36 -38,-36 z", s.vgrad(light(colour, 0.2), colour), outlined(6, dark)),
          path("M24,44 q0,-10 12,-10 q10,0 10,10 q0,10 -11,10 q-11,0 -11,-10 z", dark),
          path("M54,44 q0,-10 10,-10 q12,0 12,10 q0,10 -11,10 q-11,0 -11,-10 z", dark),
          poly([(50, 56), (44, 66), (56, 66)], dark),
          rect(38, 74, 5, 12, 2, dark), rect(47.5, 74, 5, 12, 2, dark), rect(57, 74, 5, 12, 2, dark))
    return s


def icon_arrow(colour, pointing):
    """An arrow in the game's arrow style; `pointing` is "right" or "down"."""
    s = Svg(100, 100)
    shape = [(8, 36), (52, 36), (52, 12), (94, 50), (52, 88), (52, 64), (8, 64)]
    rot = "" if pointing == "right" else "rotate(90 50 50)"
    s.add(group([poly(shape, s.vgrad(light(colour, 0.35), colour), outlined(7, shade(colour, 0.45))),
                 poly([(14, 40), (56, 40), (56, 24), (80, 48), (14, 48)], "#FFFFFF", ' opacity="0.28"')], rot))
    return s


def swipe_arrow():
    s = Svg(260, 90, slice_=44)
    body = s.vgrad(light(ORANGE, 0.35), ORANGE)
    s.add(poly([(6, 30), (196, 30), (196, 6), (254, 45), (196, 84), (196, 60), (6, 60)], body, outlined(6, shade(ORANGE, 0.45))),
          rect(12, 34, 184, 8, 4, "#FFFFFF", ' opacity="0.3"'))
    return s


def icon_hand(press=False):
    s = Svg(100, 100)
    skin = s.vgrad("#FFF2E2", "#F5C9A0")
    out = []
    if press:
        out.append(ring(30, 12, 10, 3, "#FFFFFF", ' opacity="0.9"'))
        out.append(ring(30, 12, 17, 2.5, "#FFFFFF", ' opacity="0.5"'))
    dy = 6 if press else 0
    out += [path("M24,%s q0,-8 8,-8 q8,0 8,8 v30 q4,-4 10,-2 q4,-4 10,-1 q5,-3 10,1 q8,2 8,12 v18 q0,22 -22,22 h-8 "
                 "q-12,0 -20,-10 l-14,-18 q-4,-6 2,-10 q6,-4 12,2 l4,4 z" % f(14 + dy), skin, outlined(5, "#8A5A3C")),
            line([(50, 44 + dy), (50, 54 + dy)], "#C08A64", 3), line([(60, 46 + dy), (60, 56 + dy)], "#C08A64", 3)]
    s.add(*out)
    return s


def icon_redpoint():
    s = Svg(100, 100)
    return s.add(circle(50, 50, 46, "#FFFFFF"), circle(50, 50, 37, s.vgrad("#FF7A6E", "#D8261B")),
                 circle(42, 38, 10, "#FFFFFF", ' opacity="0.4"'))


def icon_badge(colour, glyph):
    s = Svg(100, 100)
    s.add(circle(50, 50, 46, s.vgrad(light(colour, 0.3), shade(colour, 0.85)), outlined(5, shade(colour, 0.45))))
    s.add(group(glyph("#FFFFFF", shade(colour, 0.85)), "translate(18 18) scale(0.64)"))
    return s


def icon_level_dot():
    s = Svg(100, 100)
    return s.add(circle(50, 50, 46, "#FFFFFF"), circle(50, 50, 40, s.vgrad("#5AA9F0", "#1F63C9")),
                 path(arc_path(50, 50, 32, 200, 320), "none", ' stroke="#FFFFFF" stroke-width="5" stroke-linecap="round" opacity="0.45"'))


def icon_glow(colour, kind):
    s = Svg(100, 100)
    if kind == "rays":
        rays = []
        for i in range(12):
            rays.append(poly([(50, 50), (50 + 50 * math.cos(math.radians(i * 30 - 6)), 50 + 50 * math.sin(math.radians(i * 30 - 6))),
                              (50 + 50 * math.cos(math.radians(i * 30 + 6)), 50 + 50 * math.sin(math.radians(i * 30 + 6)))],
                             colour, ' opacity="0.55"'))
        s.add(*rays)
        s.add(circle(50, 50, 50, s.rgrad([(0, "#FFFFFF", 0.95), (0.35, colour, 0.7), (1, colour, 0)])))
    elif kind == "sparkle":
        s.add(circle(50, 50, 50, s.rgrad([(0, "#FFFFFF", 0.9), (0.4, colour, 0.45), (1, colour, 0)])),
              path("M50,4 Q54,46 96,50 Q54,54 50,96 Q46,54 4,50 Q46,46 50,4 z", "#FFFFFF", ' opacity="0.95"'),
              path("M50,22 Q52,48 78,50 Q52,52 50,78 Q48,52 22,50 Q48,48 50,22 z", colour, ' opacity="0.7"'))
    elif kind == "ring":
        s.add(circle(50, 50, 48, s.rgrad([(0.55, colour, 0), (0.75, colour, 0.95), (0.86, "#FFFFFF", 1), (1, colour, 0)])))
    else:  # halo
        s.add(circle(50, 50, 50, s.rgrad([(0, colour, 0), (0.62, colour, 0.15), (0.8, colour, 0.85), (0.9, "#FFFFFF", 0.9),
                                          (1, colour, 0)])))
    return s


def icon_parachute():
    s = Svg(160, 110)
    canopy = s.vgrad("#FF8A7A", "#D8382C")
    s.add(circle(80, 60, 60, s.rgrad([(0, "#FFF6C0", 0.6), (1, "#FFF6C0", 0)])),
          path("M14,52 Q80,-24 146,52 Q130,44 113,52 Q96,44 80,52 Q64,44 47,52 Q30,44 14,52 z", canopy, outlined(4, "#7A1A12")),
          path("M47,52 Q64,44 80,52 Q80,10 60,10 Q47,30 47,52 z", "#FFFFFF", ' opacity="0.85"'),
          path("M113,52 Q96,44 80,52 Q80,10 100,10 Q113,30 113,52 z", "#FFFFFF", ' opacity="0.85"'))
    for x in (16, 47, 80, 113, 144):
        s.add(line([(x, 52), (80, 104)], "#5A3A20", 2))
    return s


def icon_airdrop_crate():
    s = Svg(100, 100)
    wood = s.vgrad("#7FA34A", "#4E6E2A")
    s.add(rect(14, 26, 72, 64, 6, wood, outlined(5, "#22330F")),
          rect(14, 26, 72, 12, 4, "#9CC25C", outlined(3, "#22330F")),
          line([(20, 44), (80, 84)], "#3A5220", 6), line([(80, 44), (20, 84)], "#3A5220", 6),
          poly(star_points(50, 64, 14, 6), "#F7D35C", outlined(3, "#5A4000")))
    for x in (26, 74):
        s.add(line([(x, 26), (50, 6)], "#E8E0C8", 3))
    s.add(circle(50, 8, 5, "#E8E0C8"))
    return s


def icon_diamond_chest():
    s = Svg(100, 100)
    s.add(*crate(s, 14, 40, 72, 52, "#7C4FD0", "#F7D35C"))
    s.add(*diamond_shape(s, 36, 30, 34))
    s.add(*diamond_shape(s, 62, 26, 40))
    return s


def icon_gift():
    s = Svg(100, 100)
    s.add(rect(16, 42, 68, 48, 6, s.vgrad("#FF7A6E", "#D8382C"), outlined(5, "#7A1A12")),
          rect(10, 30, 80, 18, 6, s.vgrad("#FF9A8E", "#E2483C"), outlined(5, "#7A1A12")),
          rect(43, 30, 14, 60, 2, "#F7D35C", outlined(3, "#7A5200")),
          path("M50,30 q-26,-22 -30,-8 q-2,10 30,8 z", "#F7D35C", outlined(3, "#7A5200")),
          path("M50,30 q26,-22 30,-8 q2,10 -30,8 z", "#F7D35C", outlined(3, "#7A5200")))
    return s


def icon_piggy():
    s = Svg(100, 100)
    pink = s.vgrad("#FFB3CF", "#E8689A")
    s.add(*coin_shape(s, 50, 16, 13))
    s.add(path("M22,50 q0,-26 30,-26 q22,0 30,16 l10,-2 l-2,12 q4,8 0,16 l-8,2 l-2,14 h-10 l-2,-8 h-24 l-2,8 h-10 l-2,-14 "
               "q-8,-6 -8,-18 z", pink, outlined(5, "#8A2A50")),
          circle(88, 58, 6, "#F59AB9", outlined(2, "#8A2A50")), circle(68, 44, 4, "#2A1020"),
          rect(42, 30, 20, 5, 2.5, "#8A2A50"), path("M22,50 q-10,-4 -8,-14", "none", ' stroke="#8A2A50" stroke-width="4" stroke-linecap="round"'))
    return s


def icon_dragon_head():
    s = Svg(100, 100)
    s.add(path(DRAGON_HEAD, s.vgrad("#FF6B5A", "#B81E14"), outlined(5, "#5A0A05")),
          path("M24,14 l8,22 l-6,2 z", "#F7D35C", outlined(3, "#5A0A05")), path("M52,10 l6,20 l-6,1 z", "#F7D35C", outlined(3, "#5A0A05")),
          circle(60, 42, 7, "#FFE066", outlined(2.5, "#5A0A05")), circle(61, 42, 3, "#2A0A05"), circle(82, 50, 2.5, "#5A0A05"),
          poly([(64, 64), (68, 72), (60, 69)], "#FFFFFF"), poly([(74, 64), (77, 71), (70, 68)], "#FFFFFF"),
          path("M22,62 q10,8 26,4", "none", ' stroke="#5A0A05" stroke-width="4" stroke-linecap="round"'))
    return s


def icon_spinner():
    s = Svg(100, 100)
    for i in range(12):
        s.add(rect(46, 6, 8, 24, 4, "#FFFFFF", ' opacity="%s" transform="rotate(%d 50 50)"' % (f(0.2 + 0.8 * i / 11), i * 30)))
    return s


def icon_needle():
    s = Svg(20, 160)
    s.add(poly([(10, 2), (17, 140), (3, 140)], s.hgrad([(0, "#FF6B5A", 1), (1, "#B81E14", 1)]), outlined(2.5, "#5A0A05")),
          circle(10, 146, 9, "#F7D35C", outlined(2.5, "#5A0A05")))
    return s


def icon_scope():
    s = Svg(1080, 1080, aspect="none", resolution=0.25)
    s.add(path("M0,0 h1080 v1080 h-1080 z M540,20 a520,520 0 1 0 0.1,0 z", "#000000", ' fill-rule="evenodd"'),
          circle(540, 540, 522, s.rgrad([(0, "#000000", 0), (0.86, "#000000", 0), (0.97, "#000000", 0.55), (1, "#000000", 0.9)])),
          ring(540, 540, 520, 14, "#1A1D22"))
    return s


def vignette(colour):
    s = Svg(100, 100, aspect="none", resolution=0.125)
    s.add(rect(0, 0, 100, 100, 0, s.rgrad([(0, colour, 0), (0.55, colour, 0.05), (0.85, colour, 0.55), (1, colour, 0.9)], r=0.72)))
    return s


def plain(colour="#FFFFFF", aspect="none", r=0):
    s = Svg(100, 100, aspect=aspect)
    return s.add(rect(0, 0, 100, 100, r, colour))


def soft_rect(slice_=24):
    """A white rounded rectangle, for shades that the scene tints."""
    s = Svg(80, 80, slice_=slice_)
    return s.add(rect(0, 0, 80, 80, 22, "#FFFFFF"))


def bar_shape(top, bottom, edge, w=1080, h=180, edge_at="top"):
    s = Svg(w, h, aspect="none")
    s.add(rect(0, 0, w, h, 0, s.vgrad(top, bottom)))
    y = 0 if edge_at == "top" else h - 6
    s.add(rect(0, y, w, 6, 0, edge, ' opacity="0.85"'))
    return s


def backdrop_merge():
    s = Svg(1080, 1120, aspect="xMidYMid slice", resolution=0.5)
    s.add(rect(0, 0, 1080, 1120, 0, s.vgrad("#33507A", "#1B2A44")))
    # A paved yard: a faint grid of plates, offset row by row, as one pattern.
    s.defs.append('<pattern id="plates" width="280" height="280" patternUnits="userSpaceOnUse">'
                  '<rect x="4" y="4" width="132" height="132" rx="14" fill="#FFFFFF" opacity="0.035"/>'
                  '<rect x="144" y="4" width="132" height="132" rx="14" fill="#FFFFFF" opacity="0.035"/>'
                  '<rect x="-66" y="144" width="132" height="132" rx="14" fill="#FFFFFF" opacity="0.035"/>'
                  '<rect x="74" y="144" width="132" height="132" rx="14" fill="#FFFFFF" opacity="0.035"/>'
                  '<rect x="214" y="144" width="132" height="132" rx="14" fill="#FFFFFF" opacity="0.035"/></pattern>')
    s.add(rect(0, 0, 1080, 1120, 0, "url(#plates)"))
    s.add(rect(0, 0, 1080, 1120, 0, s.rgrad([(0.5, "#000000", 0), (1, "#000000", 0.45)], r=0.75)))
    return s


def wheel_face():
    s = Svg(100, 100)
    colours = ["#F5B324", "#2F86DE", "#E2483C", "#43B54C", "#8E57D6", "#F28C28"]
    s.add(circle(50, 50, 49, "#7A5230"), circle(50, 50, 46, "#F7D35C"))
    for i, c in enumerate(colours):
        # Segment i is centred on its label, 60 degrees round from the top.
        s.add(wedge(50, 50, 42, -120 + i * 60, -60 + i * 60, s.rgrad([(0, light(c, 0.45), 1), (1, c, 1)], r=0.6)))
    for i in range(6):
        a = math.radians(-120 + i * 60)
        s.add(line([(50, 50), (50 + 42 * math.cos(a), 50 + 42 * math.sin(a))], "#FFFFFF", 1.2))
    for i in range(12):
        a = math.radians(i * 30)
        s.add(circle(50 + 44 * math.cos(a), 50 + 44 * math.sin(a), 1.5, "#FFFFFF"))
    s.add(circle(50, 50, 8, "#F7D35C", outlined(2, "#7A5230")), circle(50, 50, 3, "#7A5230"))
    return s


# ---------------------------------------------------------------------------------------
# Ranks, stars, commanders, bandits
# ---------------------------------------------------------------------------------------
def icon_rank(n):
    """The military rank of task level n (1..10): chevrons, then bars, then stars."""
    s = Svg(100, 100)
    metal = ["#CD8A4A", "#CD8A4A", "#CD8A4A", "#C7CED8", "#C7CED8", "#C7CED8", "#F5B324", "#F5B324", "#F5B324", "#F5B324"][n - 1]
    s.add(path("M50,4 l40,14 v30 q0,30 -40,48 q-40,-18 -40,-48 v-30 z", s.vgrad("#34405A", "#1B2236"), outlined(5, metal)))
    gold = s.vgrad(light(metal, 0.4), metal)
    rim = outlined(2.5, shade(metal, 0.45))
    if n <= 3:
        for i in range(n):
            y = 30 + i * 16 + (3 - n) * 8
            s.add(poly([(24, y), (50, y + 14), (76, y), (76, y + 9), (50, y + 23), (24, y + 9)], gold, rim))
    elif n <= 6:
        k = n - 3
        for i in range(k):
            y = 30 + i * 16 + (3 - k) * 8
            s.add(rect(26, y, 48, 10, 2, gold, rim))
    elif n <= 9:
        k = n - 6
        xs = {1: [50], 2: [36, 64], 3: [28, 50, 72]}[k]
        for x in xs:
            s.add(poly(star_points(x, 46, 13, 5.5), gold, rim))
    else:
        s.add(poly(star_points(50, 42, 20, 8.5), gold, rim))
        for side in (-1, 1):
            for i in range(4):
                cx = 50 + side * (24 - i * 2)
                cy = 40 + i * 10
                s.add('<ellipse cx="%s" cy="%s" rx="4" ry="7" fill="%s" transform="rotate(%d %s %s)"%s/>' % (
                    f(cx), f(cy), gold, side * (30 + i * 12), f(cx), f(cy), rim))
    return s


def icon_commander(colour):
    """A commander's bust: cap with the badge, hair, face, uniform in `colour`."""
    s = Svg(100, 100)
    uniform = s.vgrad(light(colour, 0.15), shade(colour, 0.75))
    s.add(path("M8,100 q2,-24 26,-28 l16,8 l16,-8 q24,4 26,28 z", uniform, outlined(3, INK)),
          poly([(40, 72), (50, 84), (60, 72)], "#FFFFFF", outlined(2, INK)),
          poly([(47, 74), (53, 74), (52, 92), (48, 92)], shade(colour, 0.5)),
          rect(14, 78, 14, 6, 2, "#F5B324", outlined(1.5, INK)), rect(72, 78, 14, 6, 2, "#F5B324", outlined(1.5, INK)),
          path("M26,38 q-4,30 6,38 h36 q10,-8 6,-38 z", "#5A3420", outlined(3, INK)),
          rect(44, 58, 12, 16, 4, SKIN),
          '<ellipse cx="50" cy="46" rx="19" ry="22" fill="%s"%s/>' % (SKIN, outlined(3, INK)),
          path("M32,40 q4,-12 18,-12 q14,0 18,12 q-10,-6 -18,-6 q-8,0 -18,6 z", "#5A3420"),
          circle(43, 48, 2.6, INK), circle(57, 48, 2.6, INK),
          path("M45,58 q5,4 10,0", "none", ' stroke="#B0504A" stroke-width="2.5" stroke-linecap="round"'),
          path("M22,30 q4,-22 28,-22 q24,0 28,22 z", s.vgrad(light(colour, 0.2), shade(colour, 0.8)), outlined(3, INK)),
          path("M20,32 h60 q2,4 -4,6 h-52 q-6,-2 -4,-6 z", "#1B1E26"),
          poly(star_points(50, 20, 7, 3), "#F5B324", outlined(1.5, INK)))
    return s


BANDITS = {
    "突击匪": ("rifle", "#2A2D33"),
    "手枪匪": ("pistol", "#5A3A2A"),
    "刀匪": ("knife", "#3A4A2A"),
}


def icon_bandit(weapon, hood):
    """A bandit's kind: his masked head and, in front, his weapon; shown beside his bar."""
    s = Svg(100, 100, (32, 32))
    s.add(path("M16,98 q0,-22 34,-24 q34,2 34,24 z", shade(hood, 1.2), outlined(4)),
          path("M24,48 q0,-38 26,-38 q26,0 26,38 q0,26 -26,28 q-26,-2 -26,-28 z", s.vgrad(light(hood, 0.15), hood), outlined(5)),
          rect(30, 38, 40, 14, 7, SKIN, outlined(2.5)),
          circle(41, 45, 3.5, INK), circle(59, 45, 3.5, INK))
    if weapon == "pistol":  # sunglasses
        s.add(rect(31, 40, 16, 9, 4, INK), rect(53, 40, 16, 9, 4, INK), rect(46, 42, 8, 3, 1, INK))
    metal = s.vgrad("#7A8394", "#3E4450")
    if weapon == "rifle":
        s.add(group([rect(6, 70, 70, 13, 3, metal, outlined(4)), rect(72, 73, 26, 7, 2, metal, outlined(3)),
                     path("M40,82 h10 l4,16 h-10 z", metal, outlined(3)), path("M6,70 l-6,20 h12 l8,-12 z", "#8A5A30", outlined(3))],
                    "rotate(-20 50 80)"))
    elif weapon == "pistol":
        s.add(group([rect(52, 66, 42, 14, 3, metal, outlined(4)), path("M56,78 h16 l-4,22 h-16 z", "#5A3420", outlined(4))],
                    "rotate(-12 70 76)"))
    else:
        s.add(group([path("M54,80 l40,-40 l5,3 l-34,46 z", s.vgrad("#FFFFFF", "#B8C2CE"), outlined(4)),
                     rect(40, 82, 26, 10, 4, "#5A3420", outlined(3))], "rotate(0 60 80)"))
    return s


# ---------------------------------------------------------------------------------------
# Guns of the board: a side view by the gun's kind, coloured by its band of ten levels
# ---------------------------------------------------------------------------------------
KINDS = {7: "twin", 8: "shotgun", 16: "shotgun", 23: "shotgun", 20: "sniper", 34: "sniper", 42: "sniper", 43: "sniper",
         44: "sniper", 45: "sniper", 41: "grenade", 49: "grenade", 50: "rotary"}


def gun_kind(level, name):
    if level in KINDS:
        return KINDS[level]
    for word, kind in (("Assault", "assault"), ("SMG", "smg"), ("Carbine", "carbine"), ("Rifle", "rifle")):
        if word in name:
            return kind
    return "rifle"


def gun_band(level):
    """The band of a gun level, as the level frames behind the guns group them (0..4)."""
    for band, last in enumerate((6, 20, 36, 45)):
        if level <= last:
            return band
    return 4


def gun_parts(level, kind):
    """The gun's parts as (element maker, colour role) pairs, barrel to the right."""
    band = gun_band(level)  # more fittings in later bands
    grow = ((level - 1) % 10) * 0.6  # and a little longer level by level
    P = []  # (kind, args, role)

    def R(x, y, w, h, r, role):
        P.append(("rect", (x, y, w, h, r), role))

    def G(points, role):
        P.append(("poly", points, role))

    def C(cx, cy, r, role):
        P.append(("circle", (cx, cy, r), role))

    if kind == "twin":
        for dx, dy in ((-10, -8), (8, 8)):
            R(34 + dx, 36 + dy, 40, 12, 3, "metal")
            R(70 + dx, 39 + dy, 10, 6, 2, "dark")
            G([(36 + dx, 46 + dy), (48 + dx, 46 + dy), (44 + dx, 68 + dy), (32 + dx, 68 + dy)], "furniture")
            R(38 + dx, 39 + dy, 28, 3, 1.5, "shine")
        return P
    if kind == "rotary":
        for i, y in enumerate((38, 44, 50)):
            R(50, y, 44, 5, 2.5, "dark" if i != 1 else "metal")
        R(88, 36, 8, 21, 2, "metal")
        R(60, 35, 6, 23, 2, "metal")
        R(18, 32, 36, 30, 6, "furniture")
        R(6, 40, 14, 10, 3, "metal")
        R(26, 62, 22, 18, 3, "dark")
        G([(30, 26), (44, 26), (44, 32), (30, 32)], "metal")
        R(22, 36, 26, 3, 1.5, "shine")
        return P

    length = {"smg": 0, "carbine": 6, "rifle": 10, "assault": 12, "shotgun": 12, "sniper": 16, "grenade": 0}[kind] + grow
    x0 = 22 - length * 0.35          # receiver start
    x1 = 60 + length * 0.35          # receiver end
    muzzle = x1 + 14 + length * 0.6
    if kind == "sniper":
        muzzle = min(98, x1 + 26 + grow)
    # Stock
    if kind == "smg":
        P.append(("line", [(x0, 44), (x0 - 14, 46), (x0 - 14, 56), (x0, 54)], "metal"))
    elif kind in ("carbine", "assault"):
        G([(x0, 42), (x0 - 16, 44), (x0 - 18, 58), (x0 - 12, 60), (x0, 54)], "furniture")
    elif kind == "grenade":
        G([(x0, 42), (x0 - 14, 46), (x0 - 14, 60), (x0, 56)], "furniture")
    else:  # rifle, shotgun, sniper: a full stock
        G([(x0 + 2, 40), (x0 - 18, 44), (x0 - 20, 60), (x0 - 6, 62), (x0 + 2, 54)], "furniture")
        if kind == "sniper":
            R(x0 - 10, 48, 8, 6, 3, "dark")
    # Receiver and barrel
    if kind == "grenade":
        R(x0, 38, x1 - x0 - 8, 16, 4, "metal")
        C(x1 - 10, 54, 13, "dark")
        for a in range(0, 360, 60):
            C(x1 - 10 + 7 * math.cos(math.radians(a)), 54 + 7 * math.sin(math.radians(a)), 2.6, "hole")
        R(x1 - 4, 36, muzzle - x1 + 4, 14, 4, "dark")
        R(muzzle - 4, 34, 6, 18, 2, "metal")
    else:
        R(x0, 40, x1 - x0, 14, 3, "metal")
        if kind == "shotgun":
            R(x1 - 2, 40, muzzle - x1 + 2, 6, 3, "dark")
            R(x1 - 2, 47, muzzle - x1 - 6, 5, 2.5, "dark")
            R(x1 + 2, 45, 20 + grow, 9, 3, "furniture")  # the pump
        else:
            bw = 4 if kind == "sniper" else 5
            R(x1 - 2, 45 - bw / 2, muzzle - x1 + 2, bw, bw / 2, "dark")
            if kind != "smg":
                R(x1 - 2, 41, 14 + grow * 0.6, 11, 3, "furniture")  # handguard
            if band >= 2 or kind == "sniper":
                R(muzzle - 6, 42, 8, 7, 2, "metal")  # muzzle brake
        R(x0 + 4, 43, x1 - x0 - 8, 3, 1.5, "shine")
    # Grip and magazine
    G([(x0 + 8, 52), (x0 + 18, 52), (x0 + 14, 70), (x0 + 4, 70)], "furniture")
    if kind in ("smg",):
        R(x0 + 26, 52, 8, 22 + band * 2, 2, "metal")
    elif kind in ("carbine", "assault", "rifle"):
        G([(x0 + 24, 52), (x0 + 34, 52), (x0 + 39, 68 + band), (x0 + 29, 72 + band)], "metal")
    elif kind == "sniper":
        R(x0 + 26, 52, 10, 8, 2, "dark")
    # Sights: a rail from the second band, a red dot, then a scope
    scope = kind == "sniper" or (kind == "assault" and band >= 1) or band >= 3
    if scope and kind not in ("shotgun", "grenade"):
        big = kind == "sniper"
        R(x0 + 8, 28 if big else 31, (x1 - x0) * (0.75 if big else 0.6), 9 if big else 7, 4, "dark")
        R(x0 + 4, 27 if big else 30, 6, 11 if big else 9, 2, "metal")
        R(x0 + 8 + (x1 - x0) * (0.75 if big else 0.6) - 4, 27 if big else 30, 7, 11 if big else 9, 2, "metal")
        R(x0 + (x1 - x0) * 0.3, 36, 6, 5, 1, "metal")
        C(x0 + 8 + (x1 - x0) * (0.75 if big else 0.6) + 2, 32 if big else 34, 2, "lens")
    elif band >= 1 and kind not in ("grenade",):
        R(x0 + 14, 35, 12, 6, 2, "dark")
        C(x0 + 20, 38, 1.8, "lens")
    # Bipod on the long guns of the later bands
    if kind == "sniper" or (kind in ("rifle", "assault") and band >= 3):
        bx = muzzle - 18
        P.append(("line", [(bx, 48), (bx - 6, 66)], "dark"))
        P.append(("line", [(bx, 48), (bx + 6, 66)], "dark"))
    # A gold band on the top guns
    if band >= 4:
        R(x0 + 2, 50, x1 - x0 - 4, 3, 1.5, "gold")
    return P


def icon_gun(level, name):
    kind = gun_kind(level, name)
    parts = gun_parts(level, kind)
    band = BANDS[gun_band(level)]
    s = Svg(100, 100)
    colours = {"metal": s.vgrad("#8A93A4", "#4A515E"), "dark": s.vgrad("#4C5260", "#2A2E36"),
               "furniture": s.vgrad(light(band, 0.35), shade(band, 0.85)), "shine": "#FFFFFF",
               "hole": "#11141A", "lens": "#7FE0FF", "gold": "#F7D35C"}

    def make(kind_, args, fill, extra=""):
        if kind_ == "rect":
            x, y, w, h, r = args
            return rect(x, y, w, h, r, fill, extra)
        if kind_ == "poly":
            return poly(args, fill, extra)
        if kind_ == "circle":
            cx, cy, r = args
            return circle(cx, cy, r, fill, extra)
        return line(args, fill, 4, extra)

    # The outline first, all parts at once, then the fills over it.
    solid = [p for p in parts if p[2] not in ("shine", "hole", "lens", "gold")]
    for kind_, args, role in solid:
        if kind_ == "line":
            s.add(line(args, INK, 9))
        else:
            s.add(make(kind_, args, INK, ' stroke="%s" stroke-width="6" stroke-linejoin="round"' % INK))
    for kind_, args, role in parts:
        if role == "shine":
            s.add(make(kind_, args, "#FFFFFF", ' opacity="0.35"'))
        elif kind_ == "line":
            s.add(line(args, "#3E4450", 4))
        else:
            s.add(make(kind_, args, colours[role]))
    # The whole gun sits a little low in its box: level badges go on top of the picture.
    # As large as the box allows, centred; the long guns of the later levels stay longest.
    xs = []
    for kind_, args, role in solid:
        if kind_ == "rect":
            xs += [args[0], args[0] + args[2]]
        elif kind_ == "circle":
            xs += [args[0] - args[2], args[0] + args[2]]
        else:
            xs += [x for x, _ in args]
    lo, hi = min(xs) - 3, max(xs) + 3
    k = min(1.14, 94.0 / (hi - lo))
    s.body = [group(s.body, "translate(50 54) scale(%s) translate(%s -50)" % (f(k), f(-(lo + hi) / 2)))]
    return s


# ---------------------------------------------------------------------------------------
# Crosshair parts: white, outlined; the HUD tints them white or red
# ---------------------------------------------------------------------------------------
def crosshair_bar():
    s = Svg(12, 12, slice_=5)
    return s.add(rect(0.5, 0.5, 11, 11, 5, "#FFFFFF", ' stroke="#000000" stroke-opacity="0.55" stroke-width="1.4"'))


def crosshair_tick():
    """A hit marker piece for the upper-left corner, pointing at the centre."""
    s = Svg(24, 24)
    return s.add(line([(3, 3), (19, 19)], "#000000", 6.5, ' opacity="0.55"'), line([(3, 3), (19, 19)], "#FFFFFF", 4))


def crosshair_corner():
    """A bracket of the scatter form, for the upper-left corner."""
    s = Svg(24, 24)
    return s.add(line([(3, 21), (3, 3), (21, 3)], "#000000", 6.5, ' opacity="0.55"'),
                 line([(3, 21), (3, 3), (21, 3)], "#FFFFFF", 4))


def crosshair_idle():
    s = Svg(40, 40)
    return s.add(ring(20, 20, 13, 5.5, "#000000", ' opacity="0.5"'), ring(20, 20, 13, 3, "#FFFFFF"),
                 circle(20, 20, 3.6, "#000000", ' opacity="0.5"'), circle(20, 20, 2.4, "#FFFFFF"))


# ---------------------------------------------------------------------------------------
# The pictures, by sprite name
# ---------------------------------------------------------------------------------------
def gun_names():
    rows = open(os.path.join(OUT, "ComResources", "Data", "BowsPool.csv"), encoding="utf-8").read().splitlines()[1:]
    return {int(r.split(",")[0]): r.split(",")[1] for r in rows if r.strip()}


def pictures():
    P = {}
    # Battle HUD
    P["UI/btn_pause_dark"] = round_button("#3A4660", lambda c, k: g_pause(c))
    P["UI/btn_vibrate_green"] = round_button(GREEN, g_vibrate)
    P["UI/btn_vibrate_grey"] = round_button(GREY, g_vibrate_off)
    P["UI/btn_reload_orange"] = round_button(ORANGE, g_reload)
    P["UI/btn_gatling_orange"] = round_button(ORANGE, g_gatling)
    P["UI/btn_drone_blue"] = round_button(BLUE, g_drone)
    P["UI/icon_video"] = icon_video_mark()
    P["UI/video_icon"] = icon_play(GREEN)
    P["UI/skull_white"] = icon_skull("#FFFFFF")
    P["UI/skull_red"] = icon_skull("#E2483C")
    P["UI/bar_black"] = capsule("#2A3446", False)
    P["UI/bar_red"] = capsule(RED, True, slice_=7, h=16)
    P["UI/bar_red_fill"] = capsule(RED, True, slice_=14, h=30)
    P["UI/bar_fill_red"] = capsule(RED, True, slice_=9, h=20)
    P["UI/bar_fill_orange"] = capsule(ORANGE, True, slice_=16, h=36)
    P["UI/headshot_banner_red"] = ribbon(RED, 300, 110)
    P["UI/streak_banner_gold"] = ribbon(GOLD, 320, 110, tails=False)
    P["UI/damage_flash_red"] = vignette("#E0201A")
    P["UI/icon_arrow_red"] = icon_arrow(RED, "right")
    P["UI/scope_ring_black"] = icon_scope()
    P["UI/crosshair_bar"] = crosshair_bar()
    P["UI/crosshair_tick"] = crosshair_tick()
    P["UI/crosshair_corner"] = crosshair_corner()
    P["UI/crosshair_idle"] = crosshair_idle()
    for name, (weapon, hood) in BANDITS.items():
        P["UI/" + name] = icon_bandit(weapon, hood)
    # Result screen and battle popups
    P["UI/victory_banner_gold"] = ribbon(GOLD, 380, 110, face="#B5121B")
    P["UI/star_band_gold"] = ribbon(GOLD, 220, 60, tails=False)
    P["UI/dial_halo"] = icon_glow("#FFFFFF", "halo")
    P["UI/btn_orange"] = sliced_button(ORANGE)
    P["UI/btn_blue"] = sliced_button(BLUE)
    P["UI/btn_green"] = sliced_button(GREEN)
    P["UI/btn_grey"] = sliced_button(GREY)
    P["UI/btn_white"] = sliced_button("#E8ECF2")
    P["UI/btn_wide_orange"] = sliced_button(ORANGE)
    P["UI/btn_buy_green"] = sliced_button(GREEN)
    P["UI/btn_buy_gold"] = sliced_button(GOLD)
    P["UI/btn_diamond_blue"] = sliced_button("#2F9CE8")
    P["UI/btn_disabled_grey"] = sliced_button("#7D838C")
    P["UI/btn_tab_orange"] = sliced_button(ORANGE, tab=True)
    P["UI/btn_tab_grey"] = sliced_button(GREY, tab=True)
    lock = Svg(240, 100)
    lock.add(*button_face(lock, 2, 2, 236, 96, 28, GREY, 8))
    lock.add(*pictogram(with_cut(g_lock, GREY), "#FFFFFF", box=(95, 12, 50)))
    P["UI/btn_lock_grey"] = lock
    # Merge HUD
    P["UI/btn_add_gold"] = round_button(GOLD, lambda c, k: g_plus(c))
    P["UI/btn_change_arrow_orange"] = round_button(ORANGE, lambda c, k: g_swap(c))
    P["UI/btn_charts_trophy_purple"] = round_button(PURPLE, g_podium)
    P["UI/btn_collection_trophy_blue"] = round_button(BLUE, g_trophy)
    P["UI/btn_close_red"] = round_button(RED, lambda c, k: g_cross(c))
    P["UI/btn_dragon_red"] = round_button(RED, g_dragon)
    P["UI/btn_endless_battle_red"] = round_button(RED, lambda c, k: [group(g_swords(c, k), "translate(12 -4) scale(0.76)"),
                                                                     group(g_infinity(c), "translate(22 58) scale(0.56)")])
    P["UI/btn_mission_blue"] = round_button(BLUE, g_clipboard)
    P["UI/btn_rank_gold"] = round_button(GOLD, g_medal)
    P["UI/btn_recycle"] = round_button(GREEN, g_trash)
    P["UI/btn_settings_grey"] = round_button(GREY, lambda c, k: g_gear(c))
    P["UI/btn_shop_orange"] = round_button(ORANGE, g_bag)
    P["UI/btn_signin"] = round_button(GREEN, g_calendar)
    P["UI/btn_speed_blue"] = round_button(BLUE, lambda c, k: g_chevrons(c))
    P["UI/btn_stamina_add"] = round_button(GREEN, lambda c, k: g_stamina_plus(c))
    P["UI/btn_task_target_red"] = round_button(RED, g_target)
    P["UI/btn_video_green"] = round_button(GREEN, g_screen_play)
    P["UI/btn_wheel_purple"] = round_button(PURPLE, g_wheel)
    menu = Svg(62, 150)
    face = menu.vgrad(light(ORANGE, 0.3), ORANGE)
    menu.add(path("M0,6 h40 a20,20 0 0 1 20,20 v104 a20,20 0 0 1 -20,20 h-40 z", shade(ORANGE, 0.62)),
             path("M0,0 h40 a20,20 0 0 1 20,20 v104 a20,20 0 0 1 -20,20 h-40 z", face))
    menu.add(*pictogram(lambda c: g_lines(c), "#FFFFFF", box=(10, 55, 40)))
    P["UI/btn_menu_list_orange"] = menu
    P["UI/top_bar_dark"] = bar_shape("#2A3A58", "#1A2438", "#4E6A9A", 1080, 184, "bottom")
    P["UI/bottom_bar_dark"] = bar_shape("#1A2438", "#2A3A58", "#4E6A9A", 1080, 180, "top")
    P["UI/menu_panel_dark"] = inset("#1B2438", 0.94, "#4E6A9A", 0.9, slice_=34, radius=28)
    P["UI/menu_backdrop"] = plain()
    P["UI/bg_merge"] = backdrop_merge()
    P["UI/space"] = inset("#101828", 0.62, "#9FB4D8", 0.45, slice_=30, radius=26)
    P["UI/coin"] = icon_coin()
    P["UI/diamond"] = icon_diamond()
    P["UI/stamina_bolt_yellow"] = icon_bolt()
    P["UI/redpoint"] = icon_redpoint()
    P["UI/help_yellow"] = icon_badge(YELLOW, g_question)
    P["UI/info_blue"] = icon_badge(BLUE, g_info)
    P["UI/level_dot"] = icon_level_dot()
    P["UI/jiantou_arrow_orange"] = icon_arrow(ORANGE, "down")
    P["UI/swipe_arrow_orange"] = swipe_arrow()
    P["UI/hand"] = icon_hand()
    P["UI/airdrop_crate"] = icon_airdrop_crate()
    P["UI/parachute_glow"] = icon_parachute()
    P["UI/piggy_bank_coin"] = icon_piggy()
    P["UI/dragon_head_red"] = icon_dragon_head()
    P["UI/diamond_chest"] = icon_diamond_chest()
    P["UI/twinkle_glow"] = icon_glow("#FFE680", "sparkle")
    P["UI/ring_glow"] = icon_glow("#FFD23F", "ring")
    P["UI/reward_glow_gold"] = icon_glow("#FFC83D", "rays")
    P["UI/slider_track"] = capsule("#2A3446", False, slice_=16, h=36)
    P["UI/slider_fill"] = capsule(GOLD, True, slice_=16, h=36)
    P["UI/ready_banner_green"] = ribbon(GREEN, 160, 52, tails=False)
    P["UI/tip_panel_dark"] = inset("#141B2C", 0.9, "#F5B324", 0.8, slice_=30, radius=24)
    P["UI/box_wings"] = icon_wings()
    for kind in range(1, 6):
        P["UI/box_%d" % kind] = icon_box(kind)
    for band in range(1, 6):
        colour = BANDS[band - 1]
        P["UI/level_frame_%d" % band] = panel("#34405A", colour, slice_=34, radius=26, gloss=False, rim_width=6)
    # Popups
    P["UI/popup_panel_blue"] = panel("#3C8FE0", "#1B4E9A")
    P["UI/popup_panel_purple"] = panel("#8E57D6", "#4A2A86")
    P["UI/popup_backdrop"] = plain()
    P["UI/list_panel_dark"] = inset("#101828", 0.55, "#FFFFFF", 0.12)
    P["UI/row_panel_dark"] = inset("#1B2740", 0.85, "#7FA2D8", 0.35)
    P["UI/row_backdrop"] = soft_rect()
    P["UI/item_frame_dark"] = inset("#1B2438", 0.9, "#F5B324", 0.55)
    P["UI/panel_grey"] = panel("#B4BAC4", "#6A7280", slice_=30, radius=24, rim_width=5)
    glow = Svg(100, 100, slice_=30)
    glow.add(rect(3, 3, 94, 94, 24, "none", ' stroke="#FFE680" stroke-width="6"'),
             rect(8, 8, 84, 84, 20, "none", ' stroke="#FFC83D" stroke-opacity="0.5" stroke-width="5"'))
    P["UI/frame_glow_yellow"] = glow
    P["UI/card_income_panel_yellow"] = panel("#F7C325", "#A87400", slice_=40, radius=30, rim_width=6)
    P["UI/card_discount_panel_purple"] = panel("#9A6AE0", "#4A2A86", slice_=40, radius=30, rim_width=6)
    P["UI/title_ribbon_gold"] = ribbon(GOLD, 320, 110)
    P["UI/title_ribbon_red"] = ribbon(RED, 200, 50, tails=False)
    P["UI/banner_stripe_yellow"] = stripe()
    P["UI/tips_bar"] = soft_rect(slice_=30)
    P["UI/car_bg"] = wheel_face()
    P["UI/needle_bar_red"] = icon_needle()
    P["UI/juhua"] = icon_spinner()
    P["UI/reward_coins"] = icon_coin_pile()
    P["UI/reward_diamonds"] = icon_diamond_pile()
    P["UI/reward_box_3"] = icon_box(3)
    P["UI/reward_gift"] = icon_gift()
    P["UI/reward_boost_bolt"] = icon_stamina()
    P["UI/reward_speed"] = icon_speedometer()
    P["UI/close"] = round_button(RED, lambda c, k: g_cross(c))
    # Icons
    P["Icon/Lock"] = icon_lock()
    P["Icon/Play"] = icon_play(GREEN)
    P["Icon/Speed"] = icon_speedometer()
    P["Icon/Stamina"] = icon_stamina()
    P["Icon/Star_yellow"] = icon_star()
    P["Icon/finger_open"] = icon_hand()
    P["Icon/finger_press"] = icon_hand(press=True)
    star_colours = ["#CD8A4A", "#C7CED8", "#F5B324", "#3FD0A0", "#FF6FB0"]
    for n in range(1, 6):
        P["Icon/Star_%d" % n] = icon_star(star_colours[n - 1], pips=n)
    for n in range(1, 11):
        P["Icon/Rank_%d" % n] = icon_rank(n)
    for colour, hexv in (("blue", BLUE), ("green", GREEN), ("orange", ORANGE), ("purple", PURPLE), ("red", RED)):
        P["Icon/Commander_rank_" + colour] = icon_commander(hexv)
    for level, name in gun_names().items():
        P["ComResources/Gun/%d" % level] = icon_gun(level, name)
    return P


def stripe():
    s = Svg(200, 160, slice_=70)
    s.add(rect(0, 0, 200, 160, 0, s.vgrad("#FFFFFF", "#FFFFFF", stops=[(0, "#FFFFFF", 0), (0.3, "#FFFFFF", 0.75),
                                                                       (0.5, "#FFFFFF", 1), (0.7, "#FFFFFF", 0.75),
                                                                       (1, "#FFFFFF", 0)])))
    return s


def main():
    force = "--force" in sys.argv[1:]
    written = kept = 0
    for name, svg in sorted(pictures().items()):
        target = os.path.join(OUT, name + ".svg")
        if os.path.exists(target) and not force:
            kept += 1
            continue
        os.makedirs(os.path.dirname(target), exist_ok=True)
        with open(target, "w", encoding="utf-8") as out:
            out.write(svg.text())
        written += 1
    print("wrote %d pictures, kept %d" % (written, kept))


if __name__ == "__main__":
    main()
