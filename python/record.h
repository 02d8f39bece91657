#pragma once

#include <pybind11/pybind11.h>

#include <memory>
#include <mutex>
#include <string>

#include "curve/curve.h"
#include "curve/curve_kind.h"

namespace python {

// A record read as the program opens it, with what `lbtrough info` prints of it as Python
// values and its points as numpy columns, made once when it is read.
struct Record {
  // The path as the caller gave it, and as the host names the file.
  pybind11::object path;
  std::string hostPath;
  // The kind the file's extension gives (TXT, CSV or XLSX for an import).
  curve::CurveKind fileKind = curve::CurveKind::ISO;
  std::unique_ptr<curve::Curve> curve;
  // info's object for the record, without its points.
  pybind11::dict info;
  // "area", "pressure", "time", "troughArea", "temperature": read-only float64 arrays in
  // point order.
  pybind11::dict columns;
  // The notices of an import.
  pybind11::list notices;
  // Held by whatever walks the curve without the interpreter's lock: a walk moves the
  // curve's cursor, so two threads must not walk one record at once.
  std::mutex curveUse;

  // An isotherm: an .ISO or .HYS record, or an import read as one.
  bool isIsotherm() const;
};

// Reads the record at path (str, bytes or os.PathLike); an import (.TXT, .CSV, .XLSX) is read as
// an isotherm, or with deposition as a deposition run. Raises the problem as a Python
// exception.
std::shared_ptr<Record> readRecord(const pybind11::object& path, bool deposition);

}  // namespace python
