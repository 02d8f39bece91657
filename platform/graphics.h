#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/image.h"

namespace platform {

// The default 16-colour EGA/VGA palette numbers.
enum Colour : int {
  kBlack = 0,
  kBlue = 1,
  kGreen = 2,
  kCyan = 3,
  kRed = 4,
  kMagenta = 5,
  kBrown = 6,
  kLightGrey = 7,
  kDarkGrey = 8,
  kLightBlue = 9,
  kLightGreen = 10,
  kLightCyan = 11,
  kLightRed = 12,
  kLightMagenta = 13,
  kYellow = 14,
  kWhite = 15,
};

enum class FillPattern { kEmpty, kSolid };
enum class LineStyle { kSolid, kDotted };
enum class LineThickness { kNormal = 1, kThick = 3 };
enum class HorizontalJustify { kLeft, kCentre, kRight };
enum class VerticalJustify { kBottom, kCentre, kTop };
enum class PutOperation { kCopy, kXor };

struct ViewPort {
  int x1 = 0, y1 = 0, x2 = 639, y2 = 479;
  bool clip = true;
  bool operator==(const ViewPort&) const = default;
};

class FontScale;

// One screen page of 640 × 480 colour indices (0…15), row by row.
using Page = std::array<std::uint8_t, 640 * 480>;

// A BGI-style graphics library on two in-memory pages. Coordinates are relative to the
// viewport's top-left corner; corners of bars, rectangles and images are inclusive. Drawing
// is clipped to the viewport when its clip flag is set and always to the screen.
class Graphics {
 public:
  static constexpr int kWidth = 640;
  static constexpr int kHeight = 480;

  Graphics() = default;

  // Clears both pages and resets every drawing setting to its start value (the
  // state right after InitGraph: page 0 active and visible, full-screen clipping viewport,
  // colour 15, solid white fill, solid thin lines, small font size 4, left/top justification).
  void initGraph();
  void closeGraph();
  bool isOpen() const { return open_; }

  int getMaxX() const { return kWidth - 1; }
  int getMaxY() const { return kHeight - 1; }

  void setActivePage(int page);
  int activePage() const { return activePage_; }
  void setVisualPage(int page);
  int visualPage() const { return visualPage_; }

  // A viewport whose origin is off the screen or whose corners are swapped is refused (the
  // old one stays); a far corner past the screen edge is moved onto it.
  void setViewPort(int x1, int y1, int x2, int y2, bool clip);
  ViewPort getViewSettings() const { return viewPort_; }
  // Fills the viewport with colour 0.
  void clearViewPort();

  void setColor(int colour);
  int getColor() const { return colour_; }
  void setFillStyle(FillPattern pattern, int colour);
  void setLineStyle(LineStyle style, LineThickness thickness);
  // The font is always the small stroked font; size scales it (4 is its natural size).
  void setTextStyle(int size);
  int textSize() const { return textSize_; }
  void setTextJustify(HorizontalJustify horizontal, VerticalJustify vertical);

  void bar(int x1, int y1, int x2, int y2);
  void line(int x1, int y1, int x2, int y2);
  void rectangle(int x1, int y1, int x2, int y2);
  // Fills outward from (x, y) with the fill style up to pixels of the border colour.
  void floodFill(int x, int y, int border);
  void putPixel(int x, int y, int colour);
  // putPixel(xs[i], ys[i], colour) for every i < count, in one pass.
  void putPixels(const std::int16_t* xs, const std::int16_t* ys, std::size_t count, int colour);
  int getPixel(int x, int y) const;

  // Draws text in the current colour, font size and justification. Across, (x, y) is the
  // text's left end, middle or right end; down, it is the top of the capitals, their middle
  // or the baseline. Strokes are one pixel wide whatever the line thickness.
  void outTextXY(int x, int y, std::string_view text);
  // Pixels the text advances (the sum of its characters' advances).
  int textWidth(std::string_view text) const;
  // Pixel rows of a capital letter; descenders reach below.
  int textHeight(std::string_view text) const;

  // Bytes the BGI would need to hold the image (x1, y1)–(x2, y2).
  static std::size_t imageSize(int x1, int y1, int x2, int y2);
  // Copies (x1, y1)–(x2, y2) of the active page; parts off the screen read as 0.
  Image getImage(int x1, int y1, int x2, int y2) const;
  // Puts an image with its top-left corner at (x, y); parts off the screen (or outside a
  // clipping viewport) are cut off.
  void putImage(int x, int y, const Image& image, PutOperation operation);

  const Page& page(int index) const { return pages_[static_cast<std::size_t>(index)]; }
  const Page& visible() const { return page(visualPage_); }
  // Grows whenever a pixel of the visible page may have changed; backends present a frame
  // only when it moved on.
  std::uint64_t generation() const { return generation_; }

 private:
  // The rectangle drawing is cut to, in screen coordinates, inclusive.
  struct ClipRect {
    int x1, y1, x2, y2;
  };
  ClipRect clipRect() const;
  // A line in screen coordinates in the current colour; pattern bit 15 is the first pixel.
  void drawLine(long long x1, long long y1, long long x2, long long y2, std::uint16_t pattern,
                bool thick);
  void drawGlyph(long long x, long long top, unsigned char character, const FontScale& scale);
  Page& active() { return pages_[static_cast<std::size_t>(activePage_)]; }
  const Page& active() const { return pages_[static_cast<std::size_t>(activePage_)]; }
  void touch();

  std::array<Page, 2> pages_{};
  bool open_ = false;
  int activePage_ = 0;
  int visualPage_ = 0;
  ViewPort viewPort_{};
  int colour_ = kWhite;
  FillPattern fillPattern_ = FillPattern::kSolid;
  int fillColour_ = kWhite;
  LineStyle lineStyle_ = LineStyle::kSolid;
  LineThickness thickness_ = LineThickness::kNormal;
  int textSize_ = 4;
  HorizontalJustify hJustify_ = HorizontalJustify::kLeft;
  VerticalJustify vJustify_ = VerticalJustify::kTop;
  std::uint64_t generation_ = 0;
};

}  // namespace platform
