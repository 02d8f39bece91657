#pragma once

#include <pybind11/pybind11.h>

#include <optional>

#include "python/record.h"

namespace python {

// Writes the record to path in the layout its extension names (.ISO, .DPS, .P_T, .HYS),
// through the safe write that never leaves an old file damaged. A file already at path is
// replaced only when it is the record's own binary file, the one it was read from; anything
// else there (another record, an input, an import's own text file) is refused.
void saveRecord(Record& record, const pybind11::object& path);

// `lbtrough convert` for one import (.TXT, .CSV, .XLSX): reads it (an isotherm, or with
// deposition a deposition run, its subphase temperature temperature °C when given) and writes it
// into outDirectory (made when missing) as a record named like it with the extension ".ISO" or
// ".DPS", given the import's date and time stamp. A record already there is never replaced. The
// import's notices are issued as lbtrough.ImportNotice warnings. Returns the path written.
pybind11::str convertText(const pybind11::object& path, const pybind11::object& outDirectory,
                          bool deposition, std::optional<double> temperature);

}  // namespace python
