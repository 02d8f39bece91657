#pragma once

#include <memory>
#include <string>

#include "platform/backend.h"

namespace platform {

// Opens the program's window (640 × 480 scaled by a whole number, resizable) and returns the
// backend that drives it, or nullptr with a reason when no window can be opened.
std::unique_ptr<Backend> openSdlBackend(std::string& error);

}  // namespace platform
