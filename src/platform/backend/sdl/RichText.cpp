/*
 * Turns marked-up text into runs of one style each. ParseRichText gathers plain characters in a
 * buffer, while each accepted tag changes the counters and stacks of open styles. The buffer is
 * flushed before a tag is applied, so text keeps the style that held when it was read. The helpers
 * that read tag values report failure through their result, and a failed value turns the whole tag
 * back into plain text.
 */
#include "platform/backend/sdl/RichText.h"

#include <cctype>

namespace qm {

namespace {
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// Strips one pair of matching quotes; a lone or mismatched quote stays and makes the value fail
// later.
std::string_view Unquote(std::string_view v) {
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) return v.substr(1, v.size() - 2);
  return v;
}

// Accepts digits only, from 1 to 9999: the limit of four characters keeps the sum far from
// overflow. `out` is written only on success.
bool ParseSize(std::string_view v, int& out) {
  v = Unquote(v);
  if (v.empty() || v.size() > 4) return false;
  int n = 0;
  for (char c : v) {
    if (c < '0' || c > '9') return false;
    n = n * 10 + (c - '0');
  }
  if (n <= 0) return false;
  out = n;
  return true;
}
}  // namespace

bool ParseColor(std::string_view s, Color& out) {
  s = Unquote(s);
  if (!s.empty() && s[0] == '#') {
    if (s.size() != 7 && s.size() != 9) return false;
    int v[4] = {0, 0, 0, 255};
    // Each step reads two digits into channel i / 2: in "#ff8000", i = 2 reads "80" and gives v[1]
    // = 128. With six digits the alpha keeps its 255.
    for (size_t i = 0; i + 1 < s.size(); i += 2) {
      int hi = HexDigit(s[i + 1]), lo = i + 2 < s.size() ? HexDigit(s[i + 2]) : -1;
      if (hi < 0 || lo < 0) return false;
      v[i / 2] = hi * 16 + lo;
    }
    out = Color::FromBytes(v[0], v[1], v[2], v[3]);
    return true;
  }
  struct Named {
    const char* name;
    int r, g, b;
  };
  static const Named names[] = {{"red", 255, 0, 0},       {"green", 0, 128, 0},   {"blue", 0, 0, 255},
                                {"white", 255, 255, 255}, {"black", 0, 0, 0},     {"yellow", 255, 255, 0},
                                {"orange", 255, 165, 0},  {"cyan", 0, 255, 255},  {"magenta", 255, 0, 255},
                                {"grey", 128, 128, 128},  {"gray", 128, 128, 128}, {"purple", 128, 0, 128},
                                {"lime", 0, 255, 0},      {"brown", 165, 42, 42}};
  std::string l = Lower(s);
  for (const Named& n : names)
    if (l == n.name) {
      out = Color::FromBytes(n.r, n.g, n.b);
      return true;
    }
  return false;
}

std::vector<TextRun> ParseRichText(std::string_view text, bool rich, TextStyle base) {
  std::vector<TextRun> runs;
  if (!rich) {
    if (!text.empty()) runs.push_back({std::string(text), base});
    return runs;
  }
  std::vector<Color> colors;
  std::vector<int> sizes;
  // Counted, not flagged: two nested bold tags need two closing ones. Colours and sizes are
  // stacks, so closing one brings back the outer value.
  int bold = 0, italic = 0;
  std::string cur;
  auto style = [&] {
    TextStyle s = base;
    if (bold) s.bold = true;
    if (italic) s.italic = true;
    if (!sizes.empty()) s.size = sizes.back();
    if (!colors.empty()) {
      s.hasColor = true;
      s.color = colors.back();
    }
    return s;
  };
  // Text whose style equals the last run's is appended to it, so a tag pair around nothing does
  // not split a run.
  auto flush = [&] {
    if (cur.empty()) return;
    TextStyle s = style();
    if (!runs.empty() && runs.back().style == s)
      runs.back().text += cur;
    else
      runs.push_back({cur, s});
    cur.clear();
  };
  // Applies a tag body ("b", "/color", "size=30"); false when it is not markup.
  auto apply = [&](std::string_view body) {
    bool closing = !body.empty() && body[0] == '/';
    if (closing) body.remove_prefix(1);
    size_t eq = body.find('=');
    std::string name = Lower(body.substr(0, eq));
    std::string_view value = eq == std::string_view::npos ? std::string_view() : body.substr(eq + 1);
    // A closing tag undoes only the latest opening of its own kind, so tags may overlap without
    // nesting strictly.
    if (closing) {
      if (eq != std::string_view::npos) return false;
      if (name == "b" && bold) return --bold, true;
      if (name == "i" && italic) return --italic, true;
      if (name == "color" && !colors.empty()) return colors.pop_back(), true;
      if (name == "size" && !sizes.empty()) return sizes.pop_back(), true;
      return false;
    }
    if (name == "b" && eq == std::string_view::npos) return ++bold, true;
    if (name == "i" && eq == std::string_view::npos) return ++italic, true;
    if (name == "color") {
      Color c;
      if (!ParseColor(value, c)) return false;
      colors.push_back(c);
      return true;
    }
    if (name == "size") {
      int n = 0;
      if (!ParseSize(value, n)) return false;
      sizes.push_back(n);
      return true;
    }
    return false;
  };
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '<') {
      size_t end = text.find('>', i + 1);
      size_t next = text.find('<', i + 1);
      // A tag needs its '>' before any further '<'; otherwise this '<' is an ordinary character,
      // as in "1 < 2".
      if (end != std::string_view::npos && (next == std::string_view::npos || next > end)) {
        std::string_view body = text.substr(i + 1, end - i - 1);
        // Must come before apply, which changes the style that flush reads.
        flush();
        if (apply(body)) {
          i = end;
          continue;
        }
        // The buffer is empty after the flush above, so this assignment loses no text.
        cur = std::string(text.substr(i, end - i + 1));
        i = end;
        // Literal tag text joins the run it belongs to.
        flush();
        continue;
      }
    }
    cur += c;
  }
  flush();
  return runs;
}

}  // namespace qm
