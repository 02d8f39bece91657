/*
 * Turns an SDL key and its modifier bits into a character code and a scan code, with 0 as the
 * character where the key has none. strokeForKey tries the fixed keys first, then the keypad while
 * Num Lock is off, then F1 to F10, then letters with Ctrl or the left Alt; a key that matches none
 * of these gives nullopt. takesText tests the same two modifiers, so such a letter is not taken a
 * second time as text.
 */
#include "platform/sdl_keys.h"

#include "platform/key_codes.h"

namespace platform {

namespace {

// The keypad's second meaning, which the PC gives while Num Lock is off.
std::optional<KeyStroke> keypadCursorKey(SDL_Keycode sym, bool ctrl) {
  switch (sym) {
    case SDLK_KP_8:
      return KeyStroke{0, 72};
    case SDLK_KP_2:
      return KeyStroke{0, 80};
    case SDLK_KP_4:
      // Ctrl gives left and right their own scan codes, 115 for 75 and 116 for 77. The cast is
      // needed because braces refuse to narrow the int of the conditional.
      return KeyStroke{0, static_cast<std::uint8_t>(ctrl ? 115 : 75)};
    case SDLK_KP_6:
      return KeyStroke{0, static_cast<std::uint8_t>(ctrl ? 116 : 77)};
    case SDLK_KP_7:
      return KeyStroke{0, 71};
    case SDLK_KP_1:
      return KeyStroke{0, 79};
    case SDLK_KP_9:
      return KeyStroke{0, 73};
    case SDLK_KP_3:
      return KeyStroke{0, 81};
    case SDLK_KP_0:
      return KeyStroke{0, 82};
    case SDLK_KP_PERIOD:
      return KeyStroke{0, 83};
    default:
      return std::nullopt;
  }
}

}  // namespace

std::optional<KeyStroke> strokeForKey(SDL_Keycode sym, std::uint16_t mod) {
  const bool ctrl = (mod & KMOD_CTRL) != 0;
  const bool alt = (mod & KMOD_LALT) != 0;
  switch (sym) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return KeyStroke{13, 0x1C};
    case SDLK_ESCAPE:
      return KeyStroke{27, 0x01};
    case SDLK_TAB:
      return (mod & KMOD_SHIFT) ? KeyStroke{0, 0x0F} : KeyStroke{9, 0x0F};
    case SDLK_BACKSPACE:
      return KeyStroke{8, 0x0E};
    case SDLK_UP:
      return KeyStroke{0, 72};
    case SDLK_DOWN:
      return KeyStroke{0, 80};
    case SDLK_LEFT:
      return KeyStroke{0, static_cast<std::uint8_t>(ctrl ? 115 : 75)};
    case SDLK_RIGHT:
      return KeyStroke{0, static_cast<std::uint8_t>(ctrl ? 116 : 77)};
    case SDLK_HOME:
      return KeyStroke{0, 71};
    case SDLK_END:
      return KeyStroke{0, 79};
    case SDLK_DELETE:
      return KeyStroke{0, 83};
    case SDLK_INSERT:
      return KeyStroke{0, 82};
    case SDLK_PAGEUP:
      return KeyStroke{0, 73};
    case SDLK_PAGEDOWN:
      return KeyStroke{0, 81};
    default:
      break;
  }
  // With Num Lock on, the keypad's digits fall through to nullopt and are left to arrive as text.
  if ((mod & KMOD_NUM) == 0) {
    if (const auto key = keypadCursorKey(sym, ctrl)) return key;
  }
  if (sym >= SDLK_F1 && sym <= SDLK_F10) {
    // SDL numbers these keys consecutively, so F1 gives 59 and F10 gives 68.
    return KeyStroke{0, static_cast<std::uint8_t>(59 + (sym - SDLK_F1))};
  }
  if (sym >= SDLK_a && sym <= SDLK_z && (ctrl || alt)) {
    const auto letter = static_cast<unsigned char>(sym);
    const std::uint8_t scan = scanCodeForCharacter(letter);
    // Alt is tested first, so with both keys down the stroke has no character. Ctrl alone gives
    // the letter's place in the alphabet: c is 99 - 97 + 1 = 3.
    if (alt) return KeyStroke{0, scan};
    return KeyStroke{static_cast<std::uint8_t>(letter - 'a' + 1), scan};
  }
  return std::nullopt;
}

bool takesText(std::uint16_t mod) {
  return (mod & (KMOD_CTRL | KMOD_LALT)) == 0;
}

}  // namespace platform
