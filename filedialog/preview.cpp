/*
 * Draws a panel of labelled boxes and fills them from the head of the curve file at the session's
 * current path. The path gives the record kind, the start of the file is read and parsed into
 * eleven texts, and these are painted over the old ones. Labels, boxes and texts are tied together
 * by position only, so a change to one table has to be carried to the others. A failed read or
 * parse ends as empty texts, which blank the boxes.
 */
#include "filedialog/preview.h"

#include <algorithm>
#include <vector>

#include "files/curve_record.h"
#include "files/header_formats.h"
#include "graph/graph_session.h"
#include "platform/machine.h"
#include "ui/input.h"

namespace filedialog {

namespace {

// Labels and boxes below hold absolute screen coordinates, so moving the panel means moving them
// as well.
constexpr int kPanelX1 = 150;
constexpr int kPanelY1 = 345;
constexpr int kPanelX2 = 590;
constexpr int kPanelY2 = 480;

struct Label {
  int x;
  int y;
  std::string_view text;
};

constexpr Label kLabels[] = {
    {155, 367, "Substance:"}, {155, 380, "Solv:"},     {363, 380, "Cv:"},
    {451, 380, "data:"},      {155, 393, "v1:"},       {243, 393, "T evap, min:"},
    {155, 406, "V bar:"},     {267, 406, "\x14 dep:"}, {155, 449, "Subsrt: Name:"},
    {347, 449, "S, cm2:"},    {155, 465, "Coment:"},
};

// A value box: where its text starts and how many characters wide it is.
struct ValueBox {
  int x;
  int y;
  int width;
};

// The index here is the index in PreviewTexts. A character takes 8 pixels: box 2 starts at 387
// and, 7 wide, ends at 387 + 56 = 443, short of the next label at 451.
constexpr std::array<ValueBox, 11> kBoxes = {{
    {235, 367, 43},
    {195, 380, 20},
    {387, 380, 7},
    {491, 380, 11},
    {179, 393, 7},
    {339, 393, 6},
    {203, 406, 7},
    {315, 406, 5},
    {259, 449, 10},
    {403, 449, 7},
    {211, 465, 45},
}};

// A number fills its box.
static_assert(kBoxes[2].width ==
              files::previewFormat(&curve::ExperimentHeader::concentration).width);
// A changed format width stops the build until its box is changed too.
static_assert(kBoxes[4].width ==
              files::previewFormat(&curve::ExperimentHeader::spreadVolume).width);
static_assert(kBoxes[5].width ==
              files::previewFormat(&curve::ExperimentHeader::evaporationTime).width);
static_assert(kBoxes[6].width ==
              files::previewFormat(&curve::ExperimentHeader::barrierSpeed).width);
static_assert(kBoxes[7].width ==
              files::previewFormat(&curve::ExperimentHeader::depositionPressure).width);
static_assert(kBoxes[9].width ==
              files::previewFormat(&curve::ExperimentHeader::substrateSize).width);

// Text number of the file's texts (0-based): substance name, solvent, "data", comment and the
// substrate name.
constexpr std::size_t kSubstanceText = 0;
constexpr std::size_t kSolventText = 5;
constexpr std::size_t kDataText = 6;
constexpr std::size_t kCommentText = 9;
constexpr std::size_t kSubstrateNameText = 10;

// Texts leave the box's last character free; numbers may fill it.
std::string fittedText(std::string text, std::size_t box) {
  // The box must be at least 1 wide, as box - 1 is unsigned. A box of 11 keeps 10 characters.
  if (text.size() > box - 1) text.resize(box - 1);
  return text;
}

// A number in its preview format, cut to the format's width: its box.
std::string fittedNumber(float value, files::NumberFormat format) {
  std::string text = files::numberText(value, format);
  const auto box = static_cast<std::size_t>(format.width);
  if (text.size() > box) text.resize(box);
  return text;
}

// Enough for the head of any ordinary record; a larger head is read up to the most a head
// can take, never by the size the file claims.
constexpr std::size_t kFirstRead = 64 * 1024;

// Gives an empty vector when opening or reading fails. A file shorter than limit gives just the
// bytes read, so the parser never sees the zero padding.
std::vector<std::uint8_t> readStart(const std::string& path, std::size_t limit) {
  auto [error, file] = platform::machine().files.openRead(path);
  if (error != platform::DosError::none) return {};
  std::vector<std::uint8_t> bytes(limit);
  const auto got = file.read(bytes);
  bytes.resize(got.ok() ? got.value : 0);
  return bytes;
}

void drawBoxes(const PreviewTexts& texts) {
  platform::Graphics& g = platform::machine().graphics;
  ui::hidePointer(ui::mouseState());
  for (std::size_t i = 0; i < kBoxes.size(); ++i) {
    const ValueBox& box = kBoxes[i];
    g.setFillStyle(platform::FillPattern::kSolid, platform::kWhite);
    // The white bar wipes the previous file's text, so an empty text still clears its box.
    g.bar(box.x, box.y - 2, box.x + 8 * box.width, box.y + 9);
    g.setColor(platform::kBlack);
    ui::drawText(box.x, box.y, platform::kBlack, texts[i]);
  }
}

}  // namespace

// The extension may stand anywhere in the path, and the first matching row of the table decides.
// Mixed spelling such as ".Dps" matches nothing.
std::optional<curve::CurveKind> previewKind(std::string_view path) {
  struct Spelling {
    std::string_view capitals;
    std::string_view small;
    curve::CurveKind kind;
  };
  constexpr Spelling kSpellings[] = {
      {".DPS", ".dps", curve::CurveKind::DPS},
      {".ISO", ".iso", curve::CurveKind::ISO},
      {".P_T", ".p_t", curve::CurveKind::P_T},
      {".HYS", ".hys", curve::CurveKind::HYS},
  };
  for (const Spelling& s : kSpellings) {
    if (path.find(s.capitals) != std::string_view::npos ||
        path.find(s.small) != std::string_view::npos) {
      return s.kind;
    }
  }
  return std::nullopt;
}

std::optional<PreviewTexts> previewTexts(std::span<const std::uint8_t> bytes,
                                         curve::CurveKind kind) {
  files::CurveRecord record;
  record.kind = kind;
  std::size_t pointOffset = 0;
  // A head cut off by the read limit fails here too, which is how readPreview learns that it may
  // need more bytes.
  if (files::parseRecordHead(bytes, record, pointOffset) != files::RecordProblem::none) {
    return std::nullopt;
  }
  using curve::ExperimentHeader;
  using files::previewFormat;
  const ExperimentHeader& h = record.header;
  const bool deposition = kind == curve::CurveKind::DPS;
  // For an isotherm zero is formatted in place of the value stored in the header.
  const float depositionPressure = kind == curve::CurveKind::ISO ? 0.0f : h.depositionPressure;
  PreviewTexts texts;
  // Name and molar mass share 42 characters, and the cut falls on the end: a name of 39 characters
  // plus " M=" leaves no room for the number.
  texts[0] = fittedText(record.texts[kSubstanceText] + " M=" +
                            fittedNumber(h.molarMass, previewFormat(&ExperimentHeader::molarMass)),
                        kBoxes[0].width);
  texts[1] = fittedText(record.texts[kSolventText], kBoxes[1].width);
  texts[2] = fittedNumber(h.concentration, previewFormat(&ExperimentHeader::concentration));
  texts[3] = fittedText(record.texts[kDataText], kBoxes[3].width);
  texts[4] = fittedNumber(h.spreadVolume, previewFormat(&ExperimentHeader::spreadVolume));
  texts[5] = fittedNumber(h.evaporationTime, previewFormat(&ExperimentHeader::evaporationTime));
  texts[6] = fittedNumber(h.barrierSpeed, previewFormat(&ExperimentHeader::barrierSpeed));
  texts[7] = fittedNumber(depositionPressure, previewFormat(&ExperimentHeader::depositionPressure));
  // For the other kinds texts 8 and 9 stay empty, and their boxes are drawn blank.
  if (deposition) {
    texts[8] = fittedText(record.texts[kSubstrateNameText], kBoxes[8].width);
    texts[9] = fittedNumber(h.substrateSize, previewFormat(&ExperimentHeader::substrateSize));
  }
  texts[10] = fittedText(record.texts[kCommentText], kBoxes[10].width);
  return texts;
}

std::optional<PreviewTexts> readPreview(const std::string& path, curve::CurveKind kind,
                                        std::uint32_t size) {
  std::vector<std::uint8_t> bytes = readStart(path, kFirstRead);
  std::optional<PreviewTexts> texts = previewTexts(bytes, kind);
  // Reads again only if the file is larger than what was got. A damaged file of 2000 bytes was
  // read whole and is given up; one of 100000 bytes gave 65536 and gets a second try, up to the
  // smaller of its size and the largest head.
  if (!texts && size > bytes.size()) {
    const std::size_t limit = std::min<std::size_t>(size, files::kLargestRecordHead);
    texts = previewTexts(readStart(path, limit), kind);
  }
  return texts;
}

void openPreviewPanel(ui::TitledPanel& panel) {
  ui::openTitledPanel(kPanelX1, kPanelY1, kPanelX2, kPanelY2, platform::kLightGrey,
                      "Parametrs of Curve", panel);
  platform::machine().graphics.setColor(platform::kBlack);
  for (const Label& label : kLabels) ui::drawText(label.x, label.y, platform::kBlack, label.text);
  // The first frame encloses the substrate row, whose text is at y 449; the second encloses the
  // whole area under the title.
  ui::drawBevel(kPanelX1 + 2, 446, kPanelX2 - 2, 461, false);
  ui::drawBevel(kPanelX1 + 2, kPanelY1 + 20, kPanelX2 - 2, kPanelY2 - 2, false);
}

void closePreviewPanel(ui::TitledPanel& panel) {
  ui::closeTitledPanel(panel);
}

void showPreview() {
  const std::string& path = graph::session().currentPath;
  const std::optional<curve::CurveKind> kind = previewKind(path);
  if (!kind) return;
  // The lookup also turns away a directory named like a curve file and supplies the size for the
  // second read. These early returns leave the panel as it was.
  const auto entry = platform::machine().files.lookUp(path);
  if (!entry.ok() || entry.value.isDirectory()) return;
  drawBoxes(readPreview(path, *kind, entry.value.size).value_or(PreviewTexts{}));
}

}  // namespace filedialog
