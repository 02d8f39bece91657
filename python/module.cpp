// The `lbtrough` Python module: records read by the program's own reader, their points as
// numpy columns, what `lbtrough info` prints of them as dicts, the safe save and convert,
// and the analyses of the command line.
#include <pybind11/eval.h>
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

#include "python/analyses.h"
#include "python/record.h"
#include "python/record_saving.h"

namespace py = pybind11;

namespace {

// The small Python classes of the module.
constexpr const char* kPythonClasses = R"py(
class ImportNotice(UserWarning):
    """A notice of an import: lines passed over, values missing."""


class Table(dict):
    """The columns of an analysis table as read-only float64 numpy arrays, keyed by the
    command's column titles (an empty cell is NaN); summary holds the lines the command prints
    beside the table, notices what it says on its error stream."""

    def __init__(self, columns, summary, notices):
        super().__init__(columns)
        self.summary = summary
        self.notices = notices

    def __repr__(self):
        return (f"Table({dict.__repr__(self)}, summary={self.summary!r}, "
                f"notices={self.notices!r})")
)py";

// Builds the text Python shows for a record. The path goes through Python's own repr, so a str
// path appears quoted and a bytes path with its b prefix, while the kind is taken as plain text
// from info: a record read from run.ISO with 120 points gives <lbtrough.Record 'run.ISO': ISO, 120
// points>.
std::string recordRepr(const python::Record& record) {
  return "<lbtrough.Record " + py::repr(record.path).cast<std::string>() + ": " +
         py::str(record.info["kind"]).cast<std::string>() + ", " +
         std::to_string(curve::pointCount(*record.curve)) + " points>";
}

}  // namespace

// Runs when Python first imports the module. The name given here has to match the name the
// extension is imported by, and convertText imports the module again under that same name to find
// ImportNotice.
PYBIND11_MODULE(lbtrough, m) {
  m.doc() =
      "Langmuir-Blodgett trough records (.ISO, .DPS, .P_T, .HYS), text points and workbooks read, "
      "analysed and written by the program's own code.";

  m.attr("__version__") = LBTROUGH_VERSION;

  // The class source runs in a dict of its own, so its working names stay out of the module. With
  // __name__ set, both classes report lbtrough as their module; __builtins__ supplies names the
  // source uses, such as UserWarning, dict and super.
  py::dict scope;
  scope["__name__"] = "lbtrough";
  scope["__builtins__"] = py::module_::import("builtins");
  py::exec(kPythonClasses, scope);
  // The classes become reachable from Python through these two assignments. convertText looks
  // ImportNotice up as an attribute of the module at the moment it warns, so renaming it here
  // breaks the warnings there.
  m.attr("ImportNotice") = scope["ImportNotice"];
  m.attr("Table") = scope["Table"];

  // Held by shared_ptr because readRecord returns one and mixing and average take vectors of them.
  // No constructor is bound, so calling Record() from Python raises TypeError. The properties look
  // into the same info dict that the info attribute hands out, so a caller's change to that dict
  // shows in them. The kind is indexed because it must be there, while importedAs goes through
  // get, which turns a missing key into None.
  py::class_<python::Record, std::shared_ptr<python::Record>>(
      m, "Record", "A record as the program reads it. Made by lbtrough.read().")
      .def_readonly("path", &python::Record::path, "The path it was read from.")
      .def_property_readonly(
          "kind", [](const python::Record& r) { return r.info["kind"]; },
          "The kind its extension names: \"ISO\", \"DPS\", \"P_T\", \"HYS\", \"TXT\", \"CSV\" or "
          "\"XLSX\".")
      .def_property_readonly(
          "imported_as", [](const python::Record& r) { return r.info.attr("get")("importedAs"); },
          "For an import the kind it was imported as (\"ISO\" or \"DPS\"), else None.")
      .def_readonly("columns", &python::Record::columns,
                    "The points: read-only 1-D float64 arrays in point order, keyed \"area\", "
                    "\"pressure\", \"time\", \"troughArea\", \"temperature\".")
      .def_property_readonly(
          "header", [](const python::Record& r) { return r.info["header"]; },
          "Every header field, as `lbtrough info` prints it.")
      .def_property_readonly(
          "texts", [](const python::Record& r) { return r.info["texts"]; },
          "The texts, as `lbtrough info` prints them.")
      .def_property_readonly(
          "results", [](const python::Record& r) { return r.info["results"]; },
          "The result lists with their stored points and the results computed again from "
          "them, as `lbtrough info` prints them.")
      .def_readonly("info", &python::Record::info,
                    "The whole object `lbtrough info` prints for the record, without points.")
      .def_readonly("notices", &python::Record::notices, "The notices of an import.")
      .def("save", &python::saveRecord, py::arg("path"),
           "Writes the record to path in the layout its extension names (.ISO, .DPS, .P_T, "
           ".HYS), through a new file that replaces an old one only once it is complete. An "
           "existing file is replaced only when it is the record's own binary file.")
      .def("__repr__", &recordRepr);

  // The argument names given from here on are part of the Python interface, since callers may pass
  // them as keywords. The defaults matter too: the C++ declarations in the headers have none, so
  // these are the values used when an argument is left out.
  m.def("read", &python::readRecord, py::arg("path"), py::arg("deposition") = false,
        "Reads a record (.ISO, .DPS, .P_T, .HYS), text file (.TXT, .CSV) or workbook (.XLSX) as "
        "the program opens it; an import is an isotherm, or with deposition=True a deposition "
        "run.");
  // None for temperature arrives as an empty optional through the converters of pybind11/stl.h,
  // which keeps "not given" apart from 0.0, a valid temperature.
  m.def("convert", &python::convertText, py::arg("path"), py::arg("out_dir"),
        py::arg("deposition") = false, py::arg("temperature") = py::none(),
        "Imports a text file or workbook (.TXT, .CSV, .XLSX) and writes it into out_dir as an "
        ".ISO record (a .DPS with deposition=True), as `lbtrough convert` does, with the "
        "subphase temperature temperature (°C) when given; an existing record is never "
        "replaced. Returns the path written.");
  // smooth is passed on as a plain Python object, so pybind11 does not check its type here; the
  // other numbers are converted before the call, and a value that does not convert raises
  // TypeError.
  m.def("modulus", &python::modulus, py::arg("record"), py::arg("smooth") = py::none(),
        py::arg("order") = 2, py::arg("pi_min") = 1.0, py::arg("lift_off") = 0.5,
        "`lbtrough modulus`: the compression modulus of an isotherm as a Table of A, Π and Cs⁻¹, "
        "with the summary line (the maximum at Π ≥ pi_min, the lift-off area where Π rises "
        "above lift_off); smooth is the odd window of the Savitzky-Golay fit of that order.");
  m.def("fit_ax", &python::fitAx, py::arg("record"), py::arg("a1"), py::arg("a2"),
        "`lbtrough fit --ax A1,A2 --json`: Calc Ax of the pair picked at areas a1 and a2, as a "
        "dict with the standard errors of the fit.");
  // Unlike fit_ax this takes a temperature, because n is worked out at one. None becomes an empty
  // optional, so 0.0 still means 0 °C.
  m.def("fit_am", &python::fitAm, py::arg("record"), py::arg("pi1"), py::arg("pi2"),
        py::arg("temperature") = py::none(),
        "`lbtrough fit --am PI1,PI2 --json`: Calc Am of the pair picked at pressures pi1 and "
        "pi2, n at temperature (°C; the record's subphase temperature by default).");
  // The list is copied into a vector of shared pointers, so the records stay alive during the call
  // even if the caller's list changes. x is matched to records by position. For pressures, None
  // and an empty list stay different: the first gives an empty optional, the second an optional
  // holding an empty vector.
  m.def("mixing", &python::mixing, py::arg("records"), py::arg("x"),
        py::arg("pressures") = py::none(),
        "`lbtrough mixing`: excess area and excess Gibbs energy of a mole-fraction series, x "
        "giving each record's mole fraction of component 1; a Table of x, pi, A, A_ideal, "
        "A_exc, G_exc.");
  m.def("average", &python::average, py::arg("records"), py::arg("step") = 0.5,
        "`lbtrough average`: replicates pooled on a pressure grid of that step; a Table of pi, "
        "A_mean, A_sd, A_sem, n.");
  // None gives an empty optional, which asks for the default pressure, while 0.0 is passed on as a
  // pressure of its own.
  m.def("hysteresis", &python::hysteresis, py::arg("record"), py::arg("at") = py::none(),
        "`lbtrough hysteresis`: the cycles of a hysteresis run with their areas at pressure at; "
        "a Table of cycle, pi_max, A_min, A_comp, A_exp, loop_area, loop_energy, loss.");
  // window is a plain double in minutes, so None is rejected with TypeError instead of choosing a
  // default.
  m.def("relax", &python::relax, py::arg("record"), py::arg("window") = 10.0,
        "`lbtrough relax`: S/S0 and Π/Π0 of a pressure-time record since t0, a Table of t, "
        "S_rel, pi_rel with the loss lines over the last window minutes as its summary.");
}
