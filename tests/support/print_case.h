#pragma once

#include <ostream>
#include <string_view>
#include <type_traits>

namespace test_support {

// Prints the value that names a parameterised test's case in its CTest name (after
// "GetParam() = "): numbers and enums as numbers, texts with their control characters and
// backslashes shown as "."; anything else as "case".
template <class T>
void printCase(const T& value, std::ostream* os) {
  if constexpr (std::is_convertible_v<const T&, std::string_view>) {
    for (const char c : std::string_view(value)) {
      *os << (static_cast<unsigned char>(c) < 32 || c == '\\' || c == '"' ? '.' : c);
    }
  } else if constexpr (std::is_enum_v<T>) {
    *os << static_cast<long long>(value);
  } else if constexpr (std::is_arithmetic_v<T>) {
    *os << +value;
  } else {
    *os << "case";
  }
}

}  // namespace test_support
