#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Appends the UTF-8 sequence of a code point of the Basic Multilingual Plane.
void appendUtf8(std::string& out, char32_t c);

// Decodes the code point at text[pos] and advances pos; nullopt (pos advanced by one) for a
// malformed, overlong or surrogate sequence.
std::optional<char32_t> decodeUtf8(std::string_view text, std::size_t& pos);

// The text with every byte that starts no valid UTF-8 sequence replaced by U+FFFD, as a host
// name that is not UTF-8 (a Latin-1 "café.ISO") is shown; valid text comes back unchanged.
std::string withValidUtf8(std::string_view text);

}  // namespace platform
