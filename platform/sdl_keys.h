#pragma once

#include <SDL_keycode.h>

#include <cstdint>
#include <optional>

#include "platform/keyboard.h"

namespace platform {

// How the window's key presses become BIOS keystrokes. Part of the SDL backend only.

// The keystroke for a key that has no text of its own (Enter, the arrows, Ctrl and Alt
// combinations, the keypad's cursor keys while Num Lock is off); nullopt for keys that
// arrive as text or give nothing. The right Alt key counts as AltGr, not as Alt: on most
// national layouts it types characters such as @, \ and { that the program needs.
std::optional<KeyStroke> strokeForKey(SDL_Keycode sym, std::uint16_t mod);

// Whether text typed while these modifiers are down is taken as characters: not with Ctrl
// or the left Alt, whose combinations strokeForKey gives, but with AltGr.
bool takesText(std::uint16_t mod);

}  // namespace platform
