#pragma once

#include <memory>

#include "files/file_notices.h"

namespace documents {

// The file services' notices on the screen (info boxes and message boxes).
std::unique_ptr<files::FileNotices> makeScreenNotices();

}  // namespace documents
