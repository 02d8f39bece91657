#pragma once

namespace platform {

// DOS file services over host folders.
class DosFileSystem {};

}  // namespace platform
