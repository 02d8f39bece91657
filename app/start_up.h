#pragma once

namespace app {

// The maker's web address that the splash shows.
inline constexpr const char* kMakerAddress = "lbtrough.example.org";

// One caption per drive: A: and B: when the machine reports floppy drives, then every
// drive from C: to Z: that answers a directory search; at most 15.
void buildDriveList();

// Clears the screen and shows the maker's address in the lower right corner.
void showSplash();

// Start values, splash, configuration, data directory, xorBrush and pointer placement.
bool readConfiguration();

// Writes "mofrel.cfg" back into the start directory. Runs after the graphics screen is
// closed, so a failure is told on standard error.
void writeConfiguration();

// The free-memory notice; stays until exactly one button is down or a key is waiting.
void showMemoryInfo();

}  // namespace app
