#pragma once

#include <string_view>

#include "platform/dos_error.h"

namespace picture {

// Writes the rectangle of the active screen page, cut to the screen, as a PCX file. The file
// is put in place only once all of it is written, so a failed write leaves an old file of
// that name as it was. Answers the first error met.
platform::DosError writePcx(std::string_view fileName, int left, int top, int right, int bottom);

}  // namespace picture
