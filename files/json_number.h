#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace files {

// A single as the double its shortest decimal text (the shortest that reads back as the same
// single) reads as; none for NaN and infinities. This is the number `info` puts in its tree.
std::optional<double> shortestDouble(float value);

// Appends the text the JSON library prints for shortestDouble(value) ("null" for none), byte
// for byte, without building that double and printing it where the single's own digits are
// the library's. The library's formatter does not always find a double's shortest text
// (100.68994 prints as 100.68994000000001); that happens only for doubles that lie within a
// hair of half a unit from the decimal, and those take the library's own path.
void appendJsonNumber(std::string& out, float value);

// The most characters that text takes.
inline constexpr std::size_t kJsonNumberMost = 64;
// Writes the same text at out and returns its end.
char* writeJsonNumber(char* out, float value);

}  // namespace files
