#pragma once

#include <pybind11/pybind11.h>

#include <string>

namespace python {

// Raises the Python exception for a problem the core reports about a file (code page 437
// text): OSError with the errno for a fault of the file system (FileNotFoundError,
// IsADirectoryError, PermissionError, FileExistsError, ...), MemoryError when the points did
// not fit, ValueError for anything the file holds. The message is the program's own, the file
// named as the commands name it: "PATH: problem".
[[noreturn]] void raiseProblem(const pybind11::object& path, const std::string& problem);

// Raises OSError (its subclass for the errno) with the text and the file's path.
[[noreturn]] void raiseOsError(int error, const std::string& text, const pybind11::object& path);

// Raises FileExistsError for a file that is not replaced, as convert words it.
[[noreturn]] void raiseExists(const pybind11::object& path);

}  // namespace python
