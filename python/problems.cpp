#include "python/problems.h"

#include <cerrno>
#include <optional>

#include "files/cp437.h"
#include "files/file_store.h"
#include "platform/dos_host_error.h"

namespace python {

namespace py = pybind11;

namespace {

// The errno whose notice text the problem is; none for a problem that is not one. The texts
// are those of platform::hostErrorText, which several errno values share ("access denied",
// "disk full"): the first one is taken.
std::optional<int> errnoOf(const std::string& problem) {
  if (problem == "the file is read-only") return EACCES;
  if (problem == files::kOtherFileNow) return EEXIST;
  for (int error = 1; error < 256; ++error) {
    if (platform::hostErrorText(error) == problem) return error;
  }
  return std::nullopt;
}

std::string shownPath(const py::object& path) {
  return py::str(py::module_::import("os").attr("fsdecode")(path));
}

}  // namespace

void raiseOsError(int error, const std::string& text, const py::object& path) {
  // OSError picks the subclass of the errno itself (FileNotFoundError and so on).
  const py::object exception = py::reinterpret_borrow<py::object>(PyExc_OSError)(error, text, path);
  PyErr_SetObject(reinterpret_cast<PyObject*>(Py_TYPE(exception.ptr())), exception.ptr());
  throw py::error_already_set();
}

void raiseProblem(const py::object& path, const std::string& problem) {
  const std::string text = files::cp437ToUtf8(problem);
  if (const std::optional<int> error = errnoOf(problem)) raiseOsError(*error, text, path);
  const std::string message = shownPath(path) + ": " + text;
  if (problem == "not enough memory for its points") {
    PyErr_SetString(PyExc_MemoryError, message.c_str());
    throw py::error_already_set();
  }
  // A pipe or a device named like a record: a fault of the file, though no errno names it.
  if (problem == "is not a regular file") {
    PyErr_SetString(PyExc_OSError, message.c_str());
    throw py::error_already_set();
  }
  throw py::value_error(message);
}

void raiseExists(const py::object& path) {
  raiseOsError(EEXIST, "exists and is not replaced", path);
}

}  // namespace python
