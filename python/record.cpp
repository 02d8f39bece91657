/*
 * Reads a file into a Record whose description, point columns and notices are finished Python
 * objects before the caller gets it. The file is read with the interpreter's lock released; the
 * lock is back before a problem is raised or Python values are built. The record is not yet shared
 * at that stage, so the walk over its points does not take curveUse.
 */
#include "python/record.h"

#include <array>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

#include "files/info_command.h"
#include "files/record_file.h"
#include "python/problems.h"
#include "python/python_values.h"

namespace python {

namespace py = pybind11;

namespace {

// The columns in the order and under the names info gives them.
constexpr std::array<const char*, 5> kColumnNames = {"area", "pressure", "time", "troughArea",
                                                     "temperature"};

py::dict columnsOf(curve::Curve& curve) {
  const auto count = static_cast<py::ssize_t>(curve::pointCount(curve));
  std::array<py::array_t<double>, kColumnNames.size()> arrays;
  // Raw pointers are fetched while the lock is held, so that the walk below writes plain memory
  // and touches no Python object.
  std::array<double*, kColumnNames.size()> data{};
  for (std::size_t c = 0; c < arrays.size(); ++c) {
    arrays[c] = py::array_t<double>(count);
    data[c] = arrays[c].mutable_data();
  }
  {
    const py::gil_scoped_release release;
    std::size_t at = 0;
    curve::forEachPoint(curve, [&](const curve::PointBlock& block, int i) {
      const curve::PointValues p = block.pointAt(i);
      data[0][at] = p.area;
      data[1][at] = p.pressure;
      data[2][at] = p.time;
      data[3][at] = p.troughArea;
      data[4][at] = p.temperature;
      ++at;
    });
  }
  py::dict columns;
  for (std::size_t c = 0; c < arrays.size(); ++c) {
    // Done after the walk, since the arrays must be writable while they are filled.
    arrays[c].attr("flags").attr("writeable") = false;
    columns[kColumnNames[c]] = arrays[c];
  }
  return columns;
}

}  // namespace

// The extension alone does not decide: a .CSV read with deposition set has isDeposition true and
// is no isotherm, though its kind is an import.
bool Record::isIsotherm() const {
  using curve::CurveKind;
  return !curve->isDeposition &&
         (fileKind == CurveKind::ISO || fileKind == CurveKind::HYS || curve::isImport(fileKind));
}

std::shared_ptr<Record> readRecord(const py::object& path, bool deposition) {
  auto record = std::make_shared<Record>();
  record->path = py::module_::import("os").attr("fspath")(path);
  record->hostPath = python::hostPath(path);
  files::RecordRead read;
  {
    const py::gil_scoped_release release;
    files::RecordReadOptions options;
    options.fileDate = files::fileDateText(record->hostPath);
    options.deposition = deposition;
    read = files::readRecord(record->hostPath, options);
  }
  // Has to come before the lines below, which dereference the curve.
  if (read.problem) raiseProblem(record->path, *read.problem);
  record->curve = std::move(read.curve);
  record->fileKind = *curve::kindOfPath(record->hostPath);
  record->info =
      toPython(files::describeRecord(*record->curve, record->hostPath, record->fileKind, false));
  record->columns = columnsOf(*record->curve);
  for (const std::string& notice : read.notices) record->notices.append(textOf(notice));
  return record;
}

}  // namespace python
