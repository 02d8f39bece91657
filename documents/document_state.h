#pragma once

#include <string>

namespace documents {

// What opening and saving remember from one file to the next while the program runs (held
// by the program object).
struct DocumentState {
  // When set, the next write gives the file the date and time stamp it had before. Every
  // write clears it.
  bool keepFileDate = false;
  // The answer to the last text type question: the text holds an isotherm (otherwise a
  // deposition run).
  bool textTypeIsIsotherm = true;
  // The extension of the current path was replaced for the set-up and must be put back.
  bool textExtensionSwapped = false;
  // The extension (without its dot) the set-up replaced: TXT, CSV, XLSX or XLS.
  std::string swappedExtension;
};

// The state of the running program.
DocumentState& documentState();

}  // namespace documents
