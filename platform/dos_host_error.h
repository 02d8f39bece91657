#pragma once

#include <string>

#include "platform/dos_error.h"

namespace platform {

// The DOS error for a host errno value; fallback for anything without a closer match
// (callers pass diskRead or diskWrite for transfers, accessDenied for directory changes).
DosError dosErrorOf(int hostErrno, DosError fallback);

// What a notice says about a host errno value: "file not found", "access denied", "disk
// full", "disk is write-protected", "is a directory", or the host's own text.
std::string hostErrorText(int hostErrno);

}  // namespace platform
