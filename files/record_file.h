#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "curve/curve.h"

namespace files {

// How a record is to be read besides its path.
struct RecordReadOptions {
  // The date text of the file, as the file list shows it.
  std::string fileDate;
  // An import (.TXT, .CSV, .XLSX) holds a deposition run; otherwise an isotherm. Records are
  // of the kind their extension names whatever this says.
  bool deposition = false;
  // The subphase temperature (°C) to use instead of the file's own temperature column or
  // header value.
  std::optional<float> subphaseTemperature;
};

// A record read, with what its reading had to say.
struct RecordRead {
  // Empty when the file could not be read.
  std::unique_ptr<curve::Curve> curve;
  // Why the file could not be read (code page 437); none when it was read.
  std::optional<std::string> problem;
  // The notices of an import (code page 437): lines passed over, a quantity that stays 0, a
  // temperature missing. They are given whether or not the file could be read.
  std::vector<std::string> notices;
};

// Reads a record as the program opens it: a curve set up for the kind its extension gives (an
// import as the isotherm or deposition run options say), its blocks bound to the quantities a
// graph window starts with for that kind (A against Π for an isotherm, time against S
// otherwise), read and post-processed by the curve reader. Records (.ISO, .DPS, .P_T, .HYS),
// text points (.TXT, .CSV) and workbooks (.XLSX) all come through here.
RecordRead readRecord(const std::string& path, const RecordReadOptions& options = {});

// readRecord in the form of the callers that keep the curve themselves: returns the problem,
// the curve is empty then; notices go to notices when given.
std::optional<std::string> readRecordFile(const std::string& path, const std::string& fileDate,
                                          std::unique_ptr<curve::Curve>& curve,
                                          std::vector<std::string>* notices = nullptr);

}  // namespace files
