/*
 * Finds the scan code in three steps: letters through a table indexed from 'a', the digit row by
 * position in a list of key pairs, and the other punctuation through a switch.
 */
#include "platform/key_codes.h"

#include <cctype>
#include <iterator>
#include <string_view>

namespace platform {

namespace {
constexpr std::uint8_t kLetterScan[26] = {0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22, 0x23, 0x17,
                                          0x24, 0x25, 0x26, 0x32, 0x31, 0x18, 0x19, 0x10, 0x13,
                                          0x1F, 0x14, 0x16, 0x2F, 0x11, 0x2D, 0x15, 0x2C};
}  // namespace

std::uint8_t scanCodeForCharacter(unsigned char c) {
  // Both cases share one key: 'A' and 'a' read entry 0, 0x1E.
  if (std::isalpha(c)) return kLetterScan[std::tolower(c) - 'a'];
  static constexpr std::string_view kRows[] = {"1!", "2@", "3#", "4$", "5%", "6^",
                                               "7&", "8*", "9(", "0)", "-_", "=+"};
  for (std::size_t i = 0; i < std::size(kRows); ++i) {
    if (kRows[i].find(static_cast<char>(c)) != std::string_view::npos) {
      // The index follows the key order: '3' and '#' are found at i = 2 and give 0x04.
      return static_cast<std::uint8_t>(0x02 + i);
    }
  }
  switch (c) {
    case '[':
    case '{':
      return 0x1A;
    case ']':
    case '}':
      return 0x1B;
    case ';':
    case ':':
      return 0x27;
    case '\'':
    case '"':
      return 0x28;
    case '`':
    case '~':
      return 0x29;
    case '\\':
    case '|':
      return 0x2B;
    case ',':
    case '<':
      return 0x33;
    case '.':
    case '>':
      return 0x34;
    case '/':
    case '?':
      return 0x35;
    case ' ':
      return 0x39;
    default:
      // Control characters end here too, as no row contains them.
      return 0;
  }
}

}  // namespace platform
