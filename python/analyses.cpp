#include "python/analyses.h"

#include <mutex>
#include <vector>

#include "figures/compression_modulus.h"
#include "figures/modulus_command.h"
#include "figures/modulus_table.h"
#include "python/python_values.h"

namespace python {

namespace py = pybind11;

py::handle tableClass;

namespace {

// The points in recording order.
std::vector<curve::PointValues> pointsOf(Record& record) {
  const std::scoped_lock lock(record.curveUse);
  std::vector<curve::PointValues> points;
  points.reserve(curve::pointCount(*record.curve));
  curve::forEachPoint(*record.curve, [&](const curve::PointBlock& block, int i) {
    points.push_back(block.pointAt(i));
  });
  return points;
}

void requireIsotherm(const Record& record) {
  if (!record.isIsotherm()) {
    throw py::value_error(py::str(record.path).cast<std::string>() +
                          ": not an isotherm (.ISO, .HYS or .TXT)");
  }
}

// The file name without its folder, as the commands name a record in their summaries.
std::string recordName(const Record& record) {
  const std::size_t slash = record.hostPath.find_last_of('/');
  return slash == std::string::npos ? record.hostPath : record.hostPath.substr(slash + 1);
}

py::object table(py::dict columns, const std::vector<std::string>& summary) {
  py::list lines;
  for (const std::string& line : summary) lines.append(py::str(line));
  return tableClass(std::move(columns), std::move(lines));
}

}  // namespace

py::object modulus(Record& record, const py::object& smooth) {
  requireIsotherm(record);
  int window = figures::kNoSmoothing;
  if (!smooth.is_none()) {
    const std::string text = py::str(smooth);
    if (!py::isinstance<py::int_>(smooth) || !figures::parseSmoothWindow(text, window)) {
      throw py::value_error("smooth wants an odd window of 3 points or more");
    }
  }
  figures::ModulusTable modulusTable{recordName(record), {}};
  {
    const std::vector<curve::PointValues> points = pointsOf(record);
    const py::gil_scoped_release release;
    modulusTable.points = figures::compressionModulus(points, window);
  }
  std::vector<double> area, pressure, value;
  for (const figures::ModulusPoint& p : modulusTable.points) {
    area.push_back(p.point.area);
    pressure.push_back(p.pressure);
    value.push_back(p.modulus);
  }
  py::dict columns;
  columns[figures::kModulusTitles[0]] = readOnlyArray(area);
  columns[figures::kModulusTitles[1]] = readOnlyArray(pressure);
  columns[figures::kModulusTitles[2]] = readOnlyArray(value);
  return table(std::move(columns),
               {figures::modulusSummary(modulusTable, figures::DecimalMark::point)});
}

}  // namespace python
