#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "curve/curve_kind.h"
#include "ui/drawing.h"

namespace filedialog {

// The preview panel "Parametrs of Curve" under the dialog: the experiment parameters of the
// highlighted file, read from its header.

// The texts of the panel's eleven value boxes, top left to bottom right: substance with its
// molar mass, solvent, concentration, "data", spread volume, evaporation time, barrier speed,
// deposition pressure, substrate name, substrate size and comment. Each is cut to what its
// box holds.
using PreviewTexts = std::array<std::string, 11>;

// The kind whose layout the preview reads a path in: the path must hold one of the four curve
// extensions, all in capitals or all in small letters.
std::optional<curve::CurveKind> previewKind(std::string_view path);

// The panel's texts for a file's bytes in the layout of kind; none when the bytes end before
// the texts do (a damaged file). An isotherm shows no deposition pressure, and only a
// deposition run shows a substrate.
std::optional<PreviewTexts> previewTexts(std::span<const std::uint8_t> bytes,
                                         curve::CurveKind kind);

// previewTexts for the file at path (a DOS path) of size bytes, reading its start and, when
// that does not hold the head, at most what a record's head can take.
std::optional<PreviewTexts> readPreview(const std::string& path, curve::CurveKind kind,
                                        std::uint32_t size);

// Draws the panel with its labels and frames; closePreviewPanel puts the screen back.
void openPreviewPanel(ui::TitledPanel& panel);
void closePreviewPanel(ui::TitledPanel& panel);

// Fills the panel from the file at graph::session().currentPath when that is an existing curve
// file; a damaged one leaves the boxes empty.
void showPreview();

}  // namespace filedialog
