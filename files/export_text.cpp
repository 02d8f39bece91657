/*
 * Brings the words of instrument exports into forms that can be compared. exportLineToUtf8
 * converts a whole line first; the other functions then trim, unquote or fold it byte by byte.
 * That works on UTF-8 because they test for ASCII characters, and no byte of a longer character is
 * below 80h. The trimming functions return views into the caller's text, which must outlive them.
 */
#include "files/export_text.h"

#include <array>
#include <cstdint>

#include "platform/utf8.h"

namespace files {

namespace {

// Unicode code points of the bytes 80h..9Fh in code page 1252; the five bytes it leaves
// undefined keep their Latin-1 meaning.
constexpr std::array<char16_t, 32> kWindowsRow = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98
};

bool isUtf8(std::string_view text) {
  for (std::size_t at = 0; at < text.size();) {
    if (!platform::decodeUtf8(text, at)) return false;
  }
  return true;
}

}  // namespace

bool isBlank(char c) {
  return c == ' ' || c == '\t';
}

char asciiLower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string exportLineToUtf8(std::string_view line) {
  if (isUtf8(line)) return std::string(line);
  std::string out;
  out.reserve(line.size() * 2);
  for (const char byte : line) {
    const auto b = static_cast<std::uint8_t>(byte);
    if (b < 0x80) {
      out += byte;
    } else if (b < 0xA0) {
      platform::appendUtf8(out, kWindowsRow[b - 0x80]);
    } else {
      platform::appendUtf8(out, b);
    }
  }
  return out;
}

void replaceAll(std::string& text, std::string_view from, std::string_view to) {
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at)) {
    text.replace(at, from.size(), to);
    // The search resumes behind the inserted text, so replacing a by aa takes one step for each
    // original a. An empty from would be found again at each position, without end.
    at += to.size();
  }
}

std::string_view trimBlanks(std::string_view text) {
  while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
  return text;
}

std::string_view unquoted(std::string_view text) {
  text = trimBlanks(text);
  // A lone quote must not count as both the opening and the closing one.
  if (text.size() >= 2 && text.front() == '"' && text.back() == '"') {
    text = trimBlanks(text.substr(1, text.size() - 2));
  }
  return text;
}

std::string plainLowerCase(std::string_view utf8) {
  std::string out;
  for (const char c : utf8) {
    if (isBlank(c)) continue;
    out += asciiLower(c);
  }
  return out;
}

std::string comparableWord(std::string_view utf8) {
  std::string out;
  bool gap = false;
  for (const char c : utf8) {
    if (isBlank(c) || c == '_' || c == '-') {
      gap = true;
      continue;
    }
    // The space is held back until another word character comes, so that "_Start--Time_" gives
    // "start time".
    if (gap && !out.empty()) out += ' ';
    gap = false;
    out += asciiLower(c);
  }
  return out;
}

}  // namespace files
