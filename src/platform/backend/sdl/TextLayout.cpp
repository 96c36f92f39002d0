/*
 * Breaks styled text into lines and gives each line and segment its place. Atomize cuts the runs
 * into words, spaces, newlines and single wide characters and marks where a line may start.
 * LayoutText measures these atoms and fills lines greedily, and LineBuilder turns each full line
 * into segments with positions and metrics. Atoms point at the styles inside the caller's runs, so
 * the runs must stay in place during the layout.
 */
#include "platform/backend/sdl/TextLayout.h"

#include <algorithm>

namespace qm {

namespace {
enum class AtomKind { Word, Space, Newline, Wide };

struct Atom {
  std::string text;
  const TextStyle* style;
  AtomKind kind;
  bool breakBefore;  // a line may start with this atom
  float width = 0;
};

// Characters in these ranges become atoms of their own, so a line can break between them without a
// space.
bool IsWide(char32_t c) {
  return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
         (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x2FFFF);
}

// Punctuation that must not begin a line.
bool IsClosing(char32_t c) {
  static const char32_t closing[] = {U'，', U'。', U'！', U'？', U'、', U'；', U'：', U'）', U'》', U'」',
                                     U'』', U'】', U'…', U'％', U',',  U'.',  U'!',  U'?',  U';',  U':',
                                     U')',  U']',  U'%'};
  return std::find(std::begin(closing), std::end(closing), c) != std::end(closing);
}

std::vector<Atom> Atomize(const std::vector<TextRun>& runs) {
  std::vector<Atom> atoms;
  // Starting as if after a newline lets the first atom begin a line.
  AtomKind last = AtomKind::Newline;
  for (const TextRun& run : runs) {
    std::string_view s = run.text;
    for (size_t i = 0; i < s.size();) {
      size_t start = i;
      char32_t c = NextCodePoint(s, i);
      std::string_view ch = s.substr(start, i - start);
      AtomKind k = c == U'\n' ? AtomKind::Newline
                   : (c == U' ' || c == U'\t') ? AtomKind::Space
                   : IsWide(c) ? AtomKind::Wide
                               : AtomKind::Word;
      // Styles are compared by address, so a new run starts a new atom even if its style is equal;
      // Finish joins such pieces again.
      bool extend = !atoms.empty() && atoms.back().style == &run.style && atoms.back().kind == k &&
                    (k == AtomKind::Word || k == AtomKind::Space);
      if (extend) {
        atoms.back().text += ch;
      } else {
        // Two words that meet at a change of style get no break between them, so a word with one
        // bold half stays together.
        bool brk = k == AtomKind::Space || k == AtomKind::Newline || last == AtomKind::Space ||
                   last == AtomKind::Newline || ((k == AtomKind::Wide || last == AtomKind::Wide) && !IsClosing(c));
        // Holds even after a space: the mark is then glued to that space.
        if (IsClosing(c)) brk = false;
        if (k == AtomKind::Newline) brk = true;
        atoms.push_back({std::string(ch), &run.style, k, brk});
      }
      // A tab is laid out as a single space.
      if (k == AtomKind::Space && c == U'\t') atoms.back().text.back() = ' ';
      last = k;
    }
  }
  return atoms;
}

struct LineBuilder {
  std::vector<LaidLine>& lines;
  float lineSpacing;
  TextMeasure& m;
  std::vector<Atom> current;
  const TextStyle* lastStyle = nullptr;

  // Trailing spaces are dropped first, so they do not count in the line's width.
  void Finish() {
    while (!current.empty() && current.back().kind == AtomKind::Space) current.pop_back();
    LaidLine line;
    for (const Atom& a : current) {
      if (!line.segments.empty() && line.segments.back().style == *a.style)
        line.segments.back().text += a.text;
      else
        line.segments.push_back({a.text, *a.style, 0, 0});
    }
    float skip = 0, x = 0;
    auto takeMetrics = [&](const TextStyle& st) {
      TextMeasure::VMetrics v = m.Metrics(st);
      line.ascent = std::max(line.ascent, v.ascent);
      skip = std::max(skip, v.lineSkip);
    };
    for (LaidSegment& seg : line.segments) {
      seg.x = x;
      // Measured again on the joined text, because the widths of its parts need not add up to the
      // width of the whole.
      seg.width = m.Width(seg.style, seg.text);
      x += seg.width;
      takeMetrics(seg.style);
    }
    // A blank line has no segment to take a height from, so it borrows the style last seen.
    if (line.segments.empty() && lastStyle) takeMetrics(*lastStyle);
    line.width = x;
    line.height = skip * lineSpacing;
    lines.push_back(std::move(line));
    current.clear();
  }
};
}  // namespace

char32_t NextCodePoint(std::string_view s, size_t& i) {
  auto b = static_cast<unsigned char>(s[i]);
  int len = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
  // A bad first byte, a sequence cut off by the end, or a wrong following byte uses up just one
  // byte. Callers therefore always move forward and can pick up again at the next valid character.
  // `i` must be inside the text on entry.
  if (len == 0 || i + static_cast<size_t>(len) > s.size()) {
    ++i;
    return 0xFFFD;
  }
  char32_t c = len == 1 ? b : len == 2 ? (b & 0x1F) : len == 3 ? (b & 0x0F) : (b & 0x07);
  for (int k = 1; k < len; ++k) {
    auto cb = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
    if ((cb >> 6) != 0x2) {
      ++i;
      return 0xFFFD;
    }
    // Each following byte adds six bits: E4 B8 AD gives 0x4, then 0x138, then 0x4E2D.
    c = (c << 6) | (cb & 0x3F);
  }
  i += static_cast<size_t>(len);
  return c;
}

TextBlock LayoutText(const std::vector<TextRun>& runs, float maxWidth, float lineSpacing, TextMeasure& measure) {
  TextBlock block;
  std::vector<Atom> atoms = Atomize(runs);
  for (Atom& a : atoms)
    if (a.kind != AtomKind::Newline) a.width = measure.Width(*a.style, a.text);
  // The first run's style gives a height to text that is empty; without any runs the height stays
  // 0.
  LineBuilder lb{block.lines, lineSpacing, measure, {}, runs.empty() ? nullptr : &runs.front().style};
  bool wrap = maxWidth > 0;
  bool afterWrap = false;  // the current line began at a wrap, not at "\n"
  float lineW = 0;
  auto lineHasInk = [&] {
    return std::any_of(lb.current.begin(), lb.current.end(), [](const Atom& a) { return a.kind != AtomKind::Space; });
  };
  for (size_t i = 0; i < atoms.size();) {
    // A unit: an atom and the ones glued to it.
    size_t j = i + 1;
    while (j < atoms.size() && !atoms[j].breakBefore) ++j;
    if (atoms[i].kind == AtomKind::Newline) {
      lb.lastStyle = atoms[i].style;
      lb.Finish();
      lineW = 0;
      afterWrap = false;
      i = j;
      continue;
    }
    float unitW = 0;
    for (size_t k = i; k < j; ++k) unitW += atoms[k].width;
    bool isSpace = atoms[i].kind == AtomKind::Space && j == i + 1;
    // A unit that does not fit moves to a new line as a whole: at 80 of 100, one of width 30
    // wraps. Spaces may run over the edge, since Finish trims them. The ink test avoids an empty
    // line before a unit that is too wide by itself.
    if (wrap && lineHasInk() && !isSpace && lineW + unitW > maxWidth) {
      lb.Finish();
      lineW = 0;
      afterWrap = true;
    }
    // Spaces after a "\n" are kept as an indent; only those at a wrap go.
    if (isSpace && afterWrap && lb.current.empty()) {
      i = j;  // a wrapped line does not start with a space
      continue;
    }
    for (size_t k = i; k < j; ++k) {
      Atom& a = atoms[k];
      if (wrap && a.kind == AtomKind::Word && a.width > maxWidth) {
        // Too long for any line: break it between characters.
        std::string_view s = a.text;
        std::string piece;
        for (size_t p = 0; p < s.size();) {
          size_t start = p;
          NextCodePoint(s, p);
          std::string next = piece + std::string(s.substr(start, p - start));
          float w = measure.Width(*a.style, next);
          // With a limit of 25 and characters 10 wide, "abcde" becomes "ab", "cd" and a remaining
          // "e". A piece takes its first character even when that does not fit, so the loop never
          // emits an empty one.
          if (!piece.empty() && lineW + w > maxWidth) {
            lb.current.push_back({piece, a.style, AtomKind::Word, false, measure.Width(*a.style, piece)});
            lb.Finish();
            lineW = 0;
            afterWrap = true;
            piece = std::string(s.substr(start, p - start));
          } else {
            piece = std::move(next);
          }
        }
        // The remainder stays on the open line, and the text that follows continues behind it.
        if (!piece.empty()) {
          float w = measure.Width(*a.style, piece);
          lb.current.push_back({piece, a.style, AtomKind::Word, false, w});
          lineW += w;
        }
        continue;
      }
      lb.current.push_back(a);
      lineW += a.width;
    }
    lb.lastStyle = atoms[j - 1].style;
    i = j;
  }
  // Text ending in "\n" gets a blank last line, and empty text still gets one line.
  if (!lb.current.empty() || block.lines.empty() || (!atoms.empty() && atoms.back().kind == AtomKind::Newline))
    lb.Finish();
  float top = 0;
  for (LaidLine& l : block.lines) {
    l.top = top;
    top += l.height;
    block.width = std::max(block.width, l.width);
  }
  block.height = top;
  return block;
}

}  // namespace qm
