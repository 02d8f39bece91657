#pragma once

#include <string>

namespace app {

// The maker's web address that the splash shows.
inline constexpr const char* kMakerAddress = "lbtrough.example.org";

// Clears the screen and shows the maker's address in the lower right corner.
void showSplash();

// Start values, splash, configuration, data directory, xorBrush and pointer placement.
bool readConfiguration();

}  // namespace app
