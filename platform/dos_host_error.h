#pragma once

#include "platform/dos_error.h"

namespace platform {

// The DOS error for a host errno value; fallback for anything without a closer match
// (callers pass diskRead or diskWrite for transfers, accessDenied for directory changes).
DosError dosErrorOf(int hostErrno, DosError fallback);

}  // namespace platform
