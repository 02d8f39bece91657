#pragma once

#include <cstdint>

namespace platform {

// The PC scan code of the key that types the character c on a US keyboard (0 if none).
std::uint8_t scanCodeForCharacter(unsigned char c);

}  // namespace platform
