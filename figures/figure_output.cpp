/*
 * Renders a figure to SVG, PDF or PNG bytes in memory and writes them to a file. writeFigure picks
 * the format from the file name, renderFigure fills the byte string through cairo, and only a
 * complete result goes on to the guarded write. Vector formats stream their output straight into
 * the string, while a PNG is painted on an image surface first and then encoded row by row with
 * libpng. Most functions report a problem as optional text, where no value means success.
 */
#include "figures/figure_output.h"

#include <cairo-pdf.h>
#include <cairo-svg.h>
#include <cairo.h>
#include <png.h>

#include <cmath>
#include <csetjmp>
#include <memory>
#include <vector>

#include "curve/curve_kind.h"
#include "figures/figure_drawing.h"
#include "figures/figure_layout.h"
#include "figures/figure_text.h"
#include "files/file_store.h"
#include "platform/utf8.h"

namespace figures {

namespace {

// The resolution curves are thinned to: a tenth of a point (35 µm) on paper, half a pixel in
// a PNG.
constexpr double kVectorCell = 0.1;
constexpr double kPixelCell = 0.5;
// The largest PNG drawn: 400 MB of pixels while it is drawn.
constexpr double kMostPixels = 100e6;

struct SurfaceDeleter {
  void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
struct ContextDeleter {
  void operator()(cairo_t* cr) const { cairo_destroy(cr); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;
using Context = std::unique_ptr<cairo_t, ContextDeleter>;

// closure is the output string given when the surface was created. It must outlive the surface,
// since cairo may still write while finishing or destroying it.
cairo_status_t appendBytes(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

std::optional<std::string> problemOf(cairo_status_t status) {
  if (status == CAIRO_STATUS_SUCCESS) return std::nullopt;
  return std::string(cairo_status_to_string(status));
}

std::optional<std::string> drawOn(cairo_surface_t* surface, const Figure& figure, double cell) {
  // cairo returns a surface in an error state instead of null when creation fails, so this is
  // where such a failure shows.
  if (auto problem = problemOf(cairo_surface_status(surface))) return problem;
  const Context cr(cairo_create(surface));
  drawFigure(cr.get(), figure, cell);
  // A cairo context keeps its first error and ignores later drawing, so one check after the whole
  // figure covers every call made on it.
  if (auto problem = problemOf(cairo_status(cr.get()))) return problem;
  cairo_show_page(cr.get());
  return std::nullopt;
}

std::optional<std::string> renderVector(const Figure& figure, FigureFormat format,
                                        std::string& bytes) {
  const double width = figure.widthMm * kPointsPerMm;
  const double height = figure.heightMm * kPointsPerMm;
  Surface surface;
  if (format == FigureFormat::svg) {
    surface.reset(cairo_svg_surface_create_for_stream(appendBytes, &bytes, width, height));
    cairo_svg_surface_set_document_unit(surface.get(), CAIRO_SVG_UNIT_PT);
  } else {
    surface.reset(cairo_pdf_surface_create_for_stream(appendBytes, &bytes, width, height));
    cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_CREATOR, "lbtrough");
    if (!figure.title.empty())
      cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_TITLE,
                                     platform::withValidUtf8(figure.title).c_str());
  }
  if (auto problem = drawOn(surface.get(), figure, kVectorCell)) return problem;
  // Finishing writes out what remains of the document through appendBytes; before this, bytes is
  // incomplete. The status is read afterwards so that errors from this last step are reported too.
  cairo_surface_finish(surface.get());
  return problemOf(cairo_surface_status(surface.get()));
}

void appendPng(png_structp png, png_bytep data, png_size_t length) {
  static_cast<std::string*>(png_get_io_ptr(png))
      ->append(reinterpret_cast<const char*>(data), length);
}

// The page as an 8-bit RGB PNG with its resolution; libpng reports errors by a long jump back
// here, so nothing in this function needs a destructor.
bool encodePng(cairo_surface_t* surface, int dpi, std::string* bytes, std::vector<png_byte>* row) {
  const int width = cairo_image_surface_get_width(surface);
  const int height = cairo_image_surface_get_height(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (png == nullptr) return false;
  png_infop info = png_create_info_struct(png);
  // An error in any libpng call below lands here again with a nonzero result. png and info are set
  // before setjmp and not changed until the end, so both are still valid for the cleanup. bytes
  // may then hold part of a PNG.
  if (info == nullptr || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_set_write_fn(png, bytes, appendPng, nullptr);
  png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
               PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  // PNG stores pixels per metre as a whole number: 300 dpi is 11811.02 and becomes 11811.
  const auto perMetre = static_cast<png_uint_32>(std::lround(dpi / 0.0254));
  png_set_pHYs(png, info, perMetre, perMetre, PNG_RESOLUTION_METER);
  png_write_info(png, info);
  for (int y = 0; y < height; ++y) {
    // The page is opaque, so cairo's premultiplied pixels are the colours themselves.
    const auto* pixels =
        reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
    for (int x = 0; x < width; ++x) {
      // Each pixel is a 32-bit number in the machine's own byte order, so shifting gives the right
      // channels everywhere: 0x336699 yields 0x33, 0x66 and 0x99. The top byte is unused.
      const std::uint32_t p = pixels[x];
      (*row)[3 * x] = static_cast<png_byte>(p >> 16);
      (*row)[3 * x + 1] = static_cast<png_byte>(p >> 8);
      (*row)[3 * x + 2] = static_cast<png_byte>(p);
    }
    png_write_row(png, row->data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

std::optional<std::string> renderPng(const Figure& figure, int dpi, std::string& bytes) {
  const PixelSize size = pixelSize(figure.widthMm, figure.heightMm, dpi);
  // The product is taken in double because it can exceed an int: 1000 mm at 2400 dpi is 94488
  // pixels a side, almost 9 billion in all.
  if (static_cast<double>(size.width) * size.height > kMostPixels)
    return "a PNG of " + std::to_string(size.width) + " × " + std::to_string(size.height) +
           " pixels is too large (at most 100 million; lower --dpi or --size)";
  const Surface surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, size.width, size.height));
  if (auto problem = problemOf(cairo_surface_status(surface.get()))) return problem;
  {
    const Context cr(cairo_create(surface.get()));
    // Pixels per point, about 4.17 at 300 dpi. Scaling the context lets drawFigure work in points
    // here as well, and dividing the cell by it turns half a pixel into 0.12 points.
    const double scale = dpi / 72.0;
    cairo_scale(cr.get(), scale, scale);
    drawFigure(cr.get(), figure, kPixelCell / scale);
    if (auto problem = problemOf(cairo_status(cr.get()))) return problem;
  }
  // cairo requires a flush before its pixel memory is read directly, as encodePng does.
  cairo_surface_flush(surface.get());
  // The row buffer belongs to this function because a long jump out of libpng would skip its
  // destructor inside encodePng.
  std::vector<png_byte> row(static_cast<std::size_t>(size.width) * 3);
  if (!encodePng(surface.get(), dpi, &bytes, &row)) return "the PNG could not be encoded";
  return std::nullopt;
}

}  // namespace

// Only the text after the last dot counts, in either case: "plot.v2.PDF" is a PDF, while
// "out.svg/plot" has no known format.
std::optional<FigureFormat> formatOfPath(std::string_view path) {
  const std::size_t dot = path.rfind('.');
  if (dot == std::string_view::npos) return std::nullopt;
  const std::string_view extension = path.substr(dot + 1);
  if (curve::equalNoCase(extension, "svg")) return FigureFormat::svg;
  if (curve::equalNoCase(extension, "pdf")) return FigureFormat::pdf;
  if (curve::equalNoCase(extension, "png")) return FigureFormat::png;
  return std::nullopt;
}

bool isFigureFile(FigureFormat format, std::string_view head) {
  switch (format) {
    case FigureFormat::svg:
      return head.starts_with("<?xml") || head.starts_with("<svg");
    case FigureFormat::pdf:
      return head.starts_with("%PDF-");
    case FigureFormat::png:
      return head.starts_with("\x89PNG\r\n\x1a\n");
  }
  return false;
}

files::OutputGuard figureGuard(FigureFormat format) {
  // format is captured by value, so the test stays valid after this function has returned.
  return files::OutputGuard("a figure",
                            [format](std::string_view head) { return isFigureFile(format, head); });
}

// Rounds to the nearest pixel: 120 × 90 mm at 300 dpi gives 1417 × 1063.
PixelSize pixelSize(double widthMm, double heightMm, int dpi) {
  return {static_cast<int>(std::lround(widthMm / 25.4 * dpi)),
          static_cast<int>(std::lround(heightMm / 25.4 * dpi))};
}

std::optional<std::string> renderFigure(const Figure& figure, FigureFormat format, int dpi,
                                        std::string& bytes) {
  // Both renderers append, so old content would otherwise end up in front of the new file. dpi
  // matters for PNG only.
  bytes.clear();
  const FontSession fonts;
  if (format == FigureFormat::png) return renderPng(figure, dpi, bytes);
  return renderVector(figure, format, bytes);
}

std::optional<std::string> writeFigure(const Figure& figure, const std::string& path, int dpi) {
  const std::optional<FigureFormat> format = formatOfPath(path);
  if (!format) return path + ": the name must end in .svg, .pdf or .png";
  std::string bytes;
  if (std::optional<std::string> problem = renderFigure(figure, *format, dpi, bytes))
    return "cannot draw the figure: " + *problem;
  std::string problem;
  // Rendering is finished by now, so a figure that cannot be drawn never touches the file at path.
  if (!figureGuard(*format).writeSafely(files::fileStore(), path, bytes, problem))
    return "cannot write " + path + ": " + problem;
  return std::nullopt;
}

}  // namespace figures
