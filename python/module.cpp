// The `lbtrough` Python module: records read by the program's own reader, their points as
// numpy columns, what `lbtrough info` prints of them as dicts, the safe save and convert,
// and the analyses of the command line.
#include <pybind11/eval.h>
#include <pybind11/pybind11.h>

#include "python/analyses.h"
#include "python/record.h"
#include "python/record_saving.h"

namespace py = pybind11;

namespace {

// The small Python classes of the module.
constexpr const char* kPythonClasses = R"py(
class ImportNotice(UserWarning):
    """A notice of a text import: lines passed over, values missing."""


class Table(dict):
    """The columns of an analysis table as numpy arrays, keyed by the command's column
    titles; summary holds the lines the command prints about it."""

    def __init__(self, columns, summary):
        super().__init__(columns)
        self.summary = summary

    def __repr__(self):
        return f"Table({dict.__repr__(self)}, summary={self.summary!r})"
)py";

std::string recordRepr(const python::Record& record) {
  return "<lbtrough.Record " + py::repr(record.path).cast<std::string>() + ": " +
         py::str(record.info["kind"]).cast<std::string>() + ", " +
         std::to_string(curve::pointCount(*record.curve)) + " points>";
}

}  // namespace

PYBIND11_MODULE(lbtrough, m) {
  m.doc() =
      "Langmuir-Blodgett trough records (.ISO, .DPS, .P_T, .HYS and text points) read, analysed "
      "and written by the program's own code.";

  m.attr("__version__") = LBTROUGH_VERSION;

  py::dict scope;
  scope["__name__"] = "lbtrough";
  scope["__builtins__"] = py::module_::import("builtins");
  py::exec(kPythonClasses, scope);
  // The module keeps both classes for the life of the interpreter.
  py::object importNotice = scope["ImportNotice"];
  py::object table = scope["Table"];
  m.attr("ImportNotice") = importNotice;
  m.attr("Table") = table;
  python::importNotice = importNotice.release();
  python::tableClass = table.release();

  py::class_<python::Record, std::shared_ptr<python::Record>>(
      m, "Record", "A record as the program reads it. Made by lbtrough.read().")
      .def_readonly("path", &python::Record::path, "The path it was read from.")
      .def_property_readonly(
          "kind", [](const python::Record& r) { return r.info["kind"]; },
          "The kind its extension names: \"ISO\", \"DPS\", \"P_T\", \"HYS\" or \"TXT\".")
      .def_property_readonly(
          "imported_as", [](const python::Record& r) { return r.info.attr("get")("importedAs"); },
          "For a text import the kind it was imported as (\"ISO\" or \"DPS\"), else None.")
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
      .def_readonly("notices", &python::Record::notices, "The notices of a text import.")
      .def("save", &python::saveRecord, py::arg("path"),
           "Writes the record to path in the layout its extension names (.ISO, .DPS, .P_T, "
           ".HYS), through a new file that replaces an old one only once it is complete. An "
           "existing file is replaced only when it is the record's own binary file.")
      .def("__repr__", &recordRepr);

  m.def("read", &python::readRecord, py::arg("path"), py::arg("deposition") = false,
        "Reads a record (.ISO, .DPS, .P_T, .HYS) or text file (.TXT) as the program opens it; a "
        "text file is imported as an isotherm, or with deposition=True as a deposition run.");
  m.def("convert", &python::convertText, py::arg("path"), py::arg("out_dir"),
        py::arg("deposition") = false,
        "Imports a text file and writes it into out_dir as an .ISO record (a .DPS with "
        "deposition=True), as `lbtrough convert` does; an existing record is never replaced. "
        "Returns the path written.");
  m.def("modulus", &python::modulus, py::arg("record"), py::arg("smooth") = py::none(),
        "The compression modulus of an isotherm as `lbtrough modulus` computes it, a Table of "
        "A, Π and Cs⁻¹; smooth is the odd window of the Savitzky-Golay fit.");
}
