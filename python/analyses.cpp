/*
 * Runs the analyses for Python callers: each function checks its arguments and the kind of record,
 * computes, and turns the outcome into a table, a Python object or a ValueError. Most take a copy
 * of the points under the record's curveUse lock and then give up the interpreter lock (GIL) for
 * the computation, so other Python threads can run meanwhile. The two fits instead read the curve
 * in place and hold curveUse throughout. Python objects are touched only while the GIL is held,
 * which is why results are built and problems raised after the inner scope has closed.
 */
#include "python/analyses.h"

#include <cmath>
#include <limits>
#include <mutex>
#include <string>
#include <vector>

#include "figures/compression_modulus.h"
#include "figures/modulus_command.h"
#include "figures/modulus_table.h"
#include "python/python_values.h"
#include "studies/fit_command.h"
#include "studies/hysteresis_command.h"
#include "studies/hysteresis_loops.h"
#include "studies/mixing_series.h"
#include "studies/pick_fit.h"
#include "studies/relax_command.h"
#include "studies/relaxation.h"
#include "studies/replicate_average.h"

namespace python {

namespace py = pybind11;
using figures::DecimalMark;

namespace {

using Lines = std::vector<std::string>;

// The points in recording order.
std::vector<curve::PointValues> pointsOf(Record& record) {
  // Held for the copy alone; the caller then computes on its own points with neither this lock nor
  // the record's curve in use.
  const std::scoped_lock lock(record.curveUse);
  std::vector<curve::PointValues> points;
  points.reserve(curve::pointCount(*record.curve));
  curve::forEachPoint(*record.curve, [&](const curve::PointBlock& block, int i) {
    points.push_back(block.pointAt(i));
  });
  return points;
}

std::string shown(const Record& record) {
  return py::str(record.path).cast<std::string>();
}

// The problem of a computation as the command words it about a record.
[[noreturn]] void refuse(const Record& record, const std::string& problem) {
  // Forming the path's text calls into Python, so the GIL must be held here: a computation that
  // has released it has to leave that scope before it refuses.
  throw py::value_error(shown(record) + ": " + problem);
}

void requireIsotherm(const Record& record) {
  if (!record.isIsotherm()) refuse(record, "not an isotherm (.ISO, .HYS or an import)");
}

void requireKind(const Record& record, curve::CurveKind kind, const char* problem) {
  if (record.fileKind != kind) refuse(record, problem);
}

// A value an argument must have, with the command's words for it.
void require(bool holds, const std::string& problem) {
  if (!holds) throw py::value_error(problem);
}

// The finite test turns away infinity, which the comparison alone would let through; NaN and 0
// fail as well.
bool positive(double value) {
  return std::isfinite(value) && value > 0;
}

// The file name without its folder, as the commands name a record in their summaries.
std::string recordName(const Record& record) {
  // "/data/run1.ISO" gives "run1.ISO"; a path without a slash is returned whole.
  const std::size_t slash = record.hostPath.find_last_of('/');
  return slash == std::string::npos ? record.hostPath : record.hostPath.substr(slash + 1);
}

py::list textList(const Lines& lines) {
  py::list list;
  for (const std::string& line : lines) list.append(py::str(line));
  return list;
}

// Wraps finished columns in the Table class of the lbtrough Python module, which is looked up at
// the call. Needs the GIL.
py::object table(py::dict columns, const Lines& summary, const Lines& notices) {
  return py::module_::import("lbtrough")
      .attr("Table")(std::move(columns), textList(summary), textList(notices));
}

// A command's table as float64 columns, an empty cell as NaN.
py::object table(const studies::ResultTable& result, const Lines& summary, const Lines& notices) {
  py::dict columns;
  std::vector<double> column(result.rows.size());
  for (std::size_t c = 0; c < result.titles.size(); ++c) {
    for (std::size_t r = 0; r < result.rows.size(); ++r) {
      // Turns rows into columns: rows {1, 2} and {3, empty} become {1, 3} and {2, NaN}. Each row
      // must have at least as many cells as there are titles.
      column[r] = result.rows[r][c].value_or(std::numeric_limits<double>::quiet_NaN());
    }
    columns[py::str(result.titles[c])] = readOnlyArray(column);
  }
  return table(std::move(columns), summary, notices);
}

// Copies the records one after another, in the order given, and stops at the first that is not an
// isotherm. Each record's lock is let go before the next is taken, so a record listed twice does
// not block itself.
std::vector<std::vector<curve::PointValues>> isothermPoints(
    const std::vector<std::shared_ptr<Record>>& records) {
  std::vector<std::vector<curve::PointValues>> points;
  for (const std::shared_ptr<Record>& record : records) {
    requireIsotherm(*record);
    points.push_back(pointsOf(*record));
  }
  return points;
}

}  // namespace

py::object modulus(Record& record, const py::object& smooth, int order, double piMin,
                   double liftOff) {
  requireIsotherm(record);
  figures::ModulusRequest request;
  if (!smooth.is_none()) {
    // The type is tested first, so a text such as "5" is refused although its digits would parse;
    // a real integer goes through its text to reach the parser of the window.
    require(py::isinstance<py::int_>(smooth) &&
                figures::parseSmoothWindow(py::str(smooth), request.smoothWindow),
            "smooth wants an odd window of 3 points or more");
  }
  require(order >= 2 && order <= 4, "order wants 2, 3 or 4");
  // Without smoothing only order 2 is accepted, so an order that would have no effect is reported
  // rather than ignored.
  require(request.smoothWindow != figures::kNoSmoothing || order == 2, "order goes with smooth");
  // A window of 5 passes with order 4, while a window of 3 with order 3 is refused.
  require(request.smoothWindow == figures::kNoSmoothing || request.smoothWindow > order,
          "smooth needs more points than the order " + std::to_string(order));
  require(std::isfinite(piMin), "pi_min wants a pressure in mN/m");
  require(std::isfinite(liftOff), "lift_off wants a pressure in mN/m");
  request.order = order;
  request.pressureMin = piMin;
  request.liftOffPressure = liftOff;

  figures::ModulusResult result;
  {
    // The points are copied before the GIL is released, and the result is declared outside the
    // scope so that it outlives it.
    const std::vector<curve::PointValues> points = pointsOf(record);
    const py::gil_scoped_release release;
    result = figures::analyseModulus(points, request);
  }
  std::vector<double> area, pressure, value;
  for (const figures::ModulusPoint& p : result.points) {
    area.push_back(p.point.area);
    pressure.push_back(p.pressure);
    value.push_back(p.modulus);
  }
  // The titles are taken by position, so kModulusTitles must keep the order area, pressure,
  // modulus.
  py::dict columns;
  columns[figures::kModulusTitles[0]] = readOnlyArray(area);
  columns[figures::kModulusTitles[1]] = readOnlyArray(pressure);
  columns[figures::kModulusTitles[2]] = readOnlyArray(value);
  Lines notices;
  if (result.peak && result.peak->atEdge) notices.emplace_back(figures::kModulusEdgeWarning);
  return table(std::move(columns),
               {figures::modulusSummary(recordName(record), result, request, DecimalMark::point)},
               notices);
}

py::object fitAx(Record& record, double a1, double a2) {
  requireIsotherm(record);
  studies::AxFit fit;
  std::optional<std::string> problem;
  {
    // The fit works on the record's own curve, not on a copy, so the lock has to last until it
    // returns. A returned problem means failure, and fit is used only without one.
    const std::scoped_lock lock(record.curveUse);
    problem = studies::fitAx(*record.curve, a1, a2, fit);
  }
  if (problem) refuse(record, *problem);
  return toPython(studies::axFitObject(fit));
}

py::object fitAm(Record& record, double pi1, double pi2, std::optional<double> temperature) {
  requireIsotherm(record);
  // Absolute zero itself is refused, as are NaN and infinity; leaving the argument out is allowed.
  require(!temperature || (std::isfinite(*temperature) && *temperature > -273.15),
          "temperature wants a temperature in °C above absolute zero");
  studies::AmFit fit;
  std::optional<std::string> problem;
  {
    const std::scoped_lock lock(record.curveUse);
    // Without an argument the subphase temperature stored with the curve is used.
    problem = studies::fitAm(*record.curve, pi1, pi2,
                             temperature.value_or(record.curve->subphaseTemperature), fit);
  }
  if (problem) refuse(record, *problem);
  return toPython(studies::amFitObject(fit));
}

py::object mixing(const std::vector<std::shared_ptr<Record>>& records, const std::vector<double>& x,
                  const std::optional<std::vector<double>>& pressures) {
  studies::MixingRequest request;
  request.moleFractions = x;
  if (pressures) {
    // all_of holds for an empty list, so emptiness needs its own test. None skips this block and
    // leaves the request's pressures as they were constructed.
    require(!pressures->empty() &&
                std::ranges::all_of(*pressures, [](double p) { return std::isfinite(p); }),
            "pressures wants pressures P1,P2,... in mN/m");
    request.pressures = *pressures;
  }
  const auto points = isothermPoints(records);
  studies::MixingSeries series;
  std::optional<std::string> problem;
  {
    const py::gil_scoped_release release;
    problem = studies::analyseMixing(points, request, series);
  }
  // The problem concerns the series as a whole, so it is raised without a record's name in front.
  if (problem) throw py::value_error(*problem);
  return table(series.table, {}, series.notices);
}

py::object average(const std::vector<std::shared_ptr<Record>>& records, double step) {
  require(positive(step), "step wants a pressure step above 0 mN/m");
  // Tested before any points are copied. The count is of list entries, so the same record given
  // twice passes.
  require(records.size() >= 2, "two replicates or more are needed");
  const auto points = isothermPoints(records);
  studies::ReplicateAverage result;
  std::optional<std::string> problem;
  {
    const py::gil_scoped_release release;
    problem = studies::averageReplicates(points, step, result);
  }
  if (problem) throw py::value_error(*problem);
  return table(result.table, {}, {});
}

py::object hysteresis(Record& record, std::optional<double> at) {
  // An omitted pressure is passed on as empty for the analysis to deal with; a given one must be
  // finite and above 0.
  require(!at || positive(*at), "at wants a pressure above 0 mN/m");
  requireKind(record, curve::CurveKind::HYS, "not a hysteresis run (.HYS)");
  const std::vector<curve::PointValues> points = pointsOf(record);
  studies::HysteresisLoops loops;
  std::optional<std::string> problem;
  {
    const py::gil_scoped_release release;
    problem = studies::analyseHysteresis(points, at, loops);
  }
  if (problem) refuse(record, *problem);
  // The line about the cycles goes out as a notice, and the summary stays empty.
  return table(loops.table, {},
               {studies::cyclesNotice(recordName(record), loops, DecimalMark::point)});
}

py::object relax(Record& record, double window) {
  require(positive(window), "window wants a number of minutes above 0");
  // The kind must match exactly, so a record of another kind is turned away before its points are
  // copied.
  requireKind(record, curve::CurveKind::P_T, "not a pressure-time record (.P_T)");
  const std::vector<curve::PointValues> points = pointsOf(record);
  studies::Relaxation relaxation;
  std::optional<std::string> problem;
  {
    const py::gil_scoped_release release;
    problem = studies::analyseRelaxation(points, record.curve->header, window, relaxation);
  }
  if (problem) refuse(record, *problem);
  return table(
      relaxation.table,
      studies::relaxationSummary(recordName(record), relaxation, window, DecimalMark::point),
      relaxation.notices);
}

}  // namespace python
