#pragma once

#include <optional>
#include <string>
#include <vector>

#include "curve/curve.h"
#include "curve/quantity_code.h"
#include "files/file_store.h"

namespace files {

// What a read needs to know besides the curve it fills.
struct CurveReadRequest {
  // The file to read; for an import the path of the text or workbook (".TXT", ".CSV", ".XLSX").
  std::string path;
  // The date text of the file as the file list showed it.
  std::string fileDate;
  // The quantities of the window, whose columns the blocks are bound to.
  curve::QuantityCode xQuantity = curve::QuantityCode::area;
  curve::QuantityCode yQuantity = curve::QuantityCode::pressure;
  // For a text import: the points are an isotherm (otherwise a deposition run).
  bool textIsIsotherm = true;
  // Where an import's notices go (code page 437); none: they are dropped.
  std::vector<std::string>* notices = nullptr;
  // The subphase temperature (°C) to take instead of the file's.
  std::optional<float> subphaseTemperature;
};

// Binds the request to the quantities a graph window starts with: A against Π for an
// isotherm, time against S for a deposition run.
void bindStartingQuantities(CurveReadRequest& request, bool isotherm);

// Fills a freshly set-up curve from its file and post-processes it (spans, scale factors,
// process time, date code, the recomputed results). Returns the problem when the file cannot
// be read; the curve is then only partly filled and is to be disposed of.
std::optional<std::string> readCurveData(curve::Curve& curve, const CurveReadRequest& request,
                                         FileStore& store);

}  // namespace files
