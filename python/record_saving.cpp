/*
 * Writes records to disk for Python, either saving a Record already read or converting an import
 * straight to a record file. Both check names first, do the file work with the interpreter's lock
 * released, and carry the outcome out of that block, because raising a Python exception needs the
 * lock again. Saving may replace the file the curve came from; converting refuses a target that
 * exists.
 */
#include "python/record_saving.h"

#include <cmath>
#include <filesystem>
#include <mutex>
#include <optional>
#include <system_error>
#include <vector>

#include "curve/curve_kind.h"
#include "files/curve_writer.h"
#include "files/file_store.h"
#include "files/record_file.h"
#include "python/problems.h"
#include "python/python_values.h"

namespace python {

namespace py = pybind11;
namespace fs = std::filesystem;
using curve::CurveKind;

namespace {

py::object fsdecoded(const std::string& hostPath) {
  return py::module_::import("os").attr("fsdecode")(py::bytes(hostPath));
}

// What a write of the curve to path met: written, refused because the path holds a file the
// curve may not replace, or failed with a problem.
enum class WriteOutcome { written, refused, failed };

// Fills problem for a failed write; a refusal is told by the outcome alone, so saveRecord words
// that case itself. Runs without the interpreter's lock and must not touch Python objects.
WriteOutcome writeRecord(curve::Curve& curve, CurveKind kind, const std::string& path,
                         std::string& problem) {
  files::FileStore& store = files::fileStore();
  const files::ByteProducer produce = [&](files::ByteSink& sink) {
    return files::writeCurveBytes(curve, kind, sink);
  };
  const std::optional<curve::HostFile> now = store.hostFileOf(path);
  if (!now)
    return store.writeSafely(path, produce, problem) ? WriteOutcome::written : WriteOutcome::failed;
  // The comparison is between files, not path texts, and a curve with no host file may replace
  // nothing.
  if (!curve.hostFile || !now->sameFile(*curve.hostFile)) return WriteOutcome::refused;
  return store.replaceHostFile(*curve.hostFile, produce, false, problem) ? WriteOutcome::written
                                                                         : WriteOutcome::failed;
}

}  // namespace

void saveRecord(Record& record, const py::object& path) {
  const std::string target = hostPath(path);
  const py::object named = fsdecoded(target);
  const std::optional<CurveKind> kind = curve::kindOfPath(target);
  // Import kinds are known to kindOfPath but cannot be written, so run.csv is turned away just
  // like a name with an unknown extension.
  if (!kind || curve::isImport(*kind)) {
    throw py::value_error(named.cast<std::string>() +
                          ": not a record name (.ISO, .DPS, .P_T, .HYS)");
  }
  std::string problem;
  WriteOutcome outcome;
  {
    const py::gil_scoped_release release;
    // Taken after the interpreter's lock is released and, being declared later, given up before
    // that lock is taken back. The other order could deadlock with a thread that holds one lock
    // and waits for the other.
    const std::scoped_lock lock(record.curveUse);
    outcome = writeRecord(*record.curve, *kind, target, problem);
  }
  if (outcome == WriteOutcome::refused) raiseExists(named);
  if (outcome == WriteOutcome::failed) raiseProblem(named, problem);
}

py::str convertText(const py::object& path, const py::object& outDirectory, bool deposition,
                    std::optional<double> temperature) {
  // NaN and infinities convert to a C++ double without complaint, so they are stopped here.
  if (temperature && !std::isfinite(*temperature)) {
    throw py::value_error("temperature needs a temperature in °C");
  }
  const std::string input = hostPath(path);
  if (!curve::isImportPath(input)) {
    throw py::value_error(py::str(fsdecoded(input)).cast<std::string>() +
                          ": not a text file or workbook (.TXT, .CSV, .XLSX)");
  }
  const CurveKind kind = deposition ? CurveKind::DPS : CurveKind::ISO;
  const fs::path directory(hostPath(outDirectory));
  // Just the last suffix is exchanged: run.1.csv has the stem run.1, which then gets the extension
  // of the chosen kind.
  const std::string target =
      (directory / (fs::path(input).stem().string() + std::string(curve::extensionOf(kind))))
          .string();
  std::error_code error;
  // symlink_status does not follow links, so a link whose target is gone still counts as existing
  // and is not replaced.
  if (fs::exists(fs::symlink_status(target, error))) raiseExists(fsdecoded(target));

  files::RecordRead read;
  {
    const py::gil_scoped_release release;
    files::RecordReadOptions options;
    options.deposition = deposition;
    if (temperature) options.subphaseTemperature = static_cast<float>(*temperature);
    read = files::readRecord(input, options);
  }
  if (read.problem) raiseProblem(fsdecoded(input), *read.problem);
  curve::Curve& curve = *read.curve;
  // Warned before anything is written, so that warnings taken as errors leave no record.
  for (const std::string& notice : read.notices) {
    const std::string text =
        py::str(fsdecoded(input)).cast<std::string>() + ": " + textOf(notice).cast<std::string>();
    const py::object category = py::module_::import("lbtrough").attr("ImportNotice");
    // A nonzero result means a warning filter turned the notice into an exception, which Python
    // has already set and which is passed on as it is.
    if (PyErr_WarnEx(category.ptr(), text.c_str(), 1) != 0) throw py::error_already_set();
  }

  // create_directories returns false both on failure and when the folder is already there; the
  // error code tells the two apart, so an existing folder passes.
  if (!fs::create_directories(directory, error) && error) {
    raiseOsError(error.value(), "cannot make the folder", fsdecoded(directory.string()));
  }
  std::string writeProblem;
  bool written = false;
  {
    const py::gil_scoped_release release;
    files::FileStore& store = files::fileStore();
    written = store.writeSafely(
        target, [&](files::ByteSink& sink) { return files::writeCurveBytes(curve, kind, sink); },
        writeProblem);
    // The input's stamp is copied after a successful write, when the target exists; if the input
    // yields no stamp, the target keeps its own.
    if (written) {
      if (const std::optional<files::FileStamp> stamp = store.fileStamp(input)) {
        store.setFileStamp(target, *stamp);
      }
    }
  }
  if (!written) raiseProblem(fsdecoded(target), writeProblem);
  return fsdecoded(target);
}

}  // namespace python
