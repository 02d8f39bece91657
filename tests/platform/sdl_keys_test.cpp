/*
 * Checks how SDL key events become BIOS keystrokes. A press can reach the program in two ways, as
 * a keystroke from strokeForKey() or as typed text admitted by takesText(). The cases pin down
 * which way applies for the modifiers, so that a key is neither lost nor delivered twice.
 */
#include "platform/sdl_keys.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

struct KeyCase {
  const char* what;
  SDL_Keycode sym;
  std::uint16_t mod;
  // Empty when the key event itself must yield nothing.
  std::optional<KeyStroke> stroke;
};

void PrintTo(const KeyCase& c, std::ostream* os) {
  *os << c.what;
}

class WindowKeys : public ::testing::TestWithParam<KeyCase> {};

TEST_P(WindowKeys, GiveTheBiosKeystroke) {
  EXPECT_EQ(strokeForKey(GetParam().sym, GetParam().mod), GetParam().stroke);
}

// Added to cases where Num Lock must make no difference; only on the keypad does it decide the
// outcome.
constexpr std::uint16_t kNum = KMOD_NUM;

// With Num Lock off a keypad key gives the same codes as the separate key it stands for: keypad 4
// with Ctrl gives 115, just as Ctrl+Left does.
INSTANTIATE_TEST_SUITE_P(
    Keys, WindowKeys,
    ::testing::Values(
        KeyCase{"Enter", SDLK_RETURN, kNum, KeyStroke{13, 0x1C}},
        KeyCase{"Up", SDLK_UP, kNum, KeyStroke{0, 72}},
        KeyCase{"Ctrl+Left", SDLK_LEFT, KMOD_LCTRL, KeyStroke{0, 115}},
        KeyCase{"Ctrl+X", SDLK_x, KMOD_LCTRL | kNum, KeyStroke{24, 0x2D}},
        KeyCase{"left Alt+O", SDLK_o, KMOD_LALT | kNum, KeyStroke{0, 24}},
        // AltGr+Q types "@" on a German layout: the text comes on its own, no Alt code.
        KeyCase{"AltGr+Q", SDLK_q, KMOD_RALT | kNum, std::nullopt},
        KeyCase{"keypad 8, Num Lock off", SDLK_KP_8, 0, KeyStroke{0, 72}},
        KeyCase{"keypad 4 with Ctrl, Num Lock off", SDLK_KP_4, KMOD_LCTRL, KeyStroke{0, 115}},
        KeyCase{"keypad 7, Num Lock off", SDLK_KP_7, 0, KeyStroke{0, 71}},
        KeyCase{"keypad 1, Num Lock off", SDLK_KP_1, 0, KeyStroke{0, 79}},
        KeyCase{"keypad period, Num Lock off", SDLK_KP_PERIOD, 0, KeyStroke{0, 83}},
        // With Num Lock on the digit arrives as text.
        KeyCase{"keypad 8, Num Lock on", SDLK_KP_8, kNum, std::nullopt},
        KeyCase{"keypad 5, Num Lock off", SDLK_KP_5, 0, std::nullopt}));

TEST(WindowText, IsTakenWithAltGrButNotWithCtrlOrTheLeftAlt) {
  EXPECT_TRUE(takesText(KMOD_NONE));
  EXPECT_TRUE(takesText(KMOD_LSHIFT | KMOD_NUM));
  // The counterpart of the AltGr+Q case above: the key event gives no keystroke, so the text has
  // to be let through here.
  EXPECT_TRUE(takesText(KMOD_RALT));
  EXPECT_TRUE(takesText(KMOD_MODE));
  EXPECT_FALSE(takesText(KMOD_LCTRL));
  EXPECT_FALSE(takesText(KMOD_LALT));
}

}  // namespace
}  // namespace platform
