#include "platform/graphics.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

#include "platform/font.h"

namespace platform {

namespace {

constexpr std::uint16_t kSolidPattern = 0xFFFF;
// The BGI's dotted line: two pixels on, two off, beginning at the line's first end.
constexpr std::uint16_t kDottedPattern = 0xCCCC;

// floor((a · b + c) / d) and the remainder, for a, c < 2^35 and b ≤ d < 2^35: b is taken in two
// parts so that no product leaves 64 bits. Lines on the screen take the one-division path.
struct Quotient {
  std::uint64_t quotient;
  std::uint64_t remainder;
};
Quotient mulDiv(std::uint64_t a, std::uint64_t b, std::uint64_t c, std::uint64_t d) {
  constexpr int kLowBits = 28;
  const std::uint64_t high = b >> kLowBits;
  const std::uint64_t low = b & ((std::uint64_t{1} << kLowBits) - 1);
  std::uint64_t quotient = 0;
  std::uint64_t carried = 0;
  if (high != 0) {
    // a · high · 2^28 = (q · d + m) · 2^28, and m · 2^28 < 2^63 is divided once more.
    const std::uint64_t product = a * high;
    const std::uint64_t shifted = (product % d) << kLowBits;
    quotient = (product / d << kLowBits) + shifted / d;
    carried = shifted % d;
  }
  const std::uint64_t rest = carried + a * low + c;
  return {quotient + rest / d, rest % d};
}

std::uint8_t colourIndex(int colour) {
  return static_cast<std::uint8_t>(colour & 0x0F);
}

std::size_t offset(long long x, long long y) {
  return static_cast<std::size_t>(y * Graphics::kWidth + x);
}

}  // namespace

void Graphics::initGraph() {
  for (Page& p : pages_) p.fill(0);
  open_ = true;
  activePage_ = 0;
  visualPage_ = 0;
  viewPort_ = ViewPort{};
  colour_ = kWhite;
  fillPattern_ = FillPattern::kSolid;
  fillColour_ = kWhite;
  lineStyle_ = LineStyle::kSolid;
  thickness_ = LineThickness::kNormal;
  textSize_ = 4;
  hJustify_ = HorizontalJustify::kLeft;
  vJustify_ = VerticalJustify::kTop;
  ++generation_;
}

void Graphics::closeGraph() {
  open_ = false;
}

void Graphics::setActivePage(int page) {
  if (page == 0 || page == 1) activePage_ = page;
}

void Graphics::setVisualPage(int page) {
  if (page != 0 && page != 1) return;
  visualPage_ = page;
  ++generation_;
}

// Like the BGI, a viewport whose origin is off the screen or whose corners are swapped is
// refused and the old one stays; a far corner beyond the screen is brought back to its edge.
void Graphics::setViewPort(int x1, int y1, int x2, int y2, bool clip) {
  if (x1 < 0 || y1 < 0 || x1 > getMaxX() || y1 > getMaxY() || x2 < x1 || y2 < y1) return;
  viewPort_ = {x1, y1, std::min(x2, getMaxX()), std::min(y2, getMaxY()), clip};
}

void Graphics::clearViewPort() {
  for (int y = viewPort_.y1; y <= viewPort_.y2; ++y)
    std::memset(active().data() + offset(viewPort_.x1, y), 0,
                static_cast<std::size_t>(viewPort_.x2 - viewPort_.x1 + 1));
  touch();
}

void Graphics::setColor(int colour) {
  colour_ = colourIndex(colour);
}

void Graphics::setFillStyle(FillPattern pattern, int colour) {
  fillPattern_ = pattern;
  fillColour_ = colourIndex(colour);
}

void Graphics::setLineStyle(LineStyle style, LineThickness thickness) {
  lineStyle_ = style;
  thickness_ = thickness;
}

void Graphics::setTextStyle(int size) {
  textSize_ = std::clamp(size, 1, 10);
}

void Graphics::setTextJustify(HorizontalJustify horizontal, VerticalJustify vertical) {
  hJustify_ = horizontal;
  vJustify_ = vertical;
}

Graphics::ClipRect Graphics::clipRect() const {
  if (viewPort_.clip) return {viewPort_.x1, viewPort_.y1, viewPort_.x2, viewPort_.y2};
  return {0, 0, getMaxX(), getMaxY()};
}

void Graphics::touch() {
  if (activePage_ == visualPage_) ++generation_;
}

void Graphics::bar(int x1, int y1, int x2, int y2) {
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  const ClipRect c = clipRect();
  const long long left = std::max<long long>(c.x1, 0LL + x1 + viewPort_.x1);
  const long long right = std::min<long long>(c.x2, 0LL + x2 + viewPort_.x1);
  const long long top = std::max<long long>(c.y1, 0LL + y1 + viewPort_.y1);
  const long long bottom = std::min<long long>(c.y2, 0LL + y2 + viewPort_.y1);
  if (left > right || top > bottom) return;
  const std::uint8_t colour =
      fillPattern_ == FillPattern::kSolid ? static_cast<std::uint8_t>(fillColour_) : 0;
  for (long long y = top; y <= bottom; ++y)
    std::memset(active().data() + offset(left, y), colour,
                static_cast<std::size_t>(right - left + 1));
  touch();
}

void Graphics::line(int x1, int y1, int x2, int y2) {
  drawLine(0LL + x1 + viewPort_.x1, 0LL + y1 + viewPort_.y1, 0LL + x2 + viewPort_.x1,
           0LL + y2 + viewPort_.y1,
           lineStyle_ == LineStyle::kDotted ? kDottedPattern : kSolidPattern,
           thickness_ == LineThickness::kThick);
  touch();
}

// Bresenham's line: one pixel for every step along the longer axis, the other coordinate
// rounded to the nearest (halves away from the end walked from). The steps that fall off
// the clip rectangle are skipped arithmetically, so far-off ends cost nothing. A thick
// line adds the pixels on either side across the longer axis.
void Graphics::drawLine(long long x1, long long y1, long long x2, long long y2,
                        std::uint16_t pattern, bool thick) {
  const ClipRect c = clipRect();
  const bool xMajor = std::llabs(x2 - x1) >= std::llabs(y2 - y1);
  // Walk from the end with the smaller major coordinate so that a line covers the same
  // pixels whichever way round its ends are given; the pattern still starts at (x1, y1).
  const bool reversed = xMajor ? x2 < x1 : y2 < y1;
  if (reversed) {
    std::swap(x1, x2);
    std::swap(y1, y2);
  }
  const long long major0 = xMajor ? x1 : y1;
  const long long steps = xMajor ? x2 - x1 : y2 - y1;
  const long long minorDelta = xMajor ? y2 - y1 : x2 - x1;
  const long long rise = std::llabs(minorDelta);
  const long long minorStep = minorDelta < 0 ? -1 : 1;
  const long long majorLow = xMajor ? c.x1 : c.y1;
  const long long majorHigh = xMajor ? c.x2 : c.y2;
  const long long minorLow = xMajor ? c.y1 : c.x1;
  const long long minorHigh = xMajor ? c.y2 : c.x2;

  const long long first = std::max(0LL, majorLow - major0);
  const long long last = std::min(steps, majorHigh - major0);
  if (first > last) return;

  // At step i the minor coordinate is minor0 + floor((2·i·rise + steps) / (2·steps)).
  long long minor = xMajor ? y1 : x1;
  const long long twiceSteps = 2 * steps;
  long long remainder = 0;
  if (steps > 0) {
    const Quotient start =
        mulDiv(static_cast<std::uint64_t>(first), static_cast<std::uint64_t>(2 * rise),
               static_cast<std::uint64_t>(steps), static_cast<std::uint64_t>(twiceSteps));
    minor += minorStep * static_cast<long long>(start.quotient);
    remainder = static_cast<long long>(start.remainder);
  }

  std::uint8_t* const pixels = active().data();
  const auto colour = static_cast<std::uint8_t>(colour_);
  const auto plot = [&](long long major, long long across) {
    if (across < minorLow || across > minorHigh) return;
    pixels[xMajor ? offset(major, across) : offset(across, major)] = colour;
  };
  for (long long i = first; i <= last; ++i) {
    const long long step = reversed ? steps - i : i;
    if ((pattern >> (15 - (step & 15))) & 1) {
      plot(major0 + i, minor);
      if (thick) {
        plot(major0 + i, minor - 1);
        plot(major0 + i, minor + 1);
      }
    }
    remainder += 2 * rise;
    if (remainder >= twiceSteps) {
      remainder -= twiceSteps;
      minor += minorStep;
    }
  }
}

void Graphics::rectangle(int x1, int y1, int x2, int y2) {
  line(x1, y1, x2, y1);
  line(x2, y1, x2, y2);
  line(x2, y2, x1, y2);
  line(x1, y2, x1, y1);
}

// Scan-line fill over the 4-connected pixels that are not of the border colour. Pixels
// already taken are remembered apart from their colour, so the fill ends even where the
// fill colour is the colour already inside.
void Graphics::floodFill(int x, int y, int border) {
  const ClipRect c = clipRect();
  const long long seedX = 0LL + x + viewPort_.x1;
  const long long seedY = 0LL + y + viewPort_.y1;
  if (seedX < c.x1 || seedX > c.x2 || seedY < c.y1 || seedY > c.y2) return;
  Page& page = active();
  const std::uint8_t borderColour = colourIndex(border);
  const std::uint8_t fill =
      fillPattern_ == FillPattern::kSolid ? static_cast<std::uint8_t>(fillColour_) : 0;
  std::vector<std::uint8_t> taken(page.size(), 0);
  const auto open = [&](int px, int py) {
    const std::size_t o = offset(px, py);
    return !taken[o] && page[o] != borderColour;
  };
  std::vector<std::pair<int, int>> seeds{{static_cast<int>(seedX), static_cast<int>(seedY)}};
  while (!seeds.empty()) {
    const auto [sx, sy] = seeds.back();
    seeds.pop_back();
    if (!open(sx, sy)) continue;
    int left = sx;
    while (left > c.x1 && open(left - 1, sy)) --left;
    int right = sx;
    while (right < c.x2 && open(right + 1, sy)) ++right;
    for (int px = left; px <= right; ++px) {
      taken[offset(px, sy)] = 1;
      page[offset(px, sy)] = fill;
    }
    for (const int ny : {sy - 1, sy + 1}) {
      if (ny < c.y1 || ny > c.y2) continue;
      bool inRun = false;
      for (int px = left; px <= right; ++px) {
        const bool o = open(px, ny);
        if (o && !inRun) seeds.emplace_back(px, ny);
        inRun = o;
      }
    }
  }
  touch();
}

void Graphics::putPixel(int x, int y, int colour) {
  const ClipRect c = clipRect();
  const long long px = 0LL + x + viewPort_.x1;
  const long long py = 0LL + y + viewPort_.y1;
  if (px < c.x1 || px > c.x2 || py < c.y1 || py > c.y2) return;
  active()[offset(px, py)] = colourIndex(colour);
  touch();
}

// In chunks: the offsets of a chunk's pixels are found first, in a loop the compiler
// vectorises (−1 for those clipped away), and then stored to. Cloned for AVX-512 and AVX2,
// where sixteen or eight offsets are found at a time.
__attribute__((target_clones("arch=x86-64-v4", "avx2", "default"))) void Graphics::putPixels(
    const std::int16_t* xs, const std::int16_t* ys, std::size_t count, int colour) {
  const ClipRect c = clipRect();
  const int left = c.x1 - viewPort_.x1;
  const int right = c.x2 - viewPort_.x1;
  const int top = c.y1 - viewPort_.y1;
  const int bottom = c.y2 - viewPort_.y1;
  const int corner = viewPort_.y1 * kWidth + viewPort_.x1;
  std::uint8_t* const pixels = active().data();
  const std::uint8_t index = colourIndex(colour);
  constexpr std::size_t kChunk = 64;
  std::int32_t offsets[kChunk];
  bool shown = false;
  for (std::size_t from = 0; from < count; from += kChunk) {
    const std::size_t n = std::min(kChunk, count - from);
    for (std::size_t i = 0; i < n; ++i) {
      const int x = xs[from + i];
      const int y = ys[from + i];
      const bool inside = (x >= left) & (x <= right) & (y >= top) & (y <= bottom);
      offsets[i] = inside ? corner + y * kWidth + x : -1;
    }
    for (std::size_t i = 0; i < n; ++i) {
      if (offsets[i] < 0) continue;
      pixels[offsets[i]] = index;
      shown = true;
    }
  }
  if (shown) touch();
}

int Graphics::getPixel(int x, int y) const {
  const long long px = 0LL + x + viewPort_.x1;
  const long long py = 0LL + y + viewPort_.y1;
  if (px < 0 || px > getMaxX() || py < 0 || py > getMaxY()) return 0;
  return active()[offset(px, py)];
}

// The reference point of the text is its left end, middle or right end across. Down, top
// alignment puts the cap line on y and bottom alignment the baseline. Centred text stands
// as the program's layouts expect of it, with the cap line one pixel above y: a label
// centred at py - 4 then straddles the grid line at py, and the 8 × 8 glyphs drawn from y
// downwards line up with the letters beside them.
void Graphics::outTextXY(int x, int y, std::string_view text) {
  const FontScale scale(textSize_);
  long long pen = 0LL + x + viewPort_.x1;
  if (hJustify_ == HorizontalJustify::kCentre) pen -= scale.width(text) / 2;
  if (hJustify_ == HorizontalJustify::kRight) pen -= scale.width(text);
  long long top = 0LL + y + viewPort_.y1;
  if (vJustify_ == VerticalJustify::kCentre) top -= 1;
  if (vJustify_ == VerticalJustify::kBottom) top -= scale.capHeight();
  for (const char c : text) {
    const auto character = static_cast<unsigned char>(c);
    drawGlyph(pen, top, character, scale);
    pen += scale.advance(character);
  }
  touch();
}

void Graphics::drawGlyph(long long x, long long top, unsigned char character,
                         const FontScale& scale) {
  const FontGlyph& glyph = kFontGlyphs[character];
  const FontPoint* const points = kFontPoints + glyph.first;
  long long lastX = 0;
  long long lastY = 0;
  for (std::size_t k = 0; k < glyph.count; ++k) {
    const long long px = x + scale.x(points[k].x);
    const long long py = top + scale.y(points[k].y);
    const bool dot = points[k].startsStroke && (k + 1 == glyph.count || points[k + 1].startsStroke);
    if (dot) drawLine(px, py, px, py, kSolidPattern, false);
    if (!points[k].startsStroke) drawLine(lastX, lastY, px, py, kSolidPattern, false);
    lastX = px;
    lastY = py;
  }
}

int Graphics::textWidth(std::string_view text) const {
  return FontScale(textSize_).width(text);
}

int Graphics::textHeight(std::string_view) const {
  return FontScale(textSize_).capHeight() + 1;
}

std::size_t Graphics::imageSize(int x1, int y1, int x2, int y2) {
  const auto width = static_cast<std::size_t>(std::llabs(0LL + x2 - x1) + 1);
  const auto height = static_cast<std::size_t>(std::llabs(0LL + y2 - y1) + 1);
  return 6 + (width + 7) / 8 * 4 * height;
}

Image Graphics::getImage(int x1, int y1, int x2, int y2) const {
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  Image image;
  image.width = static_cast<int>(0LL + x2 - x1 + 1);
  image.height = static_cast<int>(0LL + y2 - y1 + 1);
  image.pixels.assign(static_cast<std::size_t>(image.width) * image.height, 0);
  const long long left = 0LL + x1 + viewPort_.x1;
  const long long top = 0LL + y1 + viewPort_.y1;
  const long long fromX = std::max(0LL, left);
  const long long toX = std::min<long long>(getMaxX(), left + image.width - 1);
  if (fromX > toX) return image;
  const long long fromY = std::max(0LL, top);
  const long long toY = std::min<long long>(getMaxY(), top + image.height - 1);
  for (long long y = fromY; y <= toY; ++y)
    std::memcpy(image.pixels.data() + (y - top) * image.width + (fromX - left),
                active().data() + offset(fromX, y), static_cast<std::size_t>(toX - fromX + 1));
  return image;
}

void Graphics::putImage(int x, int y, const Image& image, PutOperation operation) {
  if (image.width <= 0 || image.height <= 0 ||
      image.pixels.size() != static_cast<std::size_t>(image.width) * image.height)
    return;
  const ClipRect c = clipRect();
  const long long left = 0LL + x + viewPort_.x1;
  const long long top = 0LL + y + viewPort_.y1;
  const long long fromX = std::max<long long>(c.x1, left);
  const long long toX = std::min<long long>(c.x2, left + image.width - 1);
  const long long fromY = std::max<long long>(c.y1, top);
  const long long toY = std::min<long long>(c.y2, top + image.height - 1);
  if (fromX > toX || fromY > toY) return;
  const auto count = static_cast<std::size_t>(toX - fromX + 1);
  for (long long py = fromY; py <= toY; ++py) {
    const std::uint8_t* source = image.pixels.data() + (py - top) * image.width + (fromX - left);
    std::uint8_t* target = active().data() + offset(fromX, py);
    for (std::size_t i = 0; i < count; ++i) {
      const std::uint8_t pixel = source[i] & 0x0F;
      target[i] = operation == PutOperation::kCopy ? pixel : target[i] ^ pixel;
    }
  }
  touch();
}

}  // namespace platform
