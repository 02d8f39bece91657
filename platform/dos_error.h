#pragma once

#include <cstdint>
#include <ostream>

namespace platform {

// The DOS error numbers (and the run-time library's I/O result numbers above 100) that the
// file services return. The program branches on a few of them: 0 found, 2 and 3 not found,
// 18 no more files, 152 drive not ready.
enum class DosError : std::uint8_t {
  none = 0,
  fileNotFound = 2,
  pathNotFound = 3,
  tooManyOpenFiles = 4,
  accessDenied = 5,
  invalidHandle = 6,
  invalidDrive = 15,
  currentDirectory = 16,  // the directory is some drive's current directory
  notSameDevice = 17,
  noMoreFiles = 18,
  diskRead = 100,
  diskWrite = 101,
  fileNotOpen = 103,
  fileNotOpenForInput = 104,
  fileNotOpenForOutput = 105,
  writeProtected = 150,
  driveNotReady = 152,
};

// The number itself, as a run-time error report or exit code shows it.
inline int errorNumber(DosError error) {
  return static_cast<int>(error);
}

inline std::ostream& operator<<(std::ostream& out, DosError error) {
  return out << "DosError(" << errorNumber(error) << ")";
}

// A value together with the error of the operation that produced it; the value is
// meaningful only when error is DosError::none. Unpacks with structured bindings:
//   auto [error, file] = files.openRead(path);
template <typename T>
struct DosResult {
  DosError error = DosError::none;
  T value{};

  bool ok() const { return error == DosError::none; }
};

}  // namespace platform
