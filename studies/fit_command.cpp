/*
 * Fits the stretch of one isotherm between two picked points and reports Ax or Am as text or JSON.
 * parseOptions settles on exactly one of the two modes, and the run then loads the record, fits,
 * saves the pick if asked and prints. Saving comes before printing, so a failed save ends with
 * status 1 and no result on the output stream. The JSON builders depend on the fit alone, not on
 * the options, and can be called from outside this unit.
 */
#include "studies/fit_command.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <ostream>

#include "figures/record_loading.h"
#include "studies/command_inputs.h"
#include "studies/command_report.h"
#include "studies/command_words.h"
#include "studies/pick_fit.h"
#include "studies/pick_saving.h"

namespace studies {

namespace {

using figures::DecimalMark;
using nlohmann::ordered_json;

// first and second are areas when ax is set and pressures when am is set. An empty temperature
// means the record's own, which keeps a typed 0 °C distinct from no option at all.
struct FitOptions {
  std::string path;
  bool ax = false;
  bool am = false;
  double first = 0;
  double second = 0;
  bool json = false;
  bool save = false;
  std::optional<double> temperature;
  DecimalMark mark = DecimalMark::point;
};

std::string parseOptions(const std::vector<std::string>& args, FitOptions& options) {
  const auto own = [&](std::size_t& i, std::string& problem) {
    const std::string& arg = args[i];
    const bool hasValue = i + 1 < args.size();
    if (arg == "--ax" || arg == "--am") {
      // Tested before the value is read, so a second --ax or --am is refused even when it repeats
      // the first. Together with the check after the walk, this leaves exactly one mode set.
      if (options.ax || options.am) {
        problem = "give one of --ax and --am, once";
        return true;
      }
      const std::optional<std::vector<double>> pair =
          hasValue ? numberListOf(args[++i]) : std::nullopt;
      // Covers a missing value, a word that is no number and a list of the wrong length: "20" and
      // "20,25,30" are both refused, "20,25" passes.
      if (!pair || pair->size() != 2) {
        problem =
            arg + (arg == "--ax" ? " wants two areas, A1,A2" : " wants two pressures, PI1,PI2");
        return true;
      }
      (arg == "--ax" ? options.ax : options.am) = true;
      options.first = (*pair)[0];
      options.second = (*pair)[1];
    } else if (arg == "--temperature") {
      options.temperature = hasValue ? numberOf(args[++i]) : std::nullopt;
      // Absolute zero itself is refused too.
      if (!options.temperature || *options.temperature <= -273.15)
        problem = "--temperature wants a temperature in °C above absolute zero";
    } else if (arg == "--json") {
      options.json = true;
    } else if (arg == "--save") {
      options.save = true;
    } else if (arg == "--decimal-comma") {
      options.mark = DecimalMark::comma;
    } else {
      return false;
    }
    return true;
  };
  if (std::string problem = walkRecordLine(args, own, options.path); !problem.empty())
    return problem;
  if (!options.ax && !options.am) return "--ax A1,A2 or --am PI1,PI2 is needed";
  // Only the Am fit takes a temperature, so with --ax the option is refused and not silently
  // ignored.
  if (options.temperature && !options.am) return "--temperature goes with --am";
  return "";
}

// A single as the double its shortest text reads as, as lbtrough info writes it.
ordered_json number(float value) {
  // JSON has no NaN or infinity, so such a value becomes null.
  if (!std::isfinite(value)) return nullptr;
  // Widening the single 0.1 directly would give 0.10000000149011612; going through its shortest
  // text "0.1" gives the double 0.1. The mark stays a point whatever the options say, since stod
  // in the default locale would stop at a comma.
  return std::stod(figures::shortestText(value, DecimalMark::point));
}

ordered_json number(const std::optional<double>& value) {
  if (!value || !std::isfinite(*value)) return nullptr;
  return *value;
}

// Returns nothing when there is no error, so callers can append the result without a test. Four
// significant digits are kept: 0.012345678 shows as " ± 0.01235", or " ± 0,01235" with the comma
// mark.
std::string error(const std::optional<double>& value, DecimalMark mark) {
  if (!value) return "";
  char text[32];
  std::snprintf(text, sizeof text, "%.4g", *value);
  std::string shown = text;
  if (mark == DecimalMark::comma) std::replace(shown.begin(), shown.end(), '.', ',');
  return " ± " + shown;
}

void printAx(const std::string& name, const AxFit& fit, const FitOptions& options,
             std::ostream& out) {
  const analysis::ResultEntry& e = fit.entry;
  // JSON output leaves out the record's name and ignores the decimal mark.
  if (options.json) {
    out << axFitObject(fit).dump() << "\n";
    return;
  }
  const auto text = [&](double v) { return figures::shortestText(v, options.mark); };
  // Two slopes are printed: the one with an error belongs to the fitted line, while the last,
  // result4, is that of the secant.
  out << name << ": Calc Ax from A " << text(e.point1X) << " Å² (Π " << text(e.point1Y) << ") to A "
      << text(e.point2X) << " Å² (Π " << text(e.point2Y) << "), " << fit.points << " points\n"
      << "Ax " << text(e.result1) << error(fit.axStdErr, options.mark) << " Å²\n"
      << "slope " << text(fit.slope) << error(fit.slopeStdErr, options.mark) << " mN/m per Å², r² "
      << figures::fixedText(fit.r2, 6, options.mark) << "\n"
      << "Compr " << text(e.result2) << " m/mN\n"
      << "eXpand " << text(e.result3) << " mN/m\n"
      << "dΠ/dA " << text(e.result4) << " mN/m per Å²\n";
}

void printAm(const std::string& name, const AmFit& fit, const FitOptions& options,
             std::ostream& out) {
  const analysis::ResultEntry& e = fit.entry;
  if (options.json) {
    out << amFitObject(fit).dump() << "\n";
    return;
  }
  const auto text = [&](double v) { return figures::shortestText(v, options.mark); };
  // The axes are swapped against printAx: here X holds a pressure and Y the area at it, so the
  // units change places as well.
  out << name << ": Calc Am from Π " << text(e.point1X) << " (A " << text(e.point1Y) << " Å²) to Π "
      << text(e.point2X) << " mN/m (A " << text(e.point2Y) << " Å²), " << fit.points << " points\n"
      << "Am " << text(e.result1) << error(fit.amStdErr, options.mark) << " Å²\n"
      << "n " << text(e.result2) << error(fit.nStdErr, options.mark) << " at "
      << text(fit.temperature) << " °C\n"
      << "r " << text(e.result3) << "\n";
}

// With --save, adds the pair to the record's list; false (with the reason reported) when that
// failed.
bool save(const FitOptions& options, analysis::ResultKind kind, const files::StoredPair& pair,
          const CommandReport& report) {
  // Not being asked to save counts as success, so the caller can treat false as a failure in each
  // case.
  if (!options.save) return true;
  if (const auto problem = addPickToRecord(options.path, kind, pair)) {
    // The status that failure() returns is dropped; runFitCommand turns the false into status 1
    // itself.
    report.failure(options.path, "not saved: " + *problem);
    return false;
  }
  return true;
}

}  // namespace

ordered_json axFitObject(const AxFit& fit) {
  const analysis::ResultEntry& e = fit.entry;
  // ordered_json keeps the order of insertion, so the order of these assignments is the order of
  // the keys in the output.
  ordered_json j;
  j["Ax"] = number(e.result1);
  j["AxStdErr"] = number(fit.axStdErr);
  // Assigned without number(): a plain double passed to it would choose the float overload and
  // lose digits. dump() itself writes a double that is not finite as null.
  j["slope"] = fit.slope;
  j["slopeStdErr"] = number(fit.slopeStdErr);
  j["r2"] = fit.r2;
  j["compressibility"] = number(e.result2);
  j["expansionModulus"] = number(e.result3);
  j["dPidA"] = number(e.result4);
  j["points"] = fit.points;
  return j;
}

// The entry's result slots change meaning with the mode: result2 is n here but the compressibility
// in axFitObject, and result3 is r here but the expansion modulus there.
ordered_json amFitObject(const AmFit& fit) {
  const analysis::ResultEntry& e = fit.entry;
  ordered_json j;
  j["Am"] = number(e.result1);
  j["AmStdErr"] = number(fit.amStdErr);
  j["n"] = number(e.result2);
  j["nStdErr"] = number(fit.nStdErr);
  j["r"] = number(e.result3);
  j["points"] = fit.points;
  return j;
}

const char* fitUsage() {
  return "usage: lbtrough fit FILE (--ax A1,A2 | --am PI1,PI2) [--json] [--save]\n"
         "                    [--temperature T] [--decimal-comma]\n"
         "\n"
         "Calc Ax or Calc Am of an isotherm (.ISO, .HYS, import). The two values pick the points "
         "a\n"
         "click there picks on the unzoomed window: the first recorded point at or left of the\n"
         "area (Ax), at or above the pressure (Am). The stretch between them is fitted as the\n"
         "program recomputes a stored pick, so the values equal those of the results table and\n"
         "of lbtrough info.\n"
         "  --ax A1,A2         areas in A^2: Ax (A^2), the line's slope dPi/dA (mN/m per A^2)\n"
         "                     and r2, Compr (m/mN), eXpand (mN/m), dPi/dA of the secant\n"
         "  --am PI1,PI2       pressures in mN/m: Am (A^2), n and r of Pi*A/100 against Pi\n"
         "  --temperature T    take n at T deg C instead of the record's subphase temperature\n"
         "  --json             one JSON object: Ax, AxStdErr, slope, slopeStdErr, r2,\n"
         "                     compressibility, expansionModulus, dPidA, points (--ax) or\n"
         "                     Am, AmStdErr, n, nStdErr, r, points (--am)\n"
         "  --save             add the pick to the record's list (every other byte kept)\n"
         "  --decimal-comma    write 1,5 for 1.5 (not in JSON)\n"
         "Standard errors come from the least-squares covariance scaled by chi2/(N - 2); with\n"
         "two points there are none (null in JSON).\n";
}

int runFitCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  const CommandReport report("fit", fitUsage(), err);
  FitOptions options;
  if (const std::string problem = parseOptions(args, options); !problem.empty())
    return report.usageError(problem);
  figures::LoadedRecord record;
  // record.curve is dereferenced below, which relies on this load having succeeded.
  if (const auto problem = loadIsotherm(options.path, record))
    return report.failure(options.path, *problem);
  files::StoredPair pair;
  if (options.ax) {
    AxFit fit;
    if (const auto problem = fitAx(*record.curve, options.first, options.second, fit))
      return report.failure(options.path, *problem);
    // Stores the points the fit settled on, not the numbers typed, which need not match any
    // recorded point.
    pair = {fit.entry.point1X, fit.entry.point1Y, fit.entry.point2X, fit.entry.point2Y};
    if (!save(options, analysis::ResultKind::ax, pair, report)) return 1;
    printAx(record.name, fit, options, out);
  } else {
    AmFit fit;
    // The temperature given on the command line serves this fit only; the record's
    // subphaseTemperature is read and left unchanged here.
    const double temperature = options.temperature.value_or(record.curve->subphaseTemperature);
    if (const auto problem = fitAm(*record.curve, options.first, options.second, temperature, fit))
      return report.failure(options.path, *problem);
    // For Am the stored pair is pressure first, then area, the reverse of the Ax pair. The kind
    // passed to save() must therefore match the branch.
    pair = {fit.entry.point1X, fit.entry.point1Y, fit.entry.point2X, fit.entry.point2Y};
    if (!save(options, analysis::ResultKind::am, pair, report)) return 1;
    printAm(record.name, fit, options, out);
  }
  return 0;
}

}  // namespace studies
