#pragma once

namespace picture {

// The "pcx" command: asks whether the picture gets a grid, redraws the current window for
// print, writes the whole screen as a PCX file next to the current curve's file (replacing
// one of that name) and the same screen as a PNG beside it (same name, ".PNG"), and redraws the
// window normally. A failed write is reported and leaves an old picture as it was.
void exportPicture();

}  // namespace picture
