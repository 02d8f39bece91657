#pragma once

#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>

#include <nlohmann/json.hpp>
#include <span>
#include <string>

namespace python {

// The Python value of a JSON value: objects become dicts in the same key order, arrays lists,
// numbers int or float, null None. Text that is not UTF-8 gets U+FFFD for its bad bytes, as
// `lbtrough info` prints it.
pybind11::object toPython(const nlohmann::ordered_json& value);

// A text of the program (code page 437) as a Python str.
pybind11::str textOf(const std::string& cp437);

// A path argument (str, bytes or os.PathLike) as the bytes the host names the file by.
std::string hostPath(const pybind11::object& path);

// A new read-only 1-D float64 array of the values.
pybind11::array_t<double> readOnlyArray(std::span<const double> values);

}  // namespace python
