// Converts a Hershey font (.jhf) into the glyph table of the stroked text font: printable
// ASCII from the font itself and the code page 437 letters and signs built from its strokes.
//
//   fontgen FONT.jhf OUTPUT.cpp

#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

struct Point {
  int x = 0;
  int y = 0;
};
using Stroke = std::vector<Point>;

// A glyph in Hershey units: x grows to the right, y downwards; the pen advances from left
// to right.
struct Glyph {
  bool defined = false;
  int left = 0;
  int right = 0;
  std::vector<Stroke> strokes;
};

// Each glyph of a .jhf file is a 5-digit number, a 3-digit count of coordinate pairs (the
// left/right bearing pair included) and the pairs themselves, every coordinate a character
// offset from 'R'; the pair " R" lifts the pen. Long glyphs may wrap onto further lines.
std::vector<Glyph> readJhf(const std::string& path) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error("cannot open " + path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty()) lines.push_back(line);
  }
  std::vector<Glyph> glyphs;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].size() < 10) throw std::runtime_error("short glyph line in " + path);
    const std::size_t pairs = std::stoul(lines[i].substr(5, 3));
    std::string data = lines[i].substr(8);
    while (data.size() < 2 * pairs && i + 1 < lines.size()) data += lines[++i];
    if (data.size() < 2 * pairs) throw std::runtime_error("truncated glyph in " + path);
    Glyph glyph;
    glyph.defined = true;
    glyph.left = data[0] - 'R';
    glyph.right = data[1] - 'R';
    Stroke stroke;
    for (std::size_t k = 1; k < pairs; ++k) {
      const char a = data[2 * k];
      const char b = data[2 * k + 1];
      if (a == ' ' && b == 'R') {
        if (!stroke.empty()) glyph.strokes.push_back(stroke);
        stroke.clear();
      } else {
        stroke.push_back({a - 'R', b - 'R'});
      }
    }
    if (!stroke.empty()) glyph.strokes.push_back(stroke);
    glyphs.push_back(glyph);
  }
  return glyphs;
}

int minY(const Glyph& g) {
  int y = 1000;
  for (const auto& s : g.strokes)
    for (const auto& p : s) y = std::min(y, p.y);
  return y;
}

int maxY(const Glyph& g) {
  int y = -1000;
  for (const auto& s : g.strokes)
    for (const auto& p : s) y = std::max(y, p.y);
  return y;
}

int minX(const Glyph& g) {
  int x = 1000;
  for (const auto& s : g.strokes)
    for (const auto& p : s) x = std::min(x, p.x);
  return x;
}

int maxX(const Glyph& g) {
  int x = -1000;
  for (const auto& s : g.strokes)
    for (const auto& p : s) x = std::max(x, p.x);
  return x;
}

int floorDiv(int a, int b) {
  return a >= 0 ? a / b : -((-a + b - 1) / b);
}

Glyph shapes(int left, int right, std::vector<Stroke> strokes) {
  return Glyph{true, left, right, std::move(strokes)};
}

void add(Glyph& g, const std::vector<Stroke>& strokes, int dx, int dy) {
  for (Stroke s : strokes) {
    for (auto& p : s) p = {p.x + dx, p.y + dy};
    g.strokes.push_back(s);
  }
}

// The vertical metrics every composed glyph is placed by.
struct Metrics {
  int capTop = 0;    // top of the capitals
  int baseline = 0;  // bottom of the capitals
  int xTop = 0;      // top of the small letters
  int descent = 0;   // bottom of the descenders
};

class Font {
 public:
  Font(const std::vector<Glyph>& ascii) {
    if (ascii.size() < 95) throw std::runtime_error("the font has fewer than 95 glyphs");
    for (int c = 32; c < 127; ++c) table_[c] = ascii[c - 32];
    metrics_ = {minY(at('H')), maxY(at('H')), minY(at('x')), maxY(at('p'))};
  }

  const Metrics& metrics() const { return metrics_; }
  const Glyph& at(int c) const { return table_[static_cast<std::size_t>(c)]; }
  void set(int c, Glyph g) { table_[static_cast<std::size_t>(c)] = std::move(g); }
  const std::array<Glyph, 256>& table() const { return table_; }

 private:
  std::array<Glyph, 256> table_{};
  Metrics metrics_;
};

// A dot the way the font draws one: a diamond one unit across.
Stroke dot(int x, int y) {
  return {{x, y - 1}, {x + 1, y}, {x, y + 1}, {x - 1, y}, {x, y - 1}};
}

enum class Accent { kAcute, kGrave, kCircumflex, kDiaeresis, kRing, kTilde, kCedilla };

// Accents drawn above a letter, centred on x = 0, with y counted from the letter's top.
std::vector<Stroke> accentStrokes(Accent accent) {
  switch (accent) {
    case Accent::kAcute:
      return {{{-2, -3}, {2, -7}}};
    case Accent::kGrave:
      return {{{-2, -7}, {2, -3}}};
    case Accent::kCircumflex:
      return {{{-4, -3}, {0, -7}, {4, -3}}};
    case Accent::kDiaeresis:
      return {dot(-4, -5), dot(4, -5)};
    case Accent::kRing:
      return {
          {{-1, -8}, {1, -8}, {2, -7}, {2, -5}, {1, -4}, {-1, -4}, {-2, -5}, {-2, -7}, {-1, -8}}};
    case Accent::kTilde:
      return {{{-5, -4}, {-3, -6}, {-1, -6}, {1, -4}, {3, -4}, {5, -6}}};
    case Accent::kCedilla:
      break;
  }
  return {};
}

Glyph accented(const Font& font, int base, Accent accent) {
  Glyph g = font.at(base);
  const Metrics& m = font.metrics();
  const int centre = floorDiv(minX(g) + maxX(g), 2);
  if (accent == Accent::kCedilla) {
    add(g, {{{0, 0}, {0, 2}, {2, 3}, {0, 6}, {-2, 6}}}, centre, m.baseline);
  } else {
    const bool capital = base >= 'A' && base <= 'Z';
    add(g, accentStrokes(accent), centre, capital ? m.capTop : m.xTop);
  }
  return g;
}

// The small i without its dot, for the accented i.
Glyph dotlessI(const Font& font) {
  Glyph g = font.at('i');
  std::erase_if(g.strokes, [&](const Stroke& s) {
    return std::all_of(s.begin(), s.end(),
                       [&](const Point& p) { return p.y < font.metrics().xTop; });
  });
  return g;
}

// A glyph at half size with its top on the cap line, as a superscript.
Glyph superscript(const Font& font, int base) {
  const Glyph& source = font.at(base);
  const int top = font.metrics().capTop;
  const int centre = floorDiv(source.left + source.right, 2);
  Glyph g;
  g.defined = true;
  const int halfWidth = floorDiv(source.right - source.left, 4) + 1;
  g.left = -halfWidth;
  g.right = halfWidth;
  for (const auto& s : source.strokes) {
    Stroke half;
    for (const auto& p : s)
      half.push_back({floorDiv(p.x - centre + 1, 2), top + floorDiv(p.y - top + 1, 2)});
    g.strokes.push_back(half);
  }
  return g;
}

// A glyph turned upside down about its middle, for the inverted ! and ?.
Glyph inverted(const Font& font, int base) {
  const Glyph& source = font.at(base);
  const int sum = font.metrics().capTop + font.metrics().baseline;
  Glyph g;
  g.defined = true;
  g.left = -source.right;
  g.right = -source.left;
  for (const auto& s : source.strokes) {
    Stroke turned;
    for (const auto& p : s) turned.push_back({-p.x, sum - p.y});
    g.strokes.push_back(turned);
  }
  return g;
}

// The glyph for bytes the font has no letter for: an empty box the height of the capitals.
Glyph missing(const Metrics& m) {
  return shapes(
      -8, 8, {{{-5, m.capTop}, {5, m.capTop}, {5, m.baseline}, {-5, m.baseline}, {-5, m.capTop}}});
}

void addCodePage437(Font& font) {
  const Metrics m = font.metrics();
  for (int c = 0; c < 256; ++c)
    if (!font.at(c).defined) font.set(c, missing(m));
  font.set(0x7F, missing(m));

  // The font's ^ is an arrow; a caret fits ASCII.
  font.set('^', shapes(-8, 8, {{{-5, m.capTop + 5}, {0, m.capTop}, {5, m.capTop + 5}}}));

  const Glyph i = dotlessI(font);
  struct Letter {
    int code;
    int base;
    Accent accent;
  };
  const Letter letters[] = {
      {0x80, 'C', Accent::kCedilla},    {0x81, 'u', Accent::kDiaeresis},
      {0x82, 'e', Accent::kAcute},      {0x83, 'a', Accent::kCircumflex},
      {0x84, 'a', Accent::kDiaeresis},  {0x85, 'a', Accent::kGrave},
      {0x86, 'a', Accent::kRing},       {0x87, 'c', Accent::kCedilla},
      {0x88, 'e', Accent::kCircumflex}, {0x89, 'e', Accent::kDiaeresis},
      {0x8A, 'e', Accent::kGrave},      {0x8E, 'A', Accent::kDiaeresis},
      {0x8F, 'A', Accent::kRing},       {0x90, 'E', Accent::kAcute},
      {0x93, 'o', Accent::kCircumflex}, {0x94, 'o', Accent::kDiaeresis},
      {0x95, 'o', Accent::kGrave},      {0x96, 'u', Accent::kCircumflex},
      {0x97, 'u', Accent::kGrave},      {0x98, 'y', Accent::kDiaeresis},
      {0x99, 'O', Accent::kDiaeresis},  {0x9A, 'U', Accent::kDiaeresis},
      {0xA0, 'a', Accent::kAcute},      {0xA2, 'o', Accent::kAcute},
      {0xA3, 'u', Accent::kAcute},      {0xA4, 'n', Accent::kTilde},
      {0xA5, 'N', Accent::kTilde},
  };
  for (const auto& l : letters) font.set(l.code, accented(font, l.base, l.accent));
  const auto accentedI = [&](Accent accent) {
    Glyph g = i;
    add(g, accentStrokes(accent), floorDiv(minX(g) + maxX(g), 2), m.xTop);
    return g;
  };
  font.set(0x8B, accentedI(Accent::kDiaeresis));
  font.set(0x8C, accentedI(Accent::kCircumflex));
  font.set(0x8D, accentedI(Accent::kGrave));
  font.set(0xA1, accentedI(Accent::kAcute));
  font.set(0xA8, inverted(font, '?'));
  font.set(0xAD, inverted(font, '!'));

  // µ: the u with its left stem carried down to the descender line.
  Glyph micro = font.at('u');
  const int stem = minX(micro);
  micro.strokes.push_back({{stem, m.xTop}, {stem, m.descent}});
  font.set(0xE6, micro);

  // Signs centred on the height of the minus sign, the way the font centres + and =.
  const int mid = minY(font.at('-'));
  const Stroke bar{{-7, m.baseline}, {7, m.baseline}};
  font.set(0xF1,
           shapes(-10, 10, {{{0, mid - 10}, {0, mid + 4}}, {{-7, mid - 3}, {7, mid - 3}}, bar}));
  font.set(0xF2, shapes(-10, 10, {{{-7, mid - 10}, {7, mid - 3}, {-7, mid + 4}}, bar}));
  font.set(0xF3, shapes(-10, 10, {{{7, mid - 10}, {-7, mid - 3}, {7, mid + 4}}, bar}));
  font.set(0xF6, shapes(-11, 11, {{{-9, mid}, {9, mid}}, dot(0, mid - 6), dot(0, mid + 6)}));
  const Stroke wave{{-8, 1}, {-6, -1}, {-3, -1}, {3, 1}, {6, 1}, {8, -1}};
  Glyph approx = shapes(-11, 11, {});
  add(approx, {wave}, 0, mid - 3);
  add(approx, {wave}, 0, mid + 3);
  font.set(0xF7, approx);
  const int t = m.capTop;
  font.set(0xF8, shapes(-7, 7,
                        {{{-1, t},
                          {1, t},
                          {3, t + 2},
                          {3, t + 4},
                          {1, t + 6},
                          {-1, t + 6},
                          {-3, t + 4},
                          {-3, t + 2},
                          {-1, t}}}));
  Glyph middleDot = font.at('.');
  const int dotShift = mid - (minY(middleDot) + maxY(middleDot)) / 2;
  for (auto& s : middleDot.strokes)
    for (auto& p : s) p.y += dotShift;
  font.set(0xF9, middleDot);
  font.set(0xFA, middleDot);
  font.set(0xFB,
           shapes(-11, 11, {{{-8, mid}, {-5, mid - 2}, {-1, m.baseline}, {6, t - 2}, {9, t - 2}}}));
  font.set(0xFC, superscript(font, 'n'));
  font.set(0xFD, superscript(font, '2'));
  font.set(0xFF, font.at(' '));
}

std::string cppText(const Font& font, const std::string& source) {
  const Metrics& m = font.metrics();
  std::ostringstream points;
  std::ostringstream glyphs;
  std::size_t first = 0;
  const auto checked = [](int v) {
    if (v < -128 || v > 127) throw std::runtime_error("coordinate out of range");
    return v;
  };
  for (int c = 0; c < 256; ++c) {
    const Glyph& g = font.at(c);
    std::size_t count = 0;
    for (const auto& s : g.strokes) {
      for (std::size_t k = 0; k < s.size(); ++k) {
        points << "  {" << checked(s[k].x - g.left) << ", " << checked(s[k].y - m.capTop) << ", "
               << (k == 0 ? "true" : "false") << "},\n";
        ++count;
      }
    }
    const int advance = g.right - g.left;
    if (advance < 0 || advance > 255) throw std::runtime_error("advance out of range");
    glyphs << "  {" << first << ", " << count << ", " << advance << "},  // " << c << "\n";
    first += count;
  }
  if (first > 65535) throw std::runtime_error("too many points");
  std::ostringstream out;
  out << "// Generated by fontgen from " << source << "; do not edit.\n"
      << "#include \"platform/font.h\"\n\nnamespace platform {\n\n"
      << "const int kFontCapHeight = " << m.baseline - m.capTop << ";\n\n"
      << "const FontPoint kFontPoints[] = {\n"
      << points.str() << "};\n\n"
      << "const std::array<FontGlyph, 256> kFontGlyphs = {{\n"
      << glyphs.str() << "}};\n\n}  // namespace platform\n";
  return out.str();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: fontgen FONT.jhf OUTPUT.cpp\n";
    return 2;
  }
  try {
    Font font(readJhf(argv[1]));
    addCodePage437(font);
    const std::string source = std::string(argv[1]).substr(std::string(argv[1]).rfind('/') + 1);
    const std::string text = cppText(font, source);
    const std::string temporary = std::string(argv[2]) + ".tmp";
    {
      std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
      out << text;
      if (!out.flush()) throw std::runtime_error("cannot write " + temporary);
    }
    if (std::rename(temporary.c_str(), argv[2]) != 0)
      throw std::runtime_error(std::string("cannot write ") + argv[2]);
  } catch (const std::exception& e) {
    std::cerr << "fontgen: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
