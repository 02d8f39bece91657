#pragma once

#include <cairo.h>

#include <string>

namespace figures {

// A rectangle on the page, in points from the top left.
struct Box {
  double left = 0;
  double top = 0;
  double right = 0;
  double bottom = 0;

  double width() const { return right - left; }
  double height() const { return bottom - top; }
  bool overlaps(const Box& other) const {
    return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
  }
  bool contains(const Box& other) const {
    return other.left >= left && other.right <= right && other.top >= top && other.bottom <= bottom;
  }
};

// Gives back the font caches that cairo and fontconfig keep for the life of the process once
// text is measured or drawn, so that a command ends with all its memory released; the next
// text loads them again. Sessions nest: the outermost one releases the caches when it ends.
// Whatever measures or draws text outside a session leaves the caches loaded.
class FontSession {
 public:
  FontSession();
  ~FontSession();
  FontSession(const FontSession&) = delete;
  FontSession& operator=(const FontSession&) = delete;
};

enum class TextWeight { normal, bold };

// The size of a text as the figures set it: its advance and the font's ascent and descent,
// the box a PDF reader gives the words of the text.
struct TextSize {
  double advance = 0;
  double ascent = 0;
  double descent = 0;
  double height() const { return ascent + descent; }
};

// Measures text in the figures' font on a scratch surface.
TextSize measureText(const std::string& text, double size, TextWeight weight = TextWeight::normal);

// Selects the figures' font on a context.
void selectFont(cairo_t* cr, double size, TextWeight weight = TextWeight::normal);

// Shows text in the font selected on cr with its font box's top left at (left, top).
void showTextAt(cairo_t* cr, const std::string& text, double left, double top);

// The font box of a text whose box is anchored at (x, y): ax 0 left, 0.5 centre, 1 right;
// ay the same from the top to the bottom.
Box anchoredBox(const TextSize& size, double x, double y, double ax, double ay);

}  // namespace figures
