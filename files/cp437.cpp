/*
 * Converts the stretches between 14h bytes through the platform's converter and joins them with Π.
 */
#include "files/cp437.h"

#include "platform/cp437.h"

namespace files {

std::string cp437ToUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  std::size_t start = 0;
  for (std::size_t i = 0; i <= text.size(); ++i) {
    // The extra step at text.size() flushes the last stretch.
    if (i < text.size() && text[i] != '\x14') continue;
    out += platform::cp437ToUtf8(text.substr(start, i - start));
    if (i < text.size()) out += "\u03A0";
    start = i + 1;
  }
  return out;
}

}  // namespace files
