#include "figures/figure_text.h"

#include <fontconfig/fontconfig.h>

#include "platform/utf8.h"

namespace figures {

namespace {

constexpr const char* kFont = "DejaVu Sans";

int openSessions = 0;

struct ScratchContext {
  ScratchContext()
      : surface(cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1)), cr(cairo_create(surface)) {}
  ~ScratchContext() {
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
  }
  ScratchContext(const ScratchContext&) = delete;
  ScratchContext& operator=(const ScratchContext&) = delete;
  cairo_surface_t* surface;
  cairo_t* cr;
};

}  // namespace

FontSession::FontSession() {
  ++openSessions;
}

FontSession::~FontSession() {
  if (--openSessions > 0) return;
  cairo_debug_reset_static_data();
  FcFini();
}

void selectFont(cairo_t* cr, double size, TextWeight weight) {
  cairo_select_font_face(
      cr, kFont, CAIRO_FONT_SLANT_NORMAL,
      weight == TextWeight::bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, size);
  // Unhinted metrics: a text takes the same width on every surface and in every format, the
  // width it was measured at.
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_set_font_options(cr, options);
  cairo_font_options_destroy(options);
}

TextSize measureText(const std::string& text, double size, TextWeight weight) {
  const ScratchContext scratch;
  selectFont(scratch.cr, size, weight);
  cairo_text_extents_t extents;
  cairo_text_extents(scratch.cr, platform::withValidUtf8(text).c_str(), &extents);
  cairo_font_extents_t font;
  cairo_font_extents(scratch.cr, &font);
  return {extents.x_advance, font.ascent, font.descent};
}

void showTextAt(cairo_t* cr, const std::string& text, double left, double top) {
  cairo_font_extents_t font;
  cairo_font_extents(cr, &font);
  // A text starts a path of its own: no line from the point before reaches its first glyph.
  cairo_new_path(cr);
  cairo_move_to(cr, left, top + font.ascent);
  // Cairo refuses the whole figure for a text that is not UTF-8 (a Latin-1 file name): such
  // bytes are shown as U+FFFD, as info shows them.
  cairo_show_text(cr, platform::withValidUtf8(text).c_str());
  cairo_new_path(cr);
}

Box anchoredBox(const TextSize& size, double x, double y, double ax, double ay) {
  const double left = x - ax * size.advance;
  const double top = y - ay * size.height();
  return {left, top, left + size.advance, top + size.height()};
}

}  // namespace figures
