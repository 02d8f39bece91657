/*
 * Converts between the program's C++ values and Python objects: JSON trees, code page 437 text,
 * file paths and columns of numbers. Both kinds of text end in the same UTF-8 decoder. The
 * functions create or use Python objects, so callers must hold the interpreter's lock.
 */
#include "python/python_values.h"

#include <algorithm>

#include "files/cp437.h"

namespace python {

namespace py = pybind11;
using nlohmann::ordered_json;

namespace {

py::str utf8Text(const std::string& text) {
  PyObject* decoded =
      PyUnicode_DecodeUTF8(text.data(), static_cast<Py_ssize_t>(text.size()), "replace");
  // Bad bytes are replaced, not reported, so null here means another failure, such as lack of
  // memory.
  if (decoded == nullptr) throw py::error_already_set();
  return py::reinterpret_steal<py::str>(decoded);
}

}  // namespace

py::object toPython(const ordered_json& value) {
  switch (value.type()) {
    case ordered_json::value_t::object: {
      py::dict dict;
      for (const auto& [key, item] : value.items()) dict[utf8Text(key)] = toPython(item);
      return dict;
    }
    case ordered_json::value_t::array: {
      // The list starts with empty slots, so each index has to be filled before it is returned.
      py::list list(value.size());
      for (std::size_t i = 0; i < value.size(); ++i) list[i] = toPython(value[i]);
      return list;
    }
    case ordered_json::value_t::string:
      return utf8Text(value.get_ref<const std::string&>());
    case ordered_json::value_t::boolean:
      return py::bool_(value.get<bool>());
    case ordered_json::value_t::number_integer:
      return py::int_(value.get<std::int64_t>());
    // Kept apart from signed integers: 2^63 would not fit std::int64_t.
    case ordered_json::value_t::number_unsigned:
      return py::int_(value.get<std::uint64_t>());
    case ordered_json::value_t::number_float:
      return py::float_(value.get<double>());
    default:
      return py::none();
  }
}

py::str textOf(const std::string& cp437) {
  return utf8Text(files::cp437ToUtf8(cp437));
}

std::string hostPath(const py::object& path) {
  const py::module_ os = py::module_::import("os");
  return os.attr("fsencode")(path).cast<py::bytes>();
}

py::array_t<double> readOnlyArray(std::span<const double> values) {
  py::array_t<double> array(static_cast<py::ssize_t>(values.size()));
  std::copy(values.begin(), values.end(), array.mutable_data());
  // Cleared last, because mutable_data throws on a read-only array.
  array.attr("flags").attr("writeable") = false;
  return array;
}

}  // namespace python
